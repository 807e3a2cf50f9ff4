// The player profile: experience and levels, recent fighters and avatar unlocks.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "shell/profile.h"

namespace {

using namespace testing_shell;

class ProfileTest : public GameTest {
 protected:
  // A reference to the live profile, so a test can set up a state and read the result through the
  // same call.
  shell::Profile& p() { return g().profile; }
};

TEST(ProfileLevels, ExperienceNeedPerLevel) {
  // The needs follow 50 * level * level + 100: level 3 gives 450 + 100 = 550, level 10 gives 5000
  // + 100 = 5100.
  const std::pair<int, int> needs[] = {{1, 150}, {2, 300}, {3, 550}, {4, 900}, {5, 1350}, {10, 5100}};
  for (auto [level, need] : needs) EXPECT_EQ(shell::getProfileMaxExp(level, 0), need) << level;
  EXPECT_EQ(shell::getProfileMaxExp(1, 151), 151) << "never below the experience given";
  // By that growth the need would be about 8e20, far past the 9.2e18 a signed 64-bit number can
  // hold.
  EXPECT_GT(shell::getProfileMaxExp(4000000000LL, 0), 0) << "a huge stored level does not overflow";
}

// Reaching the need is enough to rise, and a rise sets the experience to 0. The return value tells
// whether the level rose.
TEST_F(ProfileTest, OneLevelAtMostAndNoCarryOver) {
  struct Case {
    int64_t level, exp, gain;
    int64_t want_level, want_exp;
    bool rose;
  };
  const Case cases[] = {
      {1, 140, 25, 2, 0, true},     // 165 is past 150: the 15 over is not carried
      {1, 0, 10000, 2, 0, true},    // one level only, however large the gain
      {1, 100, 50, 2, 0, true},     // exactly the need
      {1, 100, 49, 1, 149, false},  //
      {3, 600, 0, 4, 0, true},      // a loaded profile past its need rises at any gain
      {2, 10, -40, 2, 10, false},   // a negative gain adds nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.exp) + " + " + std::to_string(c.gain));
    // Level and experience are both set anew for each row, so no case depends on the one before
    // it.
    p().level = c.level;
    p().exp = c.exp;
    EXPECT_EQ(shell::addProfileExp(c.gain), c.rose);
    EXPECT_EQ(p().level, c.want_level);
    EXPECT_EQ(p().exp, c.want_exp);
  }
}

// A decided battle raises one counter; a count the save file could not hold stops at its top.
TEST_F(ProfileTest, ABattleCountsAsOneWinOrOneLoss) {
  struct Case {
    int64_t wins, losses;
    bool won;
    int64_t want_wins, want_losses;
  };
  const int64_t top = 4294967295;  // the largest unsigned 32-bit count
  // The rows at the top show that a full counter stays where it is instead of wrapping to 0, and
  // that the other counter is left alone.
  const Case cases[] = {
      {0, 0, true, 1, 0},
      {0, 0, false, 0, 1},
      {6, 3, true, 7, 3},
      {top, 2, true, top, 2},
      {5, top, false, 5, top},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wins) + "/" + std::to_string(c.losses) + (c.won ? " won" : " lost"));
    p().wins = c.wins;
    p().losses = c.losses;
    shell::countProfileBattle(c.won);
    EXPECT_EQ(p().wins, c.want_wins);
    EXPECT_EQ(p().losses, c.want_losses);
  }
}

TEST_F(ProfileTest, RecentFightersKeepTheNewestOldestFirst) {
  for (int i = 0; i < 50; ++i) shell::addProfileRecentFighter(i, 50);
  // The list already holds 0 to 49. Three more make 53, so 0, 1 and 2 drop off the front. Repeats
  // are kept: the 7 from the first round stays beside the two new ones.
  shell::addProfileRecentFighters({7, 7, 120}, 50);
  auto& list = shell::getProfileRecentFighters();
  ASSERT_EQ(list.size(), 50u);
  EXPECT_EQ(list.front(), 3) << "the three oldest went";
  EXPECT_EQ(std::vector<int>(list.end() - 3, list.end()), (std::vector<int>{7, 7, 120}));
  EXPECT_EQ(&list, &p().last_selected_fighters) << "the profile's own list, not a copy";
  // A limit of 0 drops even the fighter just added. The reference taken above sees it, being the
  // live list.
  shell::addProfileRecentFighter(5, 0);
  EXPECT_TRUE(list.empty());
}

TEST_F(ProfileTest, AvatarUnlocks) {
  EXPECT_FALSE(g().profile_avatar_unlocks);
  EXPECT_TRUE(shell::isProfileAvatarUnlocked(4)) << "the default list is made on first use";
  ASSERT_TRUE(g().profile_avatar_unlocks);
  const int frames = int(g().profile_avatar_unlocks->size());
  EXPECT_EQ(frames, shell::profileAvatarFrameCount());
  for (int f = 0; f < frames; ++f) EXPECT_EQ(shell::isProfileAvatarUnlocked(f), f < 5) << f;
  // 1 << 40 cut down to 32 bits is 0, an unlocked frame, so the range has to be checked on the
  // full 64-bit value.
  for (int64_t outside : {int64_t(-1), int64_t(frames), int64_t(1) << 40}) {
    EXPECT_FALSE(shell::isProfileAvatarUnlocked(outside));
    shell::unlockProfileAvatar(outside);
  }
  // Unlocking outside the range must not grow the list either.
  EXPECT_EQ(int(g().profile_avatar_unlocks->size()), frames);
  shell::unlockProfileAvatar(30);
  EXPECT_TRUE(shell::isProfileAvatarUnlocked(30));
}

TEST_F(ProfileTest, LoadedAvatarCapsulesComeBackAndALockedAvatarFallsToZero) {
  g().gameData = shell::GameData{};
  // An avatar capsule's id is its frame plus 75: 88 gives 13 and 121 gives 46.
  g().gameData->buyedCapsules = {88, 3, 4000, 121};  // frames 13 and 46; a fighter; no capsule
  // All locked, frame 0 included, so whatever is open afterwards came from the capsules and not
  // from the defaults.
  g().profile_avatar_unlocks = std::vector<int>(47, 0);
  p().avatar = 46;
  shell::unlockLoadedProfileAvatars();
  EXPECT_TRUE(shell::isProfileAvatarUnlocked(13));
  EXPECT_TRUE(shell::isProfileAvatarUnlocked(46));
  EXPECT_FALSE(shell::isProfileAvatarUnlocked(0));
  EXPECT_EQ(p().avatar, 46);
  EXPECT_EQ(loggedCount("Desbloqueando imagen de perfil : "), 2);
  EXPECT_TRUE(logged("Desbloqueando imagen de perfil : 13"));

  // Frame 12 has no capsule in the list. The fallback to 0 applies even though frame 0 is itself
  // locked here.
  p().avatar = 12;
  shell::unlockLoadedProfileAvatars();
  EXPECT_EQ(p().avatar, 0);
}

}  // namespace
