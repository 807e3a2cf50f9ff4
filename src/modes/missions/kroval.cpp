/*
 * Builds the longest of the stories defined here, fifteen chapters from a first duel to a last
 * stand against fighter 15. Fighters change sides along the way: 1 is the rival in chapter 1 and a
 * partner in chapter 2, and 6 is the rival in chapters 3 and 4 before fighting for the player in
 * 10 and 14. Chapter 5 even puts the same four ids on both sides, so an id alone doesn't tell
 * which side a fighter is on. The function has no inputs or state, and position in the returned
 * vector gives the chapter number.
 */
#include "modes/missions/mission_scripts.h"

namespace modes {

// Saga 0, 15 chapters, in chapter order.
std::vector<shell::MissionRecord> krovalMission() {
  // Rewards may repeat and may be zero: id 2 is listed by chapters 1 and 2, and chapter 14 lists
  // 14 and 0. No reward is therefore written as an empty list, never as 0. Chapters 3 and 4 differ
  // only in title, text and card, so the pair of fighters can't identify a chapter. Chapters 1, 11
  // and 13 all put Tarquo in the text yet field 0, 9 and 10, so check .players, not the title.
  // Only chapter 0 sets .cinematic; the number is what counts, and the name beside it must be kept
  // in step by hand.
  return {
      {  // 0
          .title = "La llegada de Ulgrend",
          .details = "",
          .card = "spr_tarquo_base_card",
          .players = {0}, .cpu_rival = {12}, .scenary = 0, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{},
          .cinematic = 352,  // tml_kroval_cin_0
      },
      {  // 1
          .title = "Un rival en las llanuras",
          .details = "Ulgrend se ha llevado al hijo de Tarquo. Para perseguirlo necesita la ayuda de Brennalt, su viejo enemigo, pero Brennalt no pacta con nadie que no le haya vencido antes.",
          .card = "spr_ulgrend_card",
          .players = {0}, .cpu_rival = {1}, .scenary = 7, .soundtrack = shell::music::M1, .dificult = 0,
          .reward = Ids{2, 134},
      },
      {  // 2
          .title = "Una alianza inesperada",
          .details = "Tarquo y Brennalt luchan codo con codo contra Ulgrend. Ninguno de los dos puede con él en solitario: cambia de luchador a tiempo y no le des respiro.",
          .card = "spr_tarquo_base_card",
          .players = {0, 1}, .cpu_rival = {12}, .scenary = 7, .soundtrack = shell::music::M1, .dificult = 0,
          .reward = Ids{2},
      },
      {  // 3
          .title = "El entrenamiento de Pelloq",
          .details = "Brennalt se lleva al pequeño Pelloq a las llanuras. Faltan pocos meses para que lleguen los invasores y el niño tiene que aprender a defenderse.",
          .card = "spr_pelloq_nino_card",
          .players = {1}, .cpu_rival = {6}, .scenary = 7, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{},
      },
      {  // 4
          .title = "Sobrevivir en las llanuras",
          .details = "Pelloq ya no llora. Después de semanas solo en las llanuras, ataca a su maestro sin miedo. Brennalt sonríe por primera vez.",
          .card = "spr_brennalt_inicio_card",
          .players = {1}, .cpu_rival = {6}, .scenary = 7, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{},
      },
      {  // 5
          .title = "Combates en el palacio",
          .details = "Jusko, Orvik, Pimbo y Fendrik entrenan en el palacio de Ustaros bajo la mirada de Mr Lunko. Cada uno quiere demostrar que es el más fuerte del grupo.",
          .card = "spr_mr_lunko_card",
          .players = {2, 3, 4, 5}, .cpu_rival = {2, 3, 4, 5}, .scenary = 9, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{},
      },
      {  // 6
          .title = "La prueba de Mr Lunko",
          .details = "Mr Lunko no habla mucho, pero pega fuerte. Jusko, Orvik y Pimbo tendrán que vencerle juntos para terminar su entrenamiento en el palacio.",
          .card = "spr_mr_lunko_card",
          .players = {2, 3, 4}, .cpu_rival = {16}, .scenary = 9, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{},
      },
      {  // 7
          .title = "Brotan los Krottlin",
          .details = "Morvash y Brukka han llegado. Plantan unas semillas en la tierra y de ellas nacen los Krottlin. Brennalt, todavía con su capa, se adelanta para frenar al primero.",
          .card = "spr_morvash_explorador_card",
          .players = {7}, .cpu_rival = {11}, .scenary = 7, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{},
      },
      {  // 8
          .title = "Fendrik da un paso al frente",
          .details = "Fendrik es el más pequeño del grupo, pero no piensa quedarse mirando. Le toca frenar al siguiente Krottlin.",
          .card = "spr_fendrik_card",
          .players = {5}, .cpu_rival = {11}, .scenary = 7, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{},
      },
      {  // 9
          .title = "Jusko contra dos Krottlin",
          .details = "Quedan dos Krottlin en pie y Jusko está solo. Si aguanta, los demás tendrán tiempo de recuperarse.",
          .card = "spr_jusko_card",
          .players = {2}, .cpu_rival = {11, 11}, .scenary = 7, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{11},
      },
      {  // 10
          .title = "La furia de Brukka",
          .details = "Brukka se cansa de mirar y entra en combate. Brennalt, Jusko y Pelloq son lo único que se interpone entre él y la ciudad.",
          .card = "spr_brukka_explorador_card",
          .players = {1, 2, 6}, .cpu_rival = {13}, .scenary = 7, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{77},
      },
      {  // 11
          .title = "Tarquo llega a tiempo",
          .details = "Tras un largo viaje, Tarquo aterriza por fin en el campo de batalla. Sus amigos están agotados: le toca a él enfrentarse a Brukka.",
          .card = "spr_tarquo_inicio_card",
          .players = {9}, .cpu_rival = {13}, .scenary = 7, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{12},
      },
      {  // 12
          .title = "El príncipe Morvash",
          .details = "Morvash mira su explorador y no se cree lo que ve: el poder de Tarquo no deja de subir. El príncipe quiere comprobarlo con sus propios puños.",
          .card = "spr_morvash_explorador_card",
          .players = {9}, .cpu_rival = {14}, .scenary = 7, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{10},
      },
      {  // 13
          .title = "La bestia bajo la luna",
          .details = "Morvash crea una luna artificial y se convierte en Mauvrek, una bestia gigantesca. Tarquo está herido y apenas se tiene en pie.",
          .card = "spr_mauvrek_card",
          .players = {10}, .cpu_rival = {15}, .scenary = 7, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{13},
      },
      {  // 14
          .title = "El último esfuerzo",
          .details = "Tarquo ya no puede pelear. Pelloq, Jusko y Bortho son la última esperanza contra la bestia. Si caen, Morvash arrasará la Tierra.",
          .card = "spr_bortho_card",
          .players = {6, 2, 8}, .cpu_rival = {15}, .scenary = 7, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{14, 0},
      },
  };
}

}  // namespace modes
