// A thousand-missions battle coming back: the rating by the clock left, the entries it opens,
// the save, and the list that shows it.
#include <gtest/gtest.h>

#include "modes/mission_fixture.h"
#include "shell/save_data.h"

namespace {

using testing_modes::MissionTest;

// The rating follows the share of the clock left, with limits at 75, 55, 35 and 15 percent, and a
// share must exceed a limit to pass it. With 200 to start from, 111 left earns 4 while 110,
// exactly 55 percent, earns 3.
TEST(MissionRating, ShareOfTheClockLeft) {
  struct Case {
    int time_left, max_time, rating;
  };
  const Case cases[] = {
      {200, 200, 5}, {151, 200, 5}, {150, 200, 4},  // above 75 %, not at it
      {111, 200, 4}, {110, 200, 3}, {71, 200, 3}, {70, 200, 2}, {31, 200, 2}, {30, 200, 1},
      {0, 200, 1},   {-1, 200, 1},                  // a battle without a clock
      {100, 0, 1},   {100, -5, 1},                  // no clock to measure against
      {301, 300, 5}, {240, 300, 5}, {225, 300, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(modes::missionRatingForTime(c.time_left, c.max_time), c.rating) << c.time_left << "/" << c.max_time;
}

// Takes an entry along the player's path from the list to the fighter selection, then jumps to the
// battle room without picking a team, so that each test only has to supply the battle's end.
class MissionResultTest : public MissionTest {
 protected:
  // Entry `index` started from the list, as far as the battle.
  void fight(int index) {
    // A locked entry ignores Enter, so it has to be open before its details can be asked for.
    g().missions100[static_cast<size_t>(index)].unlocked = true;
    enterList();
    openDetails(index);
    // The second Enter, pressed with the details showing, starts the mission; the step after it
    // lets the room change happen.
    key(13);
    steps(1);
    ASSERT_EQ(room(), shell::rooms::kSelectCharacter);
    engine().gotoRoom(shell::rooms::kBattle);
    steps(1);
  }
  std::string savedFile() { return readFile(shell::kSaveFileName); }
};

TEST_F(MissionResultTest, AWinRatesTheEntryOpensTheNextAndSaves) {
  fight(0);
  // Read after the way into the battle, so that the comparison covers only what the battle's end
  // writes.
  const std::string before = savedFile();
  battleEnds(true, 160);  // 80 % of 200
  EXPECT_EQ(room(), shell::rooms::kChallengeMision1000);
  EXPECT_EQ(g().missions100[0], (shell::Missions100Entry{true, 5}));
  EXPECT_TRUE(g().missions100[1].unlocked);
  EXPECT_FALSE(g().missions100[2].unlocked);
  EXPECT_NE(savedFile(), before);

  steps(1);
  EXPECT_EQ(colourOf("Z"), 56575u);
  EXPECT_TRUE(drawn("Misiones completadas: 1/4"));
  // A locked row reads "Bloqueado", so this title on the screen shows that the second entry was
  // opened.
  EXPECT_TRUE(drawn("Invasion de Zorrith"));

  // The file holds it: a fresh load reads the same entries back.
  g().missions100 = shell::createMissions100();
  // The entries were reset to a new game's just before, so the values compared next can come only
  // from the file.
  ASSERT_EQ(shell::loadData(), shell::LoadOutcome::Loaded);
  EXPECT_EQ(g().missions100[0], (shell::Missions100Entry{true, 5}));
  EXPECT_TRUE(g().missions100[1].unlocked);
}

TEST_F(MissionResultTest, AWorseWinKeepsTheBetterRating) {
  fight(0);
  battleEnds(true, 160);
  fight(0);
  battleEnds(true, 40);  // 20 %: a C
  EXPECT_EQ(g().missions100[0].rating, 5);
  // Set by hand to a C, so that the next win, 100 of 200 and worth 3, has a lower rating to beat.
  g().missions100[1].rating = 2;
  fight(1);
  battleEnds(true, 100);  // 50 %: a B beats the C
  EXPECT_EQ(g().missions100[1].rating, 3);
}

TEST_F(MissionResultTest, AStoredRatingOutsideItsRangeGivesWayToTheWin) {
  // 9 is larger than any rating a win can give, so keeping the larger number would hold on to it
  // for good. It has to count as never won for the 2 to be stored.
  g().missions100[0].rating = 9;
  fight(0);
  battleEnds(true, 40);  // 20 %: a C
  EXPECT_EQ(g().missions100[0].rating, 2);
}

TEST_F(MissionResultTest, ALossChangesAndWritesNothing) {
  fight(0);
  // A copy of all the entries, so that a change to any of them shows, not just to the one fought.
  const auto entries = g().missions100;
  const std::string before = savedFile();
  battleEnds(false, 190);
  EXPECT_EQ(room(), shell::rooms::kChallengeMision1000);
  EXPECT_EQ(g().missions100, entries);
  EXPECT_EQ(savedFile(), before);
}

TEST_F(MissionResultTest, TheLastShownEntryOpensOneTheListDoesNotShow) {
  fight(3);
  battleEnds(true, 20);
  EXPECT_EQ(g().missions100[3].rating, 1);
  // The saved entries go on past the four that the list draws, so entry 4 is opened although no
  // row appears for it.
  EXPECT_TRUE(g().missions100[4].unlocked);
  steps(1);
  EXPECT_EQ(list()->shownCount(), 4);
  EXPECT_TRUE(rowTexts(4).empty());
}

TEST_F(MissionResultTest, TheLastSavedEntryHasNoNextToOpen) {
  g().current_missions100_index = 999;
  // No fight ran to set the clock, so the test supplies it: 120 of 200 is 60 percent, a rating of
  // 4. Index 999 is the last of the 1000 entries, and the size check shows that none was added to
  // be opened.
  g().battle_data.max_time = 200;
  battleEnds(true, 120);
  EXPECT_EQ(g().missions100[999], (shell::Missions100Entry{true, 4}));
  EXPECT_EQ(g().missions100.size(), 1000u);
}

TEST_F(MissionResultTest, NoEntryToRateRatesNothing) {
  const auto entries = g().missions100;
  const std::string before = savedFile();
  // No index, one below the range and one just past its end are each refused, yet the battle's end
  // still leads back to the list.
  for (std::optional<int> index : {std::optional<int>{}, std::optional<int>{-1}, std::optional<int>{1000}}) {
    g().current_missions100_index = index;
    EXPECT_FALSE(modes::applyMission1000Result(true));
    battleEnds(true, 200);
    EXPECT_EQ(room(), shell::rooms::kChallengeMision1000);
  }
  EXPECT_EQ(g().missions100, entries);
  EXPECT_EQ(savedFile(), before);
}

TEST_F(MissionResultTest, AWinWithoutAResultRecordRatesTheLowest) {
  g().current_missions100_index = 0;
  // Without a record there is no time left to measure, so the win still counts but earns only the
  // bottom rating.
  g().battle_result.reset();
  EXPECT_TRUE(modes::applyMission1000Result(true));
  EXPECT_EQ(g().missions100[0].rating, 1);
}

// The whole road: list, details, fighter selection, the battle's end and the list again.
TEST_F(MissionTest, FromTheListThroughTheSelectionAndBackRated) {
  enterList();
  // The first Enter opens the details of the entry selected on arrival, the second starts it.
  key(13);
  key(13);
  steps(1);
  ASSERT_EQ(room(), shell::rooms::kSelectCharacter);
  steps(1);
  ASSERT_TRUE(view()->pointsMode());
  EXPECT_EQ(view()->max_points, 100);
  pick(0);
  clickWindowFinish();
  steps(1);
  ASSERT_EQ(room(), shell::rooms::kBattle);
  EXPECT_EQ(g().team[0].size(), 1u);
  // The mission's own opponents, fighter 12 twice, the same pair whose cards the list shows in its
  // first row.
  EXPECT_EQ(g().team[1], (std::vector<int>{12, 12}));

  // 130 of 200 lies between the 55 and 75 percent limits, which gives 4, drawn as an A.
  battleEnds(true, 130);  // 65 %
  ASSERT_EQ(room(), shell::rooms::kChallengeMision1000);
  steps(1);
  EXPECT_EQ(colourOf("A"), 16762980u);
  EXPECT_TRUE(drawn("Invasion de Zorrith"));
  EXPECT_EQ(list()->selected_index, 0);
}

}  // namespace
