/*
 * Drives the tournament's option screen through a running engine, step by step, and checks what it
 * draws, plays and writes. The screen runs an intro, then fades from black, and answers keys and
 * clicks once ready() holds, so tests of its controls start with readyOptions(). Confirming writes
 * the chosen difficulty to the tournament record and the battle data, while leaving by the back
 * zone or Escape keeps the record as it was. A room change shows after one more step, hence the
 * steps(1) before the room checks.
 */
#include <gtest/gtest.h>

#include "modes/tournament_fixture.h"

namespace {

using testing_modes::TournamentTest;
using Options = modes::MartialTournamentOptionView;
constexpr int kEnter = 13, kEscape = 27;

TEST_F(TournamentTest, OptionsOpenOnEasyWhateverTheRecordHolds) {
  t().dificult = 2;
  enterOptions();
  EXPECT_EQ(options()->difficulty_index, 0);
  EXPECT_EQ(options()->difficulties[options()->difficulty_index], "Facil");
}

TEST_F(TournamentTest, IntroFadesTheEmblemInThenTheVeilOut) {
  enterOptions();
  const Options* o = options();
  // The room's first step ran in the entering frame: count from there.
  const int start = o->intro_timer;
  // Stops one step short of the back layer's fade, so the next single step must bring its first
  // 0.05.
  steps(Options::introBackStart() - start - 1);
  EXPECT_EQ(o->intro_alpha_back, 0);
  steps(1);
  EXPECT_DOUBLE_EQ(o->intro_alpha_back, 0.05);
  EXPECT_EQ(o->intro_alpha_front, 0);
  steps(Options::introFrontStart() - Options::introBackStart());
  EXPECT_DOUBLE_EQ(o->intro_alpha_front, 0.05);
  EXPECT_DOUBLE_EQ(o->intro_alpha_back, 1);
  // Black behind the emblem, nothing of the screen yet.
  EXPECT_FALSE(spritesOf("spr_effect_tournament_intro").empty());
  EXPECT_TRUE(spritesOf("spr_tournament_background").empty());
  steps(Options::introEnd() - Options::introFrontStart());
  EXPECT_FALSE(o->introRunning());
  EXPECT_DOUBLE_EQ(o->black_alpha, 1);
  steps(1);
  EXPECT_DOUBLE_EQ(o->black_alpha, 0.95);
  EXPECT_FALSE(spritesOf("spr_tournament_background").empty());
  // The veil stands at 0.95, and nineteen more steps of 0.05 clear it. The check is for exactly 0,
  // so a rounding residue would fail.
  steps(19);
  EXPECT_EQ(o->black_alpha, 0);
  EXPECT_TRUE(o->ready());
}

TEST_F(TournamentTest, NothingAnswersBeforeTheIntroAndFadeEnd) {
  enterOptions();
  // One pass falls inside the intro and the next in the fade, on the same screen. The wait is
  // capped at introEnd(), and five extra steps then carry the second pass into the twenty-step
  // fade.
  for (int moment : {10, Options::introEnd() + 5}) {
    while (options()->intro_timer < std::min(moment, Options::introEnd())) steps(1);
    if (moment > Options::introEnd()) steps(5);  // into the fade
    ASSERT_FALSE(options()->ready());
    key(kEnter);
    clickCentre(Options::kOkButton);
    clickCentre(Options::kDifficultyButton);
    key(kEscape);
    clickCentre(Options::kBack);
    steps(1);
    EXPECT_EQ(room(), shell::rooms::kTournamentOption) << moment;
    EXPECT_EQ(options()->difficulty_index, 0) << moment;
  }
  // The fresh record holds 1 while the screen stands on index 0, so an accepted Enter or OK would
  // show here as 0.
  EXPECT_EQ(t().dificult, 1);
}

TEST_F(TournamentTest, MessageIsTypedOneCharacterEverySixSteps) {
  readyOptions();
  EXPECT_EQ(options()->message_index, 0);
  steps(5);
  EXPECT_EQ(options()->message_index, 0);
  steps(1);
  EXPECT_EQ(options()->message_index, 1);
  // Time enough for twenty more characters, so the count must stop at the text's length.
  steps(6 * 20);
  EXPECT_EQ(options()->message_index, 12) << "all of \"Estas listo?\" and no further";
}

TEST_F(TournamentTest, DifficultyButtonCyclesThroughTheThreeLabels) {
  readyOptions();
  const std::vector<int> expected{1, 2, 0, 1};
  for (int want : expected) {
    clickCentre(Options::kDifficultyButton);
    EXPECT_EQ(options()->difficulty_index, want);
    EXPECT_TRUE(playing("snd_hud_acept"));
  }
  steps(1);
  EXPECT_TRUE(neutralTextDrawn("Normal"));
}

struct ConfirmCase {
  const char* name;
  int presses;  // on the difficulty button first
  bool by_enter;
  int difficulty;
};
void PrintTo(const ConfirmCase& c, std::ostream* os) { *os << c.name; }
class OptionsConfirm : public TournamentTest, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(OptionsConfirm, WritesBothDifficultiesAndGoesToTheSelection) {
  const ConfirmCase& c = GetParam();
  g().battle_data.dificult = 1;
  readyOptions();
  for (int i = 0; i < c.presses; ++i) clickCentre(Options::kDifficultyButton);
  if (c.by_enter) {
    key(kEnter);
  } else {
    clickCentre(Options::kOkButton);
  }
  EXPECT_TRUE(playing("snd_hud_acept"));
  EXPECT_EQ(t().dificult, c.difficulty);
  EXPECT_EQ(g().battle_data.dificult, c.difficulty);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kSelectCharacter);
}

INSTANTIATE_TEST_SUITE_P(Tournament, OptionsConfirm,
                         ::testing::Values(ConfirmCase{"EasyByOk", 0, false, 0},
                                           ConfirmCase{"NormalByEnter", 1, true, 1},
                                           ConfirmCase{"HardByOk", 2, false, 2},
                                           ConfirmCase{"WrappedToEasyByEnter", 3, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TournamentTest, BackZoneAndEscapeReturnToTheMainMenuAndItsEdgesDoNot) {
  readyOptions();
  // The first two points lie one past the back zone's last column and row, 101 and 116, which the
  // later click hits. The other two must neither change the difficulty nor leave the room.
  for (auto [x, y] : {std::pair{102.0, 50.0}, {50.0, 117.0}, {1100.0, 525.0}, {1460.0, 930.0}}) {
    click(x, y);
    EXPECT_EQ(options()->difficulty_index, 0) << x << "," << y;
  }
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kTournamentOption);
  click(101, 116);
  EXPECT_TRUE(playing("snd_hud_close"));
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);

  readyOptions();
  key(kEscape);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(t().dificult, 1);
}

}  // namespace
