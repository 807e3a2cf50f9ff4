// The achievements' unlocking and the automatic check (the table: tests/shell/achievement_record_test.cpp).
#include <gtest/gtest.h>

#include "collection/achievements.h"
#include "collection/capsules.h"
#include "platform/files.h"
#include "shell/game_fixture.h"
#include "shell/save_data.h"

namespace {

using namespace testing_shell;
using namespace collection;

class Achievements : public GameTest {
 protected:
  // The ids come in table order, not in the order of unlocking, so the expected lists can be
  // written without regard to which condition is tested first.
  std::vector<int> unlockedIds() {
    std::vector<int> ids;
    for (const auto& a : g().achievements)
      if (a.unlocked) ids.push_back(a.id);
    return ids;
  }
};

// With no table each call must give a plain negative answer, and the check must neither fail nor
// build a table of its own.
TEST_F(Achievements, NothingWithoutATable) {
  EXPECT_FALSE(unlockAchievement(0));
  EXPECT_EQ(getAchievement(0), nullptr);
  EXPECT_FALSE(isAchievementUnlocked(0));
  checkAndUnlockAchievements();
  EXPECT_TRUE(g().achievements.empty());
}

TEST_F(Achievements, FirstUnlockSavesAndLogsOnce) {
  ASSERT_TRUE(shell::createNewSaveData());
  // Making the new game has already written a save file. It is removed so that finding one
  // afterwards proves the unlock wrote it.
  ASSERT_TRUE(platform::removeFile(savePath()));
  EXPECT_TRUE(unlockAchievement(3));
  EXPECT_TRUE(platform::fileExists(savePath()));
  EXPECT_TRUE(isAchievementUnlocked(3));
  EXPECT_EQ(loggedCount("Logro desbloqueado: Código Maestro"), 1);
  EXPECT_FALSE(unlockAchievement(3));
  // Ids 8 and -1 were not unlocked before, yet they are refused like the repeat, and the log count
  // stays at one.
  EXPECT_FALSE(unlockAchievement(8));
  EXPECT_FALSE(unlockAchievement(-1));
  EXPECT_EQ(loggedCount("Logro desbloqueado: "), 1);
  EXPECT_EQ(shell::loadData(), shell::LoadOutcome::Loaded);
  EXPECT_EQ(unlockedIds(), (std::vector<int>{3}));
}

TEST_F(Achievements, CheckTestsTheConditionsNowHeld) {
  ASSERT_TRUE(shell::createNewSaveData());
  checkAndUnlockAchievements();
  EXPECT_TRUE(unlockedIds().empty()) << "a new game holds none";

  // These values stay short of what the next block sets: four offered capsules become five, nine
  // wins become ten, and the chapter goes from open to won.
  g().gameData->gold = 999;
  g().gameData->history_chapters[0][0] = 0;  // open, not won
  unlockReward({2, 4, 10, 11});
  g().profile.wins = 9;
  checkAndUnlockAchievements();
  EXPECT_EQ(unlockedIds(), (std::vector<int>{0}));

  g().gameData->gold = 5000;
  g().gameData->history_chapters[0][0] = 1;
  unlockReward({12});
  g().profile.wins = 10;
  // Clearing the log makes the counts below cover this check alone. Id 0 was unlocked earlier, so
  // six ids in the list mean five new log lines.
  engine().log().clear();
  checkAndUnlockAchievements();
  EXPECT_EQ(unlockedIds(), (std::vector<int>{0, 1, 2, 4, 5, 7}));
  EXPECT_EQ(loggedCount("Saving data: "), 1) << "five unlocks in one check write the file once";
  EXPECT_EQ(loggedCount("Logro desbloqueado: "), 5);
  EXPECT_EQ(shell::loadData(), shell::LoadOutcome::Loaded);
  EXPECT_EQ(unlockedIds(), (std::vector<int>{0, 1, 2, 4, 5, 7})) << "that one write holds them all";
  engine().log().clear();
  checkAndUnlockAchievements();
  EXPECT_EQ(loggedCount("Saving data: "), 0) << "nothing new, nothing written";

  // The gold drops to nothing without taking an achievement back, while fifty wins add id 6.
  g().gameData->gold = 0;
  g().profile.wins = 50;
  checkAndUnlockAchievements();
  EXPECT_EQ(unlockedIds(), (std::vector<int>{0, 1, 2, 4, 5, 6, 7})) << "unlocked for good; 3 is never checked";
}

TEST_F(Achievements, FirstChapterCheckCopesWithAMissingRow) {
  ASSERT_TRUE(shell::createNewSaveData());
  // With no rows left, reading the first chapter directly would run past the end, so the check has
  // to test the size first.
  g().gameData->history_chapters.clear();
  checkAndUnlockAchievements();
  EXPECT_FALSE(isAchievementUnlocked(4));
}

}  // namespace
