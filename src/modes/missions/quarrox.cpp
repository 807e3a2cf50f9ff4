/*
 * Builds the whole saga as a literal list of mission records and hands it back by value; nothing
 * is computed, loaded or stored here. Each record joins the story text and card sprite name with
 * the fight's setup: who plays, who the CPU sends, the stage, the music and the difficulty. A
 * record's place in the list is its chapter number, so the story runs only as well as the order of
 * the braces. Every call builds a fresh vector that the caller owns, so changing one result cannot
 * affect the next.
 */
#include "modes/missions/mission_scripts.h"

namespace modes {

// Saga 4, 17 chapters, in chapter order.
std::vector<shell::MissionRecord> quarroxMision() {
  // Both sides are lists even for a duel: chapter 5 sets {1} against {84, 85}, and chapter 7 sets
  // {6, 2} against {84, 85, 86}, matching the fighters its text names. When a character changes
  // form the id changes too, as Quarrox goes from 87 in chapter 11 to 88 in chapter 12, and Tarquo
  // from 0 to 20 in chapter 14. Chapters 0 to 11 leave out .reward, so it keeps the record's
  // default. The fight opens and closes on stage 14, with stage 1 between. Inserting a chapter
  // shifts every later index, so the numbered comments must move with it.
  return {
      {  // 0
          .title = "Una visita en la isla",
          .details = "Pelloq pasa el día en la isla cuando un soldado de armadura cae del cielo. Es Ruvvel, del Escuadrón Blindado, y detrás de él viene Quarrox, el hermano de Zorrith.",
          .card = "spr_quarrox_base_card",
          .players = {6}, .cpu_rival = {85}, .scenary = 14, .soundtrack = shell::music::M1, .dificult = 0,
      },
      {  // 1
          .title = "Pannik ataca a Jusko",
          .details = "Los soldados de Quarrox buscan a Tarquo por todo el planeta. Pannik encuentra antes a Jusko en las praderas y decide divertirse un rato.",
          .card = "spr_pannik_card",
          .players = {2}, .cpu_rival = {84}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 0,
      },
      {  // 2
          .title = "Ruvvel no se rinde",
          .details = "Ruvvel ha seguido a Pelloq hasta las praderas. Esta vez lleva la armadura reparada y ninguna gana de hablar.",
          .card = "spr_pelloq_nino_card",
          .players = {6}, .cpu_rival = {85}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 0,
      },
      {  // 3
          .title = "Brennalt entra en escena",
          .details = "Brennalt ha sentido la energía de los invasores desde lejos. Baja a las praderas y se pone delante de Pannik sin decir una palabra.",
          .card = "spr_brennalt_inicio_card",
          .players = {1}, .cpu_rival = {84}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 1,
      },
      {  // 4
          .title = "El tercer soldado",
          .details = "Ebbrin, el más alto del escuadrón, llega para ayudar a sus compañeros. Brennalt no retrocede.",
          .card = "spr_ebbrin_card",
          .players = {1}, .cpu_rival = {86}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 1,
      },
      {  // 5
          .title = "Brennalt contra dos",
          .details = "Pannik y Ruvvel atacan juntos. Brennalt está cansado y tiene que elegir bien cuándo atacar.",
          .card = "spr_brennalt_inicio_card",
          .players = {1}, .cpu_rival = {84, 85}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 2,
      },
      {  // 6
          .title = "Pelloq protege a su padre",
          .details = "Tarquo está herido y no puede levantarse. Pelloq se coloca delante de él y desafía a Ruvvel con los puños cerrados.",
          .card = "spr_tarquo_base_card",
          .players = {6}, .cpu_rival = {85}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 1,
      },
      {  // 7
          .title = "El Escuadrón Blindado al completo",
          .details = "Pannik, Ruvvel y Ebbrin atacan a la vez. Pelloq y Jusko tendrán que turnarse para no caer antes de que llegue Tarquo.",
          .card = "spr_pelloq_nino_card",
          .players = {6, 2}, .cpu_rival = {84, 85, 86}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 2,
      },
      {  // 8
          .title = "Tarquo despierta",
          .details = "Tarquo se levanta por fin. Está dolorido, pero el primer soldado que encuentra es Pannik, y ya se conocen.",
          .card = "spr_tarquo_base_card",
          .players = {0}, .cpu_rival = {84}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 0,
      },
      {  // 9
          .title = "Tarquo contra Ruvvel",
          .details = "Ruvvel intenta huir hacia la nave Brunvald para avisar a su señor. Tarquo no le deja llegar.",
          .card = "spr_ruvvel_card",
          .players = {0}, .cpu_rival = {85}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 0,
      },
      {  // 10
          .title = "Tarquo contra Ebbrin",
          .details = "Ebbrin es el último soldado en pie del escuadrón. Sabe que si pierde, tendrá que dar la cara ante Quarrox.",
          .card = "spr_ebbrin_card",
          .players = {0}, .cpu_rival = {86}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 1,
      },
      {  // 11
          .title = "Quarrox, el hermano mayor",
          .details = "Quarrox baja por fin de la nave Brunvald. Es el hermano mayor de Zorrith y ha venido a vengar el honor de su familia.",
          .card = "spr_quarrox_base_card",
          .players = {0}, .cpu_rival = {87}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 1,
      },
      {  // 12
          .title = "La forma final de Quarrox",
          .details = "Quarrox tiene una transformación más que su hermano y no tarda en usarla. Tarquo siente por primera vez que puede perder.",
          .card = "spr_quarrox_forma_final_card",
          .players = {0}, .cpu_rival = {88}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{65},
      },
      {  // 13
          .title = "Resistir hasta el final",
          .details = "Tarquo ha caído. Brennalt y Pelloq se interponen entre Quarrox y el cuerpo de su amigo para darle tiempo.",
          .card = "spr_brennalt_inicio_card",
          .players = {1, 6}, .cpu_rival = {88}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{64},
      },
      {  // 14
          .title = "Tarquo se levanta",
          .details = "Herido y furioso, Tarquo despierta el poder del guerrero VRK. Quarrox sonríe: por fin un rival digno.",
          .card = "spr_tarquo_vrk_danado_card",
          .players = {20}, .cpu_rival = {88}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{63},
      },
      {  // 15
          .title = "El guerrero VRK contra Quarrox",
          .details = "Los golpes de los dos guerreros iluminan el cielo. Quarrox ya no se ríe; ahora pelea por su vida.",
          .card = "spr_quarrox_forma_final_card",
          .players = {20}, .cpu_rival = {88}, .scenary = 1, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{27},
      },
      {  // 16
          .title = "Adiós, Quarrox",
          .details = "La batalla termina donde empezó, en la isla. Tarquo reúne toda su energía para lanzar a Quarrox contra el sol.",
          .card = "spr_quarrox_forma_final_card",
          .players = {20}, .cpu_rival = {88}, .scenary = 14, .soundtrack = shell::music::M2, .dificult = 2,
          .reward = Ids{66, 73},
      },
  };
}

}  // namespace modes
