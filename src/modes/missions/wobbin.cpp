/*
 * Lays out the longest change of sides among these sagas as plain data: a fighter who is the rival
 * in one chapter is often the player in a later one. Each record carries its text, card, both
 * teams, stage, music, difficulty and rewards, and four of them add a cinematic id. The music
 * splits the saga in two, with M1 through chapter 10 and M5 from chapter 11 on. The function keeps
 * no state; it builds the vector on each call and the caller owns the result.
 */
#include "modes/missions/mission_scripts.h"

namespace modes {

// Saga 10, 20 chapters, in chapter order.
std::vector<shell::MissionRecord> wobbinMission() {
  // The four chapters with a .cinematic (0, 8, 18 and 19) are also the ones whose .details is
  // empty; the comment beside each id gives the timeline's name, so keep the two in step. The same
  // id works on either side: chapter 15 plays 121 against 120 and chapter 16 swaps them, while 119
  // is the rival in chapter 7 and a player in 10, 17 and 18. Team order is part of the data, since
  // chapter 9 lists {116, 115} and chapter 10 {115, 116}. Ids{} marks a chapter that gives
  // nothing, such as 4 or 10.
  return {
      {  // 0
          .title = "Zimbrel quiere aprender",
          .details = "",
          .card = "spr_zimbrel_card",
          .players = {109}, .cpu_rival = {108}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{149, 148},
          .cinematic = 57,  // tml_wobbin_cin_zimbrel_training
      },
      {  // 1
          .title = "Zimbrel despierta su poder",
          .details = "Después de semanas de entrenamiento, Zimbrel consigue transformarse. Pelloq también lo hace, solo para ver hasta dónde llega su alumno.",
          .card = "spr_zimbrel_vrk_card",
          .players = {110}, .cpu_rival = {122}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{150, 160},
      },
      {  // 2
          .title = "Nessira pide un combate",
          .details = "Nessira lleva días mirando los entrenamientos. Hoy se atreve a pedirle a Pelloq un combate de verdad.",
          .card = "spr_nessira_pelo_corto_card",
          .players = {114}, .cpu_rival = {108}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{154},
      },
      {  // 3
          .title = "Kid Calvex reta a su padre",
          .details = "El pequeño Calvex quiere demostrar que ya es mayor. Su padre Morvash acepta el reto, pero no pelea en serio... al principio.",
          .card = "spr_kid_calvex_card",
          .players = {127}, .cpu_rival = {118}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{165},
      },
      {  // 4
          .title = "Dos alumnos, un maestro",
          .details = "Zimbrel y Nessira atacan juntos a Pelloq. Su maestro sonríe: por fin han aprendido a trabajar en equipo.",
          .card = "spr_young_pelloq_card",
          .players = {109, 114}, .cpu_rival = {108}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{},
      },
      {  // 5
          .title = "El torneo de los jóvenes",
          .details = "Comienza el Torneo Mundial. En la categoría juvenil, Zimbrel se encuentra con Kid Calvex y los dos se transforman a la vez.",
          .card = "spr_kid_calvex_vrk_card",
          .players = {110}, .cpu_rival = {128}, .scenary = 4, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{166},
      },
      {  // 6
          .title = "Mr Trabbo defiende el título",
          .details = "Mr Trabbo ha entrenado durante años para este momento. Su rival es un niño, y eso le preocupa más de lo que admite.",
          .card = "spr_mr_trabbo_card",
          .players = {64}, .cpu_rival = {127}, .scenary = 4, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{132},
      },
      {  // 7
          .title = "El misterioso Ilvaran",
          .details = "Un luchador callado y de piel violeta se inscribe en el torneo. Brennalt siente que no es un luchador cualquiera.",
          .card = "spr_supreme_ilvaran_card",
          .players = {41}, .cpu_rival = {119}, .scenary = 4, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{157},
      },
      {  // 8
          .title = "Nessira contra Gredlin",
          .details = "",
          .card = "spr_gredlin_card",
          .players = {114}, .cpu_rival = {116}, .scenary = 4, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{156},
          .cinematic = 59,  // tml_wobbin_cin_nessira_gredlin
      },
      {  // 9
          .title = "Los siervos de Vankro",
          .details = "Hobrin y Gredlin trabajan para el Dr Vankro, que roba energía a los luchadores del torneo para despertar a Wobbin. Gran Vintrel los alcanza en el estadio.",
          .card = "spr_dr_vankro_card",
          .players = {126}, .cpu_rival = {116, 115}, .scenary = 4, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{164, 155},
      },
      {  // 10
          .title = "Pelloq e Ilvaran",
          .details = "Pelloq e Ilvaran siguen a los siervos de Vankro hasta el estadio. Hobrin y Gredlin les esperan juntos.",
          .card = "spr_pelloq_vrk_joven_card",
          .players = {122, 119}, .cpu_rival = {115, 116}, .scenary = 4, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{},
      },
      {  // 11
          .title = "Yirrel en el desierto",
          .details = "Yirrel, otro siervo de Vankro, espera en el desierto. Morvash baja a su encuentro sin ninguna prisa.",
          .card = "spr_yirrel_card",
          .players = {118}, .cpu_rival = {117}, .scenary = 16, .soundtrack = shell::music::M5, .dificult = 0,
          .reward = Ids{168},
      },
      {  // 12
          .title = "Moxil sale del bosque",
          .details = "Del bosque oscuro sale Moxil, una criatura que se alimenta del miedo. Tarquo le corta el paso.",
          .card = "spr_moxil_base_card",
          .players = {120}, .cpu_rival = {99}, .scenary = 22, .soundtrack = shell::music::M5, .dificult = 1,
          .reward = Ids{147, 158},
      },
      {  // 13
          .title = "Trabbo se hace el valiente",
          .details = "Con el torneo convertido en un caos, Mr Trabbo se planta delante de Vennith para salvar su título... y a su público.",
          .card = "spr_mr_trabbo_card",
          .players = {64}, .cpu_rival = {53}, .scenary = 4, .soundtrack = shell::music::M5, .dificult = 2,
          .reward = Ids{},
      },
      {  // 14
          .title = "Kromag busca pelea",
          .details = "Kromag ha oído que en el desierto hay luchadores fuertes. Pelloq no tiene tiempo para él, pero Kromag no acepta un no.",
          .card = "spr_kromag_card",
          .players = {122}, .cpu_rival = {65}, .scenary = 16, .soundtrack = shell::music::M5, .dificult = 2,
          .reward = Ids{},
      },
      {  // 15
          .title = "La traición de Dravv Morvash",
          .details = "Vankro ha despertado el lado oscuro de Morvash. Convertido en Dravv Morvash, solo quiere una cosa: pelear contra Tarquo.",
          .card = "spr_dravv_morvash_card",
          .players = {121}, .cpu_rival = {120}, .scenary = 4, .soundtrack = shell::music::M5, .dificult = 2,
          .reward = Ids{159},
      },
      {  // 16
          .title = "Tarquo contra Dravv Morvash",
          .details = "Tarquo acepta el reto en las praderas. Mientras los dos pelean, la energía de su combate alimenta a Wobbin.",
          .card = "spr_tarquo_vrk2_card",
          .players = {120}, .cpu_rival = {121}, .scenary = 1, .soundtrack = shell::music::M5, .dificult = 2,
          .reward = Ids{},
      },
      {  // 17
          .title = "El sello de Sulfenk",
          .details = "Sulfenk es lo último que queda entre Vankro y el sello de Wobbin. Ilvaran tiene que vencerle antes de que se rompa.",
          .card = "spr_wobbin_gordo_card",
          .players = {119}, .cpu_rival = {124}, .scenary = 16, .soundtrack = shell::music::M5, .dificult = 1,
          .reward = Ids{162, 142},
      },
      {  // 18
          .title = "Wobbin ha despertado",
          .details = "",
          .card = "spr_wobbin_gordo_card",
          .players = {126, 119}, .cpu_rival = {125}, .scenary = 7, .soundtrack = shell::music::M5, .dificult = 2,
          .reward = Ids{163},
          .cinematic = 60,  // tml_wobbin_saga_wobbin_appears
      },
      {  // 19
          .title = "Dravv Morvash contra Wobbin",
          .details = "",
          .card = "spr_dravv_morvash_card",
          .players = {121}, .cpu_rival = {125}, .scenary = 16, .soundtrack = shell::music::M5, .dificult = 2,
          .reward = Ids{},
          .cinematic = 58,  // tml_wobbin_cin_dravvmorvash_vs_fwobbin
      },
  };
}

}  // namespace modes
