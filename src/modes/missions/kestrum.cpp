/*
 * Builds a five-chapter story that opens with the full team of 82, 81 and 80 and then sends its
 * members out one at a time. From chapter 1 on the player has a single fighter, against two rivals
 * each time until the last chapter, which is one against one. Scenary 17 and track M1 stay the
 * same throughout.
 */
#include "modes/missions/mission_scripts.h"

namespace modes {

// Saga 5, 5 chapters, in chapter order.
std::vector<shell::MissionRecord> kestrumMission() {
  // A fighter may be listed twice on one side: {79, 79} in chapter 0 means two rivals with the
  // same id, so these lists must not be treated as sets. Each chapter here carries a reward, one
  // id apiece until the last, which lists three. Sides need not be equal in size, as three against
  // two and one against two both occur.
  return {
      {  // 0
          .title = "La conquista de Kestrum",
          .details = "Kestrum, Melvi y Zabbo sirven a Zorrith a cambio de que deje en paz a su pueblo. Hoy les toca sofocar una revuelta de aldeanos en el planeta Morvash.",
          .card = "spr_kestrum_base_card",
          .players = {82, 81, 80}, .cpu_rival = {79, 79}, .scenary = 17, .soundtrack = shell::music::M1, .dificult = 0,
          .reward = Ids{62},
      },
      {  // 1
          .title = "Melvi cae en una emboscada",
          .details = "Zorrith ya no necesita a los guerreros VRK. Sus soldados rodean a Melvi lejos de sus compañeros.",
          .card = "spr_melvi_card",
          .players = {81}, .cpu_rival = {26, 23}, .scenary = 17, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{1},
      },
      {  // 2
          .title = "Zabbo no llega a casa",
          .details = "Zabbo intenta volver para avisar a Kestrum, pero Hubbar y Nuvik le esperan en el camino.",
          .card = "spr_zabbo_card",
          .players = {80}, .cpu_rival = {26, 25}, .scenary = 17, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{59},
      },
      {  // 3
          .title = "Kestrum ve el futuro",
          .details = "Desde el golpe de un aldeano, Kestrum tiene visiones: un niño de su sangre, Tarquo, se enfrentará un día a Zorrith. Antes, él tiene que abrirse paso.",
          .card = "spr_tarquo_base_card",
          .players = {82}, .cpu_rival = {25, 23}, .scenary = 17, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{60},
      },
      {  // 4
          .title = "Kestrum contra Zorrith",
          .details = "Solo y herido, Kestrum vuela hacia la nave de Zorrith. Sabe que no puede ganar, pero quiere que el tirano recuerde su cara.",
          .card = "spr_zorrith_1_forma_card",
          .players = {82}, .cpu_rival = {34}, .scenary = 17, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{61, 143, 75},
      },
  };
}

}  // namespace modes
