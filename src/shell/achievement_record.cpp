/*
 * Fills the global achievement list with eight fixed rows, all locked; the previous list is
 * replaced whole, so saved unlock flags have to be put back after createAchievements has run.
 */
#include "shell/achievement_record.h"

#include "shell/globals.h"

namespace shell {

std::vector<AchievementRecord> buildAchievementTable() {
  // A row's first number must equal its place in the list. The icon frame runs 0 to 5 and then
  // starts over, so id 6 shares frame 0 with id 0.
  return {
      {0, "Primera Victoria", "Gana tu primera batalla en cualquier modo de juego.", "spr_icon_menu", 0, false},
      {1, "Guerrero Kroval", "Gana 10 batallas en total.", "spr_icon_menu", 1, false},
      {2, "Coleccionista", "Desbloquea al menos 5 cápsulas.", "spr_icon_menu", 2, false},
      {3, "Código Maestro", "Ingresa un código secreto válido.", "spr_icon_menu", 3, false},
      {4, "El Comienzo", "Completa el primer capítulo de la historia.", "spr_icon_menu", 4, false},
      {5, "Poder del Oro", "Acumula 1000 de oro.", "spr_icon_menu", 5, false},
      {6, "Veterano", "Gana 50 batallas en total.", "spr_icon_menu", 0, false},
      {7, "Millonario WQ", "Acumula 5000 de oro.", "spr_icon_menu", 1, false},
  };
}

void createAchievements() { global().achievements = shell::buildAchievementTable(); }

}  // namespace shell
