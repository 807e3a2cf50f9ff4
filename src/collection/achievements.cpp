/*
 * Looks up achievements in the global table and flips their unlocked flags, each at most once.
 * Both the single unlock and the full check go through the same helper, which reports whether the
 * flag changed; the full check uses that answer to decide whether to save.
 */
#include "collection/achievements.h"

#include "platform/log.h"
#include "shell/globals.h"
#include "shell/save_data.h"
#include "shell/story_progress.h"

namespace collection {

// Points into the global table, so writing through it changes the shared record.
shell::AchievementRecord* getAchievement(int id) {
  for (auto& record : shell::global().achievements)
    if (record.id == id) return &record;
  return nullptr;
}

bool isAchievementUnlocked(int id) {
  const shell::AchievementRecord* record = getAchievement(id);
  return record && record->unlocked;
}

namespace {

// With save false the caller must write the file itself.
bool unlock(int id, bool save) {
  shell::AchievementRecord* record = getAchievement(id);
  if (!record || record->unlocked) return false;
  record->unlocked = true;
  // Saved after the flag is set, so the file includes it.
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
  // Null without game data; the capsule and gold rules then fail, while the win rules still count.
  const shell::GameData* game = g.gameData ? &*g.gameData : nullptr;
  // However many unlock in one check, the file is written once, after the last.
  bool unlocked = false;
  auto unlockIf = [&](bool holds, int id) {
    if (holds && unlock(id, false)) unlocked = true;
  };
  // The win rules are independent: 12 wins with nothing unlocked yet grants both this and the
  // next.
  unlockIf(wins >= 1, shell::AchievementId::PRIMERA_VICTORIA);
  unlockIf(wins >= 10, shell::AchievementId::GUERRERO_KROVAL);
  unlockIf(game && game->unlockedCapsules.size() >= 5, shell::AchievementId::COLECCIONISTA);
  const int first_chapter = game ? shell::getChapterState(game->history_chapters, 0, 0) : shell::ChapterState::LOCKED;
  unlockIf(first_chapter >= 1 && first_chapter <= 3, shell::AchievementId::EL_COMIENZO);
  unlockIf(game && game->gold >= 1000, shell::AchievementId::PODER_DEL_ORO);
  unlockIf(wins >= 50, shell::AchievementId::VETERANO);
  unlockIf(game && game->gold >= 5000, shell::AchievementId::MILLONARIO);
  if (unlocked) shell::saveData();
}

}  // namespace collection
