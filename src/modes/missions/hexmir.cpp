/*
 * Builds a seven-chapter story fought wholly in scenary 22 to track M1, where the rivals build up
 * from one servant to the final boss. Fighters 95 and 96 appear first singly, then as a pair, and
 * return beside 97 in chapter 5 before 97 stands alone in chapter 6. The records are plain data
 * with no shared state, and their order in the returned vector is the order of the chapters.
 */
#include "modes/missions/mission_scripts.h"

namespace modes {

// Saga 6, 7 chapters, in chapter order.
std::vector<shell::MissionRecord> hexmirMission() {
  // Chapters 0 to 2 leave .reward out, so the field takes whatever default MissionRecord gives it,
  // whereas other scripts write Ids{} to state an empty list. Keep that difference in mind when
  // copying an entry between scripts. Team order is data as well: chapter 0 lists {6, 2} and
  // chapter 2 lists {2, 6}. Difficulty doesn't rise steadily, going 0, 1, 2, 1, 1, 2, 2.
  return {
      {  // 0
          .title = "El bosque de Quenthar",
          .details = "En el bosque de Quenthar los árboles se han vuelto negros. Pelloq y Jusko entran a investigar y Tobbel les sale al paso. Más adentro, algo llamado Hexmir está despertando.",
          .card = "spr_hexmir_card",
          .players = {6, 2}, .cpu_rival = {95}, .scenary = 22, .soundtrack = shell::music::M1, .dificult = 0,
      },
      {  // 1
          .title = "Brennalt contra Wimbry",
          .details = "Wimbry se esconde entre la niebla y ataca por la espalda. Brennalt cierra los ojos y escucha.",
          .card = "spr_wimbry_card",
          .players = {1}, .cpu_rival = {96}, .scenary = 22, .soundtrack = shell::music::M1, .dificult = 1,
      },
      {  // 2
          .title = "Tobbel y Wimbry juntos",
          .details = "Los dos siervos del bosque atacan a la vez. Jusko y Pelloq tendrán que cubrirse el uno al otro.",
          .card = "spr_jusko_card",
          .players = {2, 6}, .cpu_rival = {95, 96}, .scenary = 22, .soundtrack = shell::music::M1, .dificult = 2,
      },
      {  // 3
          .title = "Tarquo entra en el bosque",
          .details = "Tarquo llega a Quenthar y se encuentra con Tobbel y Wimbry. Cansados de perder, esta vez atacan en equipo desde el principio.",
          .card = "spr_tarquo_base_card",
          .players = {0}, .cpu_rival = {95, 96}, .scenary = 22, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{78},
      },
      {  // 4
          .title = "El guardián Mauvrek",
          .details = "Mauvrek guarda la entrada del santuario donde duerme Hexmir. Tarquo y Brennalt tendrán que pasar por encima de él.",
          .card = "spr_mauvrek_card",
          .players = {0, 1}, .cpu_rival = {98}, .scenary = 22, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{79},
      },
      {  // 5
          .title = "Hexmir despierta",
          .details = "Hexmir abre los ojos y el bosque entero tiembla. Tobbel y Wimbry vuelven a su lado para protegerle.",
          .card = "spr_hexmir_card",
          .players = {0, 1}, .cpu_rival = {97, 95, 96}, .scenary = 22, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{80},
      },
      {  // 6
          .title = "El fin de Hexmir",
          .details = "Solo queda Hexmir. Tarquo reúne la energía de todo el bosque para devolverlo a la oscuridad.",
          .card = "spr_hexmir_card",
          .players = {0}, .cpu_rival = {97}, .scenary = 22, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{76, 145},
      },
  };
}

}  // namespace modes
