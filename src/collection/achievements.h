#pragma once
// The eight achievements' rules; the table stands beside its record (shell/achievement_record.h).
#include <string>
#include <vector>

#include "shell/achievement_record.h"

namespace collection {

inline constexpr int kAchievementCount = 8;

// nullptr when there is no table or no record with this id.
shell::AchievementRecord* getAchievement(int id);
bool isAchievementUnlocked(int id);
// The first unlock sets the flag, saves and logs "Logro desbloqueado: " and the title; true
// only then. Unknown ids, a missing table and an unlocked record give false.
bool unlockAchievement(int id);
// Tests achievements 0, 1, 2, 4, 5, 6 and 7 in that order and unlocks each that holds, saving
// once after the last of them (not at all when none unlocks); nothing without a table.
// Achievement 3 belongs to the secret codes.
void checkAndUnlockAchievements();

// The table as a JSON array in id order, for `--dump-table achievements`.
std::string achievementTableJson(const std::vector<shell::AchievementRecord>& achievements);

}  // namespace collection
