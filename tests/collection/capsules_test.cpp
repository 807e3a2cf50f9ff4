// The unlocking capsules drive (the table itself: tests/shell/capsule_record_test.cpp).
#include <gtest/gtest.h>

#include "collection/capsules.h"
#include "shell/game_fixture.h"
#include "shell/save_data.h"

namespace {

using namespace testing_shell;
using namespace collection;

// Each test starts from a new saved game. game() and capsule() dereference without a check, so
// capsule() may only be given an id that is in the table.
class Capsules : public GameTest {
 protected:
  void SetUp() override { ASSERT_TRUE(shell::createNewSaveData()); }
  shell::GameData& game() { return *g().gameData; }
  shell::CapsuleRecord& capsule(int id) { return *shell::getCapsuleById(id); }
};

TEST_F(Capsules, NewGameOffersOnlyTheAvatars) {
  // Avatars count as owned from the start although neither saved list names them, as the empty
  // lists below show.
  for (const auto& c : g().capsules) EXPECT_EQ(hasCapsule(c.id), c.type == shell::CapsuleType::AVATAR) << c.id;
  EXPECT_FALSE(hasCapsule(500));
  EXPECT_EQ(shell::getCapsuleById(500), nullptr);
  EXPECT_TRUE(game().unlockedCapsules.empty());
  EXPECT_TRUE(game().buyedCapsules.empty());
}

TEST_F(Capsules, BuyingTakesAPositionAndAddsToBothListsOnce) {
  // The argument is a position in the capsule table, while the saved lists hold capsule ids; the
  // two numbers differ for most of the purchases traced here.
  buyCapsule(81);
  EXPECT_EQ(game().buyedCapsules, (std::vector<int>{147})) << "position 81 holds capsule 147";
  EXPECT_EQ(game().unlockedCapsules, (std::vector<int>{147}));
  EXPECT_EQ(capsule(147).quantity, 1);
  EXPECT_FALSE(capsule(147).locked);
  EXPECT_TRUE(g().character[99].locked) << "a fighter opens at the save that follows the purchase";
  ASSERT_TRUE(shell::saveData());
  EXPECT_FALSE(g().character[99].locked);
  // Buying the same position again must not add the id a second time.
  buyCapsule(81);
  EXPECT_EQ(game().buyedCapsules.size(), 1u);

  buyCapsule(110);  // capsule 88: avatar frame 13, applied at once
  EXPECT_TRUE(shell::isProfileAvatarUnlocked(13));
  const int gold_before = int(game().gold);
  // Positions -1 and 169 are refused: both purchases made so far stay the only entries.
  buyCapsule(-1);
  buyCapsule(169);
  EXPECT_EQ(game().buyedCapsules.size(), 2u);
  EXPECT_EQ(game().gold, gold_before) << "buying takes no gold";
}

TEST_F(Capsules, OffersAreListedOnceAndAStageIsOpenAtOnce) {
  // The second 4 and the unknown 999 are dropped and the order of offering is kept. A later call
  // with 22 adds nothing either.
  unlockReward({4, 22, 999, 4});
  unlockReward({22});
  EXPECT_EQ(game().unlockedCapsules, (std::vector<int>{4, 22}));
  EXPECT_TRUE(game().buyedCapsules.empty());
  EXPECT_FALSE(capsule(4).locked) << "a stage is selectable once offered";
  EXPECT_EQ(capsule(4).quantity_in_shop, 1);
  // An offer raises only the shop count; the owned count stays 0 until the capsule is bought.
  EXPECT_EQ(capsule(4).quantity, 0);
  EXPECT_TRUE(hasCapsule(22));
}

TEST_F(Capsules, SagaCapsulesOpenTheSagaAndItsFirstChapterWhenLocked) {
  auto& rows = game().history_chapters;
  rows[4][0] = 2;                  // saga 4's first chapter already won
  buyCapsule(5);                   // capsule 5: saga 3
  buyCapsule(71);                  // capsule 71: saga 4
  for (int pos : {7, 8, 9}) buyCapsule(pos);  // sagas 11 to 13, free
  buyCapsule(6);                   // capsule 6: saga 10, not locked but its first chapter is
  // The purchases reach the saga records through this save, so it has to come before the checks.
  ASSERT_TRUE(shell::saveData());
  for (int saga : {3, 4, 10, 11, 12, 13}) EXPECT_FALSE(g().sagas_data[size_t(saga)].locked) << saga;
  // A 0 in a row's first place means the chapter is open but not won. Only a locked chapter is set
  // to it, which is why the 2 stars of saga 4 survive.
  EXPECT_EQ(rows[3][0], 0);
  EXPECT_EQ(rows[4][0], 2) << "a won chapter keeps its stars";
  EXPECT_EQ(rows[10][0], 0);
  buyCapsule(70);  // the second capsule of saga 3
  ASSERT_TRUE(shell::saveData());
  EXPECT_EQ(rows[3][0], 0);
  EXPECT_EQ(capsule(70).quantity, 1);
}

TEST_F(Capsules, CapsulesThatChangeNoRecord) {
  // This is a copy of the whole fighter table, not a reference, so it keeps the locks as they were
  // before the purchases.
  const auto before = g().character;
  buyCapsule(3);   // names fighter 0, never locked
  buyCapsule(16);  // fighter 28, also named by capsule 32
  ASSERT_TRUE(shell::saveData());
  EXPECT_FALSE(g().character[28].locked);
  buyCapsule(32);
  ASSERT_TRUE(shell::saveData());
  int changed = 0;
  for (size_t i = 0; i < before.size(); ++i) changed += before[i].locked != g().character[i].locked;
  // Three purchases change one record: fighter 0 was open already, and capsule 32 names fighter
  // 28, which capsule 16 had opened.
  EXPECT_EQ(changed, 1);
}

TEST_F(Capsules, UnlockedFightersLeaveOutTheLastRecord) {
  const std::vector<int> at_start = getUnlockedFighters();
  for (int id : at_start) EXPECT_FALSE(g().character[size_t(id)].locked);
  // Fighter 12 is locked at the start and adds one to the list; -1 and 130 are outside the table
  // and are ignored.
  unlockFighter(12);
  unlockFighter(-1);
  unlockFighter(130);
  EXPECT_EQ(getUnlockedFighters().size(), at_start.size() + 1);
  unlockAllCharacters();
  const std::vector<int> all = getUnlockedFighters();
  // Even with everybody unlocked the list stops at id 128, which makes 129 entries counted from 0.
  ASSERT_EQ(all.size(), 129u);
  EXPECT_EQ(all.front(), 0);
  EXPECT_EQ(all.back(), 128);
  EXPECT_TRUE(game().buyedCapsules.empty()) << "no trace in the save lists";
}

TEST_F(Capsules, ALoadReappliesTheListsToAFreshTable) {
  buyCapsule(81);                // 147: fighter 99
  buyCapsule(109);               // 87: avatar frame 12
  unlockReward({131, 137, 700});
  ASSERT_TRUE(shell::saveData());
  // Fighters, sagas, capsules and avatar frames are all rebuilt before the load, so whatever is
  // open afterwards can only come from the saved lists. Loading first would let the rebuild wipe
  // it out.
  shell::cargarDatosDeLuchadores();  // tables as a new run builds them
  modes::createSagaData();
  g().capsules = shell::createCapsuleData();
  g().profile_avatar_unlocks.reset();
  ASSERT_EQ(shell::loadData(), shell::LoadOutcome::Loaded);
  EXPECT_EQ(capsule(147).quantity, 1);
  EXPECT_EQ(capsule(147).quantity_in_shop, 1) << "a bought capsule is also in the offered list";
  EXPECT_FALSE(g().character[99].locked);
  EXPECT_TRUE(shell::isProfileAvatarUnlocked(12));
  EXPECT_EQ(capsule(131).quantity_in_shop, 1);
  EXPECT_FALSE(capsule(131).locked);
  EXPECT_TRUE(g().sagas_data[9].locked) << "an offered saga is not bought";
  // The list keeps the order of entry: the two purchases, then the two known rewards. Only 700 is
  // missing.
  EXPECT_EQ(game().unlockedCapsules, (std::vector<int>{147, 87, 131, 137})) << "an unknown reward id is skipped";
}

}  // namespace
