#pragma once
// The eight achievements: flags saved with the game, built anew at every new game and load.
#include <string>
#include <vector>

namespace shell {

// `AchievementId`: the record's id, equal to its position in the global `achievements`.
namespace AchievementId {
inline constexpr int PRIMERA_VICTORIA = 0, GUERRERO_KROVAL = 1, COLECCIONISTA = 2, CODIGO_MAESTRO = 3,
                     EL_COMIENZO = 4, PODER_DEL_ORO = 5, VETERANO = 6, MILLONARIO = 7;
}

struct AchievementRecord {
  int id;
  std::string title;
  std::string description;
  std::string sprite;  // icon sprite
  int sprite_index;    // icon frame
  bool unlocked;
};

// The eight records in id order, all locked (what createAchievements stores).
std::vector<AchievementRecord> buildAchievementTable();
// Sets the global `achievements` to a fresh, all-locked table.
void createAchievements();

}  // namespace shell
