// The story result screen: what it pays and stores once, its counters, and the OK that leads back
// to the saga map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "collection/capsules.h"
#include "modes/battle_summary_view.h"
#include "shell/battle_data.h"
#include "shell/overlays.h"
#include "shell/save_data.h"
#include "shell/screens_fixture.h"
#include "shell/story_progress.h"

namespace {

using modes::BattleSummaryView;
namespace CS = shell::ChapterState;
namespace NT = shell::NotificationType;
using Items = std::vector<shell::NotificationItem>;

// Stages a finished story battle by writing the shared globals directly, then enters the screen.
// What was paid is read as a difference from the values kept at the bottom of the class, so a test
// that needs a certain starting gold must set it before calling enterSummary.
class BattleSummaryTest : public testing_shell::ScreensTest {
 protected:
  void SetUp() override { toMainMenu(); }

  // A story battle of saga 0 that left this result, its chapter in `state`, then the screen.
  void enterSummary(int chapter, int state, bool won, int time_left, int dificult, int max_time = 300) {
    // These globals must be in place before gotoRoom, because the screen pays from them on the way
    // in: after the single step below, the tests already find gold, experience and save file
    // changed.
    g().battle_type = shell::BattleType::STORY;
    g().history_data_selection = {.id = 0, .chapter = chapter};
    g().battle_data.dificult = dificult;
    g().battle_data.max_time = max_time;
    // A result_battle of 0 is a win and 1 a loss.
    g().battle_result = shell::BattleResult{.time_left = time_left, .result_battle = won ? 0 : 1};
    row()[chapter] = state;
    // The file and the two totals are taken before the room change. Taken later they would already
    // hold the payment, and the differences would come out as zero.
    save_before = readFile(shell::kSaveFileName);
    gold_before = g().gameData->gold;
    exp_before = g().profile.exp;
    engine().gotoRoom(shell::rooms::kBattleSummary);
    steps(1);
    ASSERT_EQ(room(), shell::rooms::kBattleSummary);
    ASSERT_NE(view(), nullptr);
  }
  // Returns a reference into the live game data, so assigning through it changes the chapter state
  // that the screen reads.
  std::vector<int>& row() { return g().gameData->history_chapters[0]; }
  BattleSummaryView* view() { return engine().world().first<BattleSummaryView>(); }
  // Joins the items of the notification views in the order they are visited, so one comparison
  // covers kind, amount and order.
  Items strip() {
    Items items;
    engine().world().each<shell::NotificationSubView>(
        [&](shell::NotificationSubView& s) { items.insert(items.end(), s.items.begin(), s.items.end()); });
    return items;
  }
  bool offered(int capsule) {
    const auto& list = g().gameData->unlockedCapsules;
    return std::find(list.begin(), list.end(), capsule) != list.end();
  }
  // The neutral-font glyphs drawn on a row right of x, as text, with their colour.
  std::pair<std::string, uint32_t> valueAt(double y) {
    std::string text;
    uint32_t colour = 0;
    for (const auto& c : spritesOf("spr_font"))
      if (c.y == y && c.x >= 900) {
        // Frame 0 of the font is the space, character 32, so frame 17 gives 49, the digit 1.
        text += static_cast<char>(c.frame + 32);
        // The last matching glyph decides the colour. A row with no glyph gives an empty text and
        // colour 0.
        colour = c.colour;
      }
    return {text, colour};
  }

