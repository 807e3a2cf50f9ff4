/*
 * Checks the rules of story progress on plain data, without any screen. Each saga has a row of
 * chapter states, and an entry is locked, open, or won with one to three stars. Winning a chapter
 * changes its entry and may open the next one in the same row, while unlocking a saga clears the
 * lock on its record and opens its first chapter. The fixture builds the saga records and a new
 * game's rows, and the tests then alter rows by hand to stand for later or damaged saves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "modes/saga_data.h"
#include "shell/globals.h"
#include "shell/story_progress.h"

namespace {

using shell::HistoryChapters;
namespace ChapterState = shell::ChapterState;
constexpr int LOCKED = ChapterState::LOCKED;
constexpr int UNLOCKED = ChapterState::UNLOCKED;

class StoryProgress : public ::testing::Test {
 protected:
  // The records must be created first, because the rows are built from them.
  void SetUp() override {
    modes::createSagaData();
    rows = shell::createHistoryChapters(sagas());
  }
  std::vector<shell::SagaRecord>& sagas() { return scope.get().sagas_data; }

  // Declared as a member so that the globals exist before `SetUp` fills their saga list and last
  // for the whole test.
  shell::GlobalsScope scope;
  HistoryChapters rows;
};

TEST_F(StoryProgress, ANewGameOpensChapterZeroOfSagasZeroAndTwo) {
  ASSERT_EQ(rows.size(), 14u);
  for (int saga = 0; saga < 14; ++saga) {
    ASSERT_EQ(rows[saga].size(), 50u);
    for (int c = 0; c < 50; ++c) {
      bool open = c == 0 && (saga == 0 || saga == 2);
      EXPECT_EQ(rows[saga][c], open ? UNLOCKED : LOCKED) << "saga " << saga << " chapter " << c;
    }
  }
  // Saga 10 is not locked on the carousel, yet none of its chapters can be started.
  EXPECT_FALSE(sagas()[10].locked);
  for (int c = 0; c < 20; ++c) EXPECT_FALSE(shell::isChapterUnlocked(rows, 10, c));
  // Every row holds the entry behind its saga's last chapter.
  for (int saga = 0; saga < 14; ++saga) EXPECT_GT(rows[saga].size(), modes::loadMissionData(saga).size());
}

TEST_F(StoryProgress, StatesOutsideTheRowsReadAsLocked) {
  // Leaves rows 0 to 2, so sagas 3 and 13 have no row at all. Row 1 is cut to two entries, one won
  // with a single star and one open, so its chapter 2 lies past the end.
  rows.resize(3);
  rows[1] = {1, 0};
  struct Case {
    int saga, chapter, state;
  };
  for (const Case& c : std::vector<Case>{{1, 0, 1}, {1, 1, UNLOCKED}, {1, 2, LOCKED}, {1, -1, LOCKED},
                                         {3, 0, LOCKED}, {13, 0, LOCKED}, {-1, 0, LOCKED}}) {
    EXPECT_EQ(shell::getChapterState(rows, c.saga, c.chapter), c.state) << c.saga << "/" << c.chapter;
  }
  EXPECT_TRUE(shell::isChapterUnlocked(rows, 1, 1));
  EXPECT_FALSE(shell::isChapterWon(rows, 1, 1));
  EXPECT_TRUE(shell::isChapterWon(rows, 1, 0));
  EXPECT_FALSE(shell::isChapterUnlocked(rows, 3, 0));
}

TEST_F(StoryProgress, AFirstWinOpensTheNextChapter) {
  EXPECT_TRUE(shell::winChapter(rows, 0, 0, 3));
  EXPECT_EQ(rows[0][0], 3);
  EXPECT_EQ(rows[0][1], UNLOCKED);
  EXPECT_EQ(rows[0][2], LOCKED);
}

// `winChapter` returns true only if the chapter was open and not yet won, and only then touches
// the next entry. A locked chapter still takes its stars (LOCKED with 1 becomes 1) but returns
// false. Otherwise the higher count stays: 3 then 1 keeps 3, 2 then 3 gives 3.
TEST_F(StoryProgress, AWinAgainOpensNothingAndKeepsTheBetterStars) {
  struct Case {
    int before, stars, after;
  };
  for (const Case& c : std::vector<Case>{{3, 1, 3}, {2, 3, 3}, {1, 2, 2}, {2, 2, 2}, {LOCKED, 1, 1}}) {
    rows[0][0] = c.before;
    rows[0][1] = LOCKED;
    EXPECT_FALSE(shell::winChapter(rows, 0, 0, c.stars)) << c.before;
    EXPECT_EQ(rows[0][0], c.after) << c.before << " then " << c.stars;
    EXPECT_EQ(rows[0][1], LOCKED) << "only a first win opens the next chapter";
  }
}

TEST_F(StoryProgress, ALockedEntryOpensButAWonOneKeepsItsStars) {
  rows[0][1] = 2;  // won further on, as an odd save may hold
  // True means a first win of the chapter, not that the next entry was changed.
  EXPECT_TRUE(shell::winChapter(rows, 0, 0, 1));
  EXPECT_EQ(rows[0][1], 2);
}

TEST_F(StoryProgress, StarsAreKeptInOneToThree) {
  // 0 stars are raised to 1. The second call is a repeat win whose 7 is lowered to 3, which beats
  // the stored 1.
  shell::winChapter(rows, 0, 0, 0);
  EXPECT_EQ(rows[0][0], 1);
  shell::winChapter(rows, 0, 0, 7);
  EXPECT_EQ(rows[0][0], 3);
}

TEST_F(StoryProgress, TheLastChapterOfASagaOpensTheEntryBehindIt) {
  // Opened by hand to skip chapters 0 to 13. Saga 0 ends at chapter 14, so entry 15 belongs to no
  // mission, but the row has room for it.
  rows[0][14] = UNLOCKED;
  EXPECT_TRUE(shell::winChapter(rows, 0, 14, 2));
  EXPECT_EQ(rows[0][14], 2);
  EXPECT_EQ(rows[0][15], UNLOCKED);
  EXPECT_EQ(rows[0].size(), 50u);
  EXPECT_EQ(modes::getMissionReward(modes::loadMissionData(0), 14), (std::vector<int>{14, 0}));
}

TEST_F(StoryProgress, ShortRowsFromOlderSavesAreNeverWrittenPast) {
  // Ten entries, 0 to 9, with the last one open. Winning it needs an entry 10, so the row grows to
  // eleven and no further.
  rows[3] = std::vector<int>(10, 1);
  rows[3][9] = UNLOCKED;
  EXPECT_TRUE(shell::winChapter(rows, 3, 9, 3));
  // The row grows by the one entry it needs, so the saga can go on.
  EXPECT_EQ(rows[3], (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 3, UNLOCKED}));

  // A chapter or saga outside the rows returns false and must leave everything as it was, with no
  // row or entry added.
  auto before = rows;
  EXPECT_FALSE(shell::winChapter(rows, 3, 20, 3));  // past the row
  EXPECT_FALSE(shell::winChapter(rows, 3, -1, 3));
  EXPECT_FALSE(shell::winChapter(rows, 14, 0, 3));  // no such row
  EXPECT_FALSE(shell::winChapter(rows, -1, 0, 3));
  EXPECT_EQ(rows, before);
}

TEST_F(StoryProgress, SecondWinOfZorrithChapterTwentyHandsItsCapsuleAgain) {
  rows[1][20] = UNLOCKED;
  EXPECT_TRUE(shell::winChapter(rows, 1, 20, 3));
  auto after_first = rows;
  EXPECT_FALSE(shell::winChapter(rows, 1, 20, 3));
  EXPECT_EQ(rows, after_first);
  // The reward is looked up from the mission data and the chapter alone, so it does not depend on
  // whether the chapter was won before.
  EXPECT_EQ(modes::getMissionReward(modes::loadMissionData(1), 20), std::vector<int>{70});
}

TEST_F(StoryProgress, ABoughtSagaCapsuleOpensTheSagaAndItsFirstChapter) {
  shell::unlockSaga(sagas(), rows, 1);
  EXPECT_FALSE(sagas()[1].locked);
  EXPECT_EQ(rows[1][0], UNLOCKED);
  EXPECT_EQ(rows[1][1], LOCKED);

  // Saga 2's first chapter is open from the start: only the lock goes.
  shell::unlockSaga(sagas(), rows, 2);
  EXPECT_FALSE(sagas()[2].locked);
  EXPECT_EQ(rows[2][0], UNLOCKED);

  rows[3][0] = 3;
  shell::unlockSaga(sagas(), rows, 3);
  EXPECT_EQ(rows[3][0], 3) << "a won chapter keeps its stars";

  // Unlocking raises a locked first chapter and leaves an open or won one alone, so repeating it
  // changes nothing.
  auto again = rows;
  shell::unlockSaga(sagas(), rows, 1);
  EXPECT_EQ(rows, again) << "re-applied at every save and load";
}

TEST_F(StoryProgress, SagaCapsulesForMissingRowsOrSagas) {
  // Rows 0 to 10 remain, so saga 12 loses its lock but has no chapter to open. An empty row, as
  // for saga 4 below, does get its first entry.
  rows.resize(11);
  shell::unlockSaga(sagas(), rows, 12);
  EXPECT_FALSE(sagas()[12].locked);
  EXPECT_EQ(rows.size(), 11u) << "a saga without a row keeps its chapter states";

  rows[4].clear();
  shell::unlockSaga(sagas(), rows, 4);
  EXPECT_EQ(rows[4], std::vector<int>{UNLOCKED});

  auto sagas_before = sagas().size();
  auto rows_before = rows;
  for (int id : {-1, 14, 168}) shell::unlockSaga(sagas(), rows, id);
  EXPECT_EQ(sagas().size(), sagas_before);
  EXPECT_EQ(rows, rows_before);
}

TEST_F(StoryProgress, UnlockingEverySaga) {
  rows[6][0] = 2;
  // Sagas 12 and 13 now have no row and must still lose their lock. In the remaining rows just
  // chapter 0 opens, and saga 6 keeps its 2 stars.
  rows.resize(12);
  shell::unlockAllSagas(sagas(), rows);
  for (const auto& saga : sagas()) EXPECT_FALSE(saga.locked) << saga.id;
  for (int saga = 0; saga < 12; ++saga) {
    EXPECT_EQ(rows[saga][0], saga == 6 ? 2 : UNLOCKED) << saga;
    EXPECT_EQ(rows[saga][1], LOCKED) << saga;
  }
}

TEST_F(StoryProgress, FromTheLastKrovalChapterToZorrith) {
  // Each win opens the chapter that the next round wins, so a break in the chain stops the test at
  // that chapter. Finishing saga 0 does not open saga 1 by itself; that takes `unlockSaga`.
  for (int c = 0; c <= 14; ++c) ASSERT_TRUE(shell::winChapter(rows, 0, c, 3)) << c;
  EXPECT_EQ(rows[0][15], UNLOCKED);
  EXPECT_FALSE(shell::isChapterUnlocked(rows, 1, 0));
  shell::unlockSaga(sagas(), rows, 1);  // capsule 0, from saga 0 chapter 14, bought
  EXPECT_FALSE(sagas()[1].locked);
  EXPECT_TRUE(shell::isChapterUnlocked(rows, 1, 0));
}

}  // namespace
