#include "collection/achievements.h"

#include "platform/log.h"
#include "shell/globals.h"
#include "shell/save_data.h"
#include "shell/story_progress.h"

namespace collection {

std::vector<AchievementRecord> buildAchievementTable() {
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

void createAchievements() { shell::global().achievements = buildAchievementTable(); }

AchievementRecord* getAchievement(int id) {
  for (auto& record : shell::global().achievements)
    if (record.id == id) return &record;
  return nullptr;
}

bool isAchievementUnlocked(int id) {
  const AchievementRecord* record = getAchievement(id);
  return record && record->unlocked;
}

namespace {

bool unlock(int id, bool save) {
  AchievementRecord* record = getAchievement(id);
  if (!record || record->unlocked) return false;
  record->unlocked = true;
  if (save) shell::saveData();
  platform::debugLog("Logro desbloqueado: " + record->title);
  return true;
}

}  // namespace

bool unlockAchievement(int id) { return unlock(id, true); }

void checkAndUnlockAchievements() {
  auto& g = shell::global();
  if (g.achievements.empty()) return;
  const int64_t wins = g.profile.wins;
  const shell::GameData* game = g.gameData ? &*g.gameData : nullptr;
  // However many unlock in one check, the file is written once, after the last.
  bool unlocked = false;
  auto unlockIf = [&](bool holds, int id) {
    if (holds && unlock(id, false)) unlocked = true;
  };
  unlockIf(wins >= 1, AchievementId::PRIMERA_VICTORIA);
  unlockIf(wins >= 10, AchievementId::GUERRERO_KROVAL);
  unlockIf(game && game->unlockedCapsules.size() >= 5, AchievementId::COLECCIONISTA);
  const int first_chapter = game ? modes::getChapterState(game->history_chapters, 0, 0) : modes::ChapterState::LOCKED;
  unlockIf(first_chapter >= 1 && first_chapter <= 3, AchievementId::EL_COMIENZO);
  unlockIf(game && game->gold >= 1000, AchievementId::PODER_DEL_ORO);
  unlockIf(wins >= 50, AchievementId::VETERANO);
  unlockIf(game && game->gold >= 5000, AchievementId::MILLONARIO);
  if (unlocked) shell::saveData();
}

}  // namespace collection