  std::string save_before;
  int64_t gold_before = 0, exp_before = 0;
};

struct PayCase {
  const char* name;
  int chapter, state;  // the chapter's state before
  bool won;
  int time_left, dificult;
  // Gold and exp are the amounts added, while state_after is the chapter's whole state once the
  // screen has run.
  int gold, exp, state_after;
  bool next_opens, saved;
  Items strip;
};
std::ostream& operator<<(std::ostream& os, const PayCase& c) { return os << c.name; }

class SummaryPays : public BattleSummaryTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(SummaryPays, GoldExperienceStarsAndTheSave) {
  const PayCase& c = GetParam();
  // Locked by hand, so that finding the next chapter open afterwards can only come from this
  // result.
  row()[c.chapter + 1] = CS::LOCKED;
  enterSummary(c.chapter, c.state, c.won, c.time_left, c.dificult);
  EXPECT_EQ(g().gameData->gold - gold_before, c.gold);
  EXPECT_EQ(g().profile.exp - exp_before, c.exp);
  EXPECT_EQ(row()[c.chapter], c.state_after);
  EXPECT_EQ(row()[c.chapter + 1], c.next_opens ? CS::UNLOCKED : CS::LOCKED);
  EXPECT_EQ(readFile(shell::kSaveFileName) != save_before, c.saved);
  EXPECT_EQ(strip(), c.strip);
  EXPECT_EQ(view()->battle_result_title, c.won ? "Capitulo completado" : "Capitulo perdido");
  EXPECT_EQ(playing("sndtrack_win_battle"), c.won);
  EXPECT_TRUE(playing("snd_hud_success"));
  if (c.saved) {
    // The save came after every payment: saving again writes the same bytes.
    const std::string saved = readFile(shell::kSaveFileName);
    ASSERT_TRUE(shell::saveData());
    EXPECT_EQ(readFile(shell::kSaveFileName), saved);
  }
}

// Gold follows the difficulty alone: 75, 150 or 240 for 0, 1 and 2, won or lost. Experience is 19,
// 25 or 31 in the same way, plus 5 when a chapter that was only unlocked is won. The state kept is
// the larger of the old stars and the new ones, and a loss leaves it as it was. The next chapter
// opens in the first-win cases only.
INSTANTIATE_TEST_SUITE_P(
    Results, SummaryPays,
    ::testing::Values(
        // Hard, first win, 160 of 300 left: 240 gold, 31 + 5 experience, three stars.
        PayCase{"HardFirstWin", 0, CS::UNLOCKED, true, 160, 2, 240, 36, 3, true, true,
                {{NT::GOLD, 240}, {NT::EXP, 36}}},
        // A replay with 50 left scores one star; the three won before stay.
        PayCase{"ReplayKeepsThreeStars", 0, 3, true, 50, 2, 240, 31, 3, false, true, {{NT::GOLD, 240}, {NT::EXP, 31}}},
        PayCase{"ReplayBetterRaises", 0, 1, true, 200, 1, 150, 25, 3, false, true, {{NT::GOLD, 150}, {NT::EXP, 25}}},
        PayCase{"NormalTwoStars", 0, CS::UNLOCKED, true, 61, 1, 150, 30, 2, true, true,
                {{NT::GOLD, 150}, {NT::EXP, 30}}},
        PayCase{"EasyOneStar", 0, CS::UNLOCKED, true, 60, 0, 75, 24, 1, true, true, {{NT::GOLD, 75}, {NT::EXP, 24}}},
        // A lost chapter pays too, keeps its state and saves what it paid.
        PayCase{"Lost", 0, CS::UNLOCKED, false, 100, 2, 240, 31, CS::UNLOCKED, false, true,
                {{NT::GOLD, 240}, {NT::EXP, 31}}},
        PayCase{"LostAfterStars", 0, 2, false, 0, 1, 150, 25, 2, false, true, {{NT::GOLD, 150}, {NT::EXP, 25}}},
        // Chapter 1's capsules come first in the strip, on every win.
        PayCase{"RewardCapsules", 1, CS::UNLOCKED, true, 300, 0, 75, 24, 3, true, true,
                {{NT::CAPSULE, 2}, {NT::CAPSULE, 134}, {NT::GOLD, 75}, {NT::EXP, 24}}},
        PayCase{"RewardCapsulesAgain", 1, 3, true, 300, 0, 75, 19, 3, false, true,
                {{NT::CAPSULE, 2}, {NT::CAPSULE, 134}, {NT::GOLD, 75}, {NT::EXP, 19}}},
        PayCase{"LostWithoutCapsules", 1, CS::UNLOCKED, false, 300, 0, 75, 19, CS::UNLOCKED, false, true,
                {{NT::GOLD, 75}, {NT::EXP, 19}}}),
    [](const ::testing::TestParamInfo<PayCase>& info) { return std::string(info.param.name); });

TEST_F(BattleSummaryTest, RewardCapsulesAreOfferedInTheShop) {
  enterSummary(1, CS::UNLOCKED, true, 200, 1);
  EXPECT_TRUE(offered(2));
  EXPECT_TRUE(offered(134));
}

// More than half of the clock left gives three stars and more than a fifth gives two, both limits
// excluded: of 300, 151 gives three but 150 two, and 61 gives two but 60 one. A maximum of zero or
// less gives one star, so no share is worked out from it.
TEST(BattleSummaryStars, ByTheShareOfTheClockLeft) {
  struct Case {
    int time_left, max_time, stars;
  };
  for (const Case& c : std::vector<Case>{{160, 300, 3}, {151, 300, 3}, {150, 300, 2}, {61, 300, 2}, {60, 300, 1},
                                         {0, 300, 1}, {-1, 300, 1}, {50, 0, 1}, {50, -1, 1}, {300, 300, 3}})
    EXPECT_EQ(modes::calculateScore(c.time_left, c.max_time), c.stars) << c.time_left << " of " << c.max_time;
}

TEST_F(BattleSummaryTest, CountersRunGoldThenWhiteAndTheScoreIsTenTimesTheClock) {
  // Set before entering, since the total shown counts up from this amount: 1000 + 240 for hard
  // makes the target 1240.
  g().gameData->gold = 1000;
  enterSummary(0, CS::UNLOCKED, true, 160, 2);
  // The score comes from the full clock, 300 x 10, and not from the 160 left.
  EXPECT_EQ(view()->total_score, 3000);
  EXPECT_EQ(view()->gold_total_display, 1000) << "the total starts at the gold before";
  EXPECT_EQ(view()->gold_total_target, 1240);
  steps(1);  // the first frame drawn
  EXPECT_EQ(valueAt(350), (std::pair<std::string, uint32_t>{"0", BattleSummaryView::kCountingColour}));
  EXPECT_TRUE(neutralTextDrawn("Tiempo restante :"));
  EXPECT_TRUE(neutralTextDrawn("Puntaje ganado"));
  EXPECT_TRUE(neutralTextDrawn("Oro ganado"));
  EXPECT_TRUE(neutralTextDrawn("Oro total :"));
  EXPECT_EQ(valueAt(897).first, "1000");
  // The time row starts at frame 20 and moves 2 a frame (160 / 80).
  steps(19);
  EXPECT_EQ(view()->anim_timer, 20);
  EXPECT_EQ(view()->time_display, 2);
  int frames = 20;
  // The limit of 400 turns a counter that never finishes into a failed check instead of an endless
  // loop.
  while (!view()->animations_done && frames < 400) {
    steps(1);
    ++frames;
  }
  EXPECT_EQ(view()->anim_timer, frames);
  // The last counter starts at 95 and takes 80 frames.
  EXPECT_EQ(frames, 95 + 80 - 1);
  EXPECT_TRUE(view()->show_ok_button);
  steps(1);
  for (double y : {350.0, 450.0, 550.0, 897.0}) EXPECT_EQ(valueAt(y).second, platform::c_white) << y;
  EXPECT_EQ(valueAt(350).first, "160");
  EXPECT_EQ(valueAt(450).first, "3000");
  EXPECT_EQ(valueAt(550).first, "240");
  EXPECT_EQ(valueAt(897).first, "1240");
}

// Once the counters are done, OK fades in over 29 frames and only then takes Enter, Space or a
// press inside its rectangle.
struct OkCase {
  const char* name;
  int fade_frames;  // frames after the snap, the press's included
  int input;        // a key code, or 0 for a press at (x, y)
  double x, y;
  bool leaves;
};
std::ostream& operator<<(std::ostream& os, const OkCase& c) { return os << c.name; }

class SummaryOk : public BattleSummaryTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(SummaryOk, AcceptedFromFadeFrame29) {
  const OkCase& c = GetParam();
  enterSummary(0, CS::UNLOCKED, true, 160, 1);
  key('A');  // any key snaps the counters
  ASSERT_TRUE(view()->animations_done);
  EXPECT_EQ(view()->ok_alpha, 0);
  EXPECT_EQ(view()->time_display, 160);
  // The press runs a frame of its own, so one step fewer is made here: for 29, 28 steps and then
  // the press.
  steps(c.fade_frames - 1);
  if (c.input) {
    key(c.input);
  } else {
    click(c.x, c.y);
  }
  EXPECT_EQ(room(), c.leaves ? shell::rooms::kSagaMap : shell::rooms::kBattleSummary);
  EXPECT_EQ(playing("snd_hud_acept"), c.leaves);
  if (c.leaves) {
    EXPECT_FALSE(playing("sndtrack_win_battle")) << "the screen's music ends with it";
  }
}

// The fade adds 0.035 a frame, so 28 frames reach 0.98 and are refused, while 29 pass 1 and are
// accepted. Codes 13 and 32 are Enter and Space. The edge case presses at x 1460 well after the
// fade and is still refused, so the left border does not belong to the button.
INSTANTIATE_TEST_SUITE_P(
    Presses, SummaryOk,
    ::testing::Values(OkCase{"EnterAt28", 28, 13, 0, 0, false}, OkCase{"EnterAt29", 29, 13, 0, 0, true},
                      OkCase{"SpaceAt29", 29, 32, 0, 0, true}, OkCase{"ClickAt28", 28, 0, 1660, 930, false},
                      OkCase{"ClickAt29", 29, 0, 1660, 930, true}, OkCase{"ClickOnTheEdge", 40, 0, 1460, 930, false},
                      OkCase{"ClickOutside", 40, 0, 900, 500, false}, OkCase{"OtherKey", 40, 'A', 0, 0, false}),
    [](const ::testing::TestParamInfo<OkCase>& info) { return std::string(info.param.name); });

// The press lands where OK will be, yet it is spent on finishing the counters, because the button
// has not faded in at that point. The 150 shows that a lost battle's gold is counted up too.
TEST_F(BattleSummaryTest, AClickSnapsTheCountersWithoutLeaving) {
  enterSummary(0, CS::UNLOCKED, false, 100, 1);
  click(1660, 930);
  EXPECT_TRUE(view()->animations_done);
  EXPECT_EQ(view()->gold_earn_display, 150);
  EXPECT_EQ(room(), shell::rooms::kBattleSummary);
}

TEST_F(BattleSummaryTest, TheOkButtonFadesInThenPulses) {
  enterSummary(0, CS::UNLOCKED, true, 160, 1);
  EXPECT_TRUE(spritesOf("spr_gui_button").empty());
  key('A');
  steps(10);
  auto button = spritesOf("spr_gui_button");
  ASSERT_EQ(button.size(), 1u);
  EXPECT_NEAR(button[0].alpha, 0.035 * 10, 1e-9);
  EXPECT_EQ(button[0].x, 1650);
  EXPECT_EQ(button[0].y, 950);
  EXPECT_EQ(button[0].xscale, 3);
  // With the 10 frames before, this makes 50, well past the 29 of the fade, so the samples below
  // see only the pulse.
  steps(40);
  // The extremes start reversed, so the first sample replaces both.
  double low = 1, high = 0;
  for (int i = 0; i < 120; ++i) {
    steps(1);
    const double a = spritesOf("spr_gui_button").at(0).alpha;
    low = std::min(low, a);
    high = std::max(high, a);
  }
  EXPECT_GE(low, 0.5);
  EXPECT_LE(high, 1.0);
  EXPECT_GT(high - low, 0.2) << "a pulse of 0.75 ± 0.25";
}

}  // namespace
