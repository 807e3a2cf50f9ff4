/*
 * Drives the fighter selection room with simulated keys and clicks, then checks what it draws,
 * what it stores and which room follows. The pick limit, mode, budget and difficulty are read on
 * entry, so a test writes them to the globals before it calls enter. A pick goes into the
 * player_selected_list of the current side and opens a window over the grid; finishing the side
 * there copies the list into g().team. Modes with a second team then repeat this for side 1, the
 * others leave for their next room. Drawn text and sprites reflect the latest step, which is why
 * some checks run one more step first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/battle_json.h"
#include "combat/hability_info.h"
#include "modes/select_fixture.h"
#include "modes/selection_rooms.h"
#include "modes/survival_wave_view.h"
#include "shell/challenge_holder.h"

namespace {

namespace bt = shell::BattleType;
using testing_modes::SelectTest;
using View = modes::ViewSelectPlayers;
using Ids = std::vector<int>;

constexpr int kEnter = 13, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

// --- The entry contract ---------------------------------------------------------------------

struct EntryCase {
  const char* name;
  int battle_type;
  // Inputs, written to battle_data before the room is entered.
  int max_player_to_select, selection_mode, max_points, dificult;
  int tournament_limit;  // max_players_select of tournament_data; 0: no tournament record
  // Expected values, read back from the view once it has been entered.
  int limit, mode, budget, difficulty;
  bool second_team, difficulty_button;
};

// GoogleTest finds this overload by argument type and uses it to show a parameter as its case
// name; otherwise it would print the raw bytes of the struct.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class SelectEntry : public SelectTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SelectEntry, TakesItsRulesFromTheModeAndStoresTheDifficulty) {
  const EntryCase& c = GetParam();
  auto& rules = g().battle_data;
  // dificult is read again through this reference after entry, where the view has replaced it with
  // the clamped value: 7 becomes 2 and -3 becomes 0.
  rules.max_player_to_select = c.max_player_to_select;
  rules.selection_mode = c.selection_mode;
  rules.max_points = c.max_points;
  rules.dificult = c.dificult;
  // The record is created just for the cases that give a limit, so a martial tournament is also
  // entered without one. With a record its limit of 2 overrides the 5 in battle_data; without one
  // the limit falls to 1.
  if (c.tournament_limit > 0) {
    g().tournament_data.emplace();
    g().tournament_data->max_players_select = c.tournament_limit;
  }
  enter(c.battle_type);
  EXPECT_EQ(view()->max_player_select, c.limit);
  EXPECT_EQ(view()->actual_selection_mode, c.mode);
  EXPECT_EQ(view()->max_points, c.budget);
  EXPECT_EQ(view()->difficulty_index, c.difficulty);
  EXPECT_EQ(rules.dificult, c.difficulty) << "the clamped value is written back";
  EXPECT_EQ(view()->show_second_team, c.second_team);
  EXPECT_EQ(view()->show_difficulty_selector, c.difficulty_button);
}

// The budget follows from two inputs. In points mode a max_points of 0 turns into 25, while
// outside it the value is passed on as it is, so OtherModeValueIsNormal ends in mode 0 with 15
// still stored. Pick limits are held between 1 and 5: 0 gives 1 and 9 gives 5. The lambda turns
// the case name into the test name, so names may hold only letters, digits and underscores and
// must differ from each other.
INSTANTIATE_TEST_SUITE_P(
    Modes, SelectEntry,
    ::testing::Values(
        EntryCase{"VsCpu", bt::VS_CPU, 5, 0, 0, 1, 0, 5, 0, 0, 1, true, true},
        EntryCase{"Training", bt::TRAINING, 5, 0, 0, 0, 0, 5, 0, 0, 0, true, false},
        EntryCase{"ByPoints", bt::BY_POINTS, 5, 2, 15, 2, 0, 5, 2, 15, 2, true, true},
        EntryCase{"PointsWithoutBudget", bt::BY_POINTS, 5, 2, 0, 1, 0, 5, 2, 25, 1, true, true},
        EntryCase{"OtherModeValueIsNormal", bt::VS_CPU, 5, 1, 15, 1, 0, 5, 0, 15, 1, true, true},
        EntryCase{"DifficultyAboveHard", bt::VS_CPU, 5, 0, 0, 7, 0, 5, 0, 0, 2, true, true},
        EntryCase{"DifficultyBelowEasy", bt::VS_CPU, 5, 0, 0, -3, 0, 5, 0, 0, 0, true, true},
        EntryCase{"Tower", bt::CHALLENGE, 3, 0, 0, 2, 0, 3, 0, 0, 2, false, false},
        EntryCase{"Survival", bt::SURVIVAL, 3, 0, 0, 1, 0, 3, 0, 0, 1, false, false},
        EntryCase{"MartialTakesTheTournamentLimit", bt::MARTIAL_TOURNAMENT, 5, 0, 0, 1, 2, 2, 0, 0, 1, false, false},
        EntryCase{"MartialWithoutRecordPicksOne", bt::MARTIAL_TOURNAMENT, 5, 0, 0, 1, 0, 1, 0, 0, 1, false, false},
        EntryCase{"NexolAlwaysOne", bt::NEXOL_TOURNAMENT, 4, 0, 0, 1, 0, 1, 0, 0, 1, false, false},
        EntryCase{"LimitZeroBecomesOne", bt::VS_CPU, 0, 0, 0, 1, 0, 1, 0, 0, 1, true, true},
        EntryCase{"LimitPastTheTeamSize", bt::VS_CPU, 9, 0, 0, 1, 0, 5, 0, 0, 1, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectTest, ModesThatSetNoPointsRuleIgnoreALeftoverOne) {
  // What a points duel leaves behind.
  g().battle_data.selection_mode = 2;
  g().battle_data.max_points = 15;
  shell::controlGame()->createSelvuChallengeData({1, 2, 3}, 0, 0);
  enter(bt::CHALLENGE);
  EXPECT_FALSE(view()->pointsMode());
  g().tournament_data.emplace();
  for (int type : {bt::MARTIAL_TOURNAMENT, bt::NEXOL_TOURNAMENT}) {
    // Passing through the main menu makes the next enter a fresh entry, with its rules taken
    // again.
    engine().gotoRoom(shell::rooms::kMainMenu);
    steps(1);
    enter(type);
    EXPECT_FALSE(view()->pointsMode()) << type;
  }
  // The thousand missions set it themselves.
  shell::controlGame()->createMision1000ChallengeData(std::make_shared<shell::Mission1000Record>());
  engine().gotoRoom(shell::rooms::kMainMenu);
  steps(1);
  enter(bt::CHALLENGE);
  EXPECT_TRUE(view()->pointsMode());
  EXPECT_EQ(view()->max_points, 15);
}

TEST_F(SelectTest, StartsOnTheFirstCardWithItsOwnMusic) {
  duelRules();
  // Checked first so that its absence after enter proves the room stopped it, not that it was
  // never playing.
  ASSERT_TRUE(playing("snd_main_menu"));
  enter(bt::VS_CPU);
  EXPECT_FALSE(playing("snd_main_menu"));
  EXPECT_EQ(plays(View::kMusic), 1);
  EXPECT_EQ(view()->fila_actual, 0);
  EXPECT_EQ(view()->columna_actual, 0);
  EXPECT_EQ(view()->actual_team_select, 0);
  EXPECT_TRUE(view()->player_selected_list[0].empty());
  for (const auto& p : engine().audio().playing())
    if (p.name == View::kMusic) {
      EXPECT_FALSE(p.loop) << "the selection music plays once";
    }
}

TEST_F(SelectTest, GridHoldsEveryFighterButTwoInRowsOfSeven) {
  duelRules();
  enter(bt::VS_CPU);
  std::vector<int> seen(View::kGridOrder.begin(), View::kGridOrder.end());
  // adjacent_find compares neighbours only, so equal ids have to be brought together by sorting
  // first.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "no id twice";
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 99), 0);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 113), 0);
  // The order is a flat list indexed by row * 7 + column, so this is index 48, the end of row 6.
  // Row 18 starts at index 126 and holds two fighters, 126 and 127.
  EXPECT_EQ(View::kGridOrder[6 * 7 + 6], 100);
  EXPECT_EQ(View::kGridOrder[18 * 7], 102);
  EXPECT_EQ(View::kGridOrder[18 * 7 + 1], 69);
  EXPECT_EQ(view()->fightersInRow(17), 7);
  EXPECT_EQ(view()->fightersInRow(18), 2);
}

// --- Moving through the grid ------------------------------------------------------------------

TEST_F(SelectTest, RowsWrapBothWays) {
  duelRules();
  enter(bt::VS_CPU);
  key(kUp);
  EXPECT_EQ(view()->fila_actual, 18);
  key(kDown);
  EXPECT_EQ(view()->fila_actual, 0);
  clickCentre(View::kUpArrow);
  EXPECT_EQ(view()->fila_actual, 18);
  clickCentre(View::kDownArrow);
  EXPECT_EQ(view()->fila_actual, 0);
  // Two keys and two arrow clicks moved the row, and each played the sound once.
  EXPECT_EQ(plays(View::kSelectSound), 4);
}

TEST_F(SelectTest, LastRowKeepsTheHighlightOnItsTwoFighters) {
  duelRules();
  enter(bt::VS_CPU);
  clickCard(4);
  key(kUp);  // onto the last row from column 4
  EXPECT_EQ(view()->columna_actual, 1);
  EXPECT_EQ(view()->highlightedFighter(), 69);
  key(kRight);
  EXPECT_EQ(view()->columna_actual, 1) << "Right from column 1 stays";
  key(kLeft);
  EXPECT_EQ(view()->columna_actual, 0);
  key(kLeft);
  EXPECT_EQ(view()->columna_actual, 1) << "Left from column 0 wraps to 6, the last fighter";
  // Moves the highlight off column 1 first. If the click on blank slot 5 were clamped to the last
  // fighter, it would now land on 1 and be noticed.
  clickCard(0);
  clickCard(5);  // a blank slot
  EXPECT_EQ(view()->columna_actual, 0);
  // Seven slots less the two fighters of the last row.
  EXPECT_EQ(spritesOf("spr_empty").size(), 5u);
}

TEST_F(SelectTest, ColumnsWrapOnAFullRow) {
  duelRules();
  enter(bt::VS_CPU);
  key(kLeft);
  EXPECT_EQ(view()->columna_actual, 6);
  key(kRight);
  EXPECT_EQ(view()->columna_actual, 0);
}

TEST_F(SelectTest, ATappedCardFadesItsPreviewIn) {
  duelRules();
  enter(bt::VS_CPU);
  clickCard(3);
  EXPECT_EQ(view()->highlightedFighter(), 3);
  EXPECT_DOUBLE_EQ(view()->alpha_for_character, 0) << "the fade runs before the tap in a step";
  steps(1);
  EXPECT_NEAR(view()->alpha_for_character, 0.1, 1e-9);
  // At 0.1 a step the fade would pass 2 by now, so an exact 1 shows that it is capped.
  steps(20);
  EXPECT_DOUBLE_EQ(view()->alpha_for_character, 1);
}

TEST_F(SelectTest, ZonesTakeThePointerOnlyStrictlyInside) {
  duelRules();
  enter(bt::VS_CPU);
  const View::Rect slot = View::cardSlot(2);
  click(slot.left, 900);
  EXPECT_EQ(view()->columna_actual, 0) << "on the slot's left edge";
  // One pixel past the edge is enough. The pointer's y of 900 lies within both the card row and
  // the pick button, so x alone decides these clicks up to the last one.
  click(slot.left + 1, 900);
  EXPECT_EQ(view()->columna_actual, 2);
  click(View::kPickButton.left, 900);
  EXPECT_TRUE(view()->player_selected_list[0].empty()) << "on the pick button's edge";
  click(View::kPickButton.left + 1, View::kPickButton.bottom - 1);
  EXPECT_EQ(view()->player_selected_list[0], Ids{2});
}

TEST_F(SelectTest, PreviewAdvancesEveryEightFramesOverTheIdleFrames) {
  duelRules();
  enter(bt::VS_CPU);
  ASSERT_EQ(view()->max_image_index, 4);  // stand poses have four frames
  // Read instead of assumed to be 0, because steps may already have run during entry. Eight steps
  // move it on by one frame and 24 more by three, which brings a four-frame pose back to where it
  // began.
  const int start = view()->actual_image_index;
  steps(8);
  EXPECT_EQ(view()->actual_image_index, (start + 1) % 4);
  steps(8 * 3);
  EXPECT_EQ(view()->actual_image_index, start);
}

TEST_F(SelectTest, StatBarsGlideToTheNewFighterAndSettle) {
  duelRules();
  enter(bt::VS_CPU);
  // Long enough for the glide to end. The exact comparison after it demands that the bar lands on
  // its target, as a glide that only kept approaching would stay slightly off.
  steps(120);
  EXPECT_DOUBLE_EQ(view()->stat_bar_display[0], 460 / 1000.0);  // Tarquo, settled exactly
  clickCard(1);  // Brennalt: 500 hp
  steps(1);
  const double after_one = view()->stat_bar_display[0];
  // After a single step the bar must lie strictly between the old 0.46 and the new 0.5, so neither
  // a jump nor a standstill passes.
  EXPECT_GT(after_one, 0.46);
  EXPECT_LT(after_one, 0.5);
  steps(120);
  EXPECT_DOUBLE_EQ(view()->stat_bar_display[0], 0.5);
  EXPECT_TRUE(neutralTextDrawn("500/1000"));
  EXPECT_TRUE(neutralTextDrawn("10/100"));
}

// --- Picking ---------------------------------------------------------------------------------

TEST_F(SelectTest, LimitOfOneShowsFinAndFinishes) {
  g().battle_data.max_player_to_select = 1;
  g().nexol_tournament_data.emplace();
  enter(bt::NEXOL_TOURNAMENT);
  pick(3);
  ASSERT_NE(window(), nullptr);
  // The view stops handling its own input while the window is up. The one allowed pick has filled
  // the side, so the window offers "Fin" and no separate way to finish early.
  EXPECT_TRUE(view()->step_disabled);
  EXPECT_TRUE(neutralTextDrawn("Fin"));
  EXPECT_FALSE(neutralTextDrawn("Listo"));
  clickWindowFinish();  // where "Listo" would stand: nothing
  ASSERT_NE(window(), nullptr);
  clickWindowOk();
  EXPECT_EQ(room(), shell::rooms::kNexolTournamentView);
  EXPECT_EQ(g().nexol_tournament_data->player_character, 3);
  EXPECT_EQ(g().team[0], Ids{3});
}

TEST_F(SelectTest, OkKeepsPickingAndListoFinishesEarly) {
  duelRules(5);
  enter(bt::VS_CPU);
  pick(1);
  EXPECT_TRUE(neutralTextDrawn("OK"));
  clickWindowOk();
  EXPECT_EQ(window(), nullptr);
  EXPECT_FALSE(view()->step_disabled);
  pick(2);
  steps(1);
  EXPECT_TRUE(neutralTextDrawn("Listo"));
  clickWindowFinish();
  EXPECT_EQ(g().team[0], (Ids{1, 2}));
  EXPECT_EQ(view()->actual_team_select, 1) << "the opponents come next";
  EXPECT_EQ(room(), shell::rooms::kSelectCharacter);
  // Card 2 was the last one clicked. Only the list of picks starts over for side 1; the highlight
  // does not return to the first card.
  EXPECT_EQ(view()->columna_actual, 2) << "the grid keeps its place";
  EXPECT_TRUE(view()->player_selected_list[1].empty());

  pick(5);
  clickWindowFinish();
  EXPECT_EQ(g().team[1], Ids{5});
  EXPECT_EQ(room(), shell::rooms::kBackgroundSelector);
  EXPECT_FALSE(playing(View::kMusic));
}

TEST_F(SelectTest, OkFinishesOnlyAFullSide) {
  duelRules(2);
  enter(bt::TRAINING);
  pick(0);
  // One of two places is taken, so OK just closes the window. The same button after the second
  // pick finishes the side.
  clickWindowOk();
  EXPECT_EQ(view()->actual_team_select, 0);
  pick(4);
  EXPECT_TRUE(neutralTextDrawn("Fin"));
  clickWindowOk();
  EXPECT_EQ(g().team[0], (Ids{0, 4}));
  EXPECT_EQ(view()->actual_team_select, 1);
  EXPECT_EQ(room(), shell::rooms::kSelectCharacter);
}

TEST_F(SelectTest, TheSameFighterMayBePickedAgain) {
  duelRules(3);
  enter(bt::VS_CPU);
  for (int i = 0; i < 3; ++i) {
    pick(6);
    clickWindowOk();
  }
  EXPECT_EQ(g().team[0], (Ids{6, 6, 6}));
  // The third OK filled side 0 and moved on to side 1. The highlight is still on card 6, so Enter
  // alone picks that fighter for the new side.
  key(kEnter);
  EXPECT_EQ(view()->player_selected_list[1], Ids{6}) << "side 1 starts empty under the same rules";
}

TEST_F(SelectTest, DelTakesBackTheLastPickAndKeepsTheWindow) {
  duelRules(3);
  enter(bt::VS_CPU);
  pick(0);
  clickWindowOk();
  pick(1);
  clickWindowDel();
  EXPECT_EQ(view()->player_selected_list[0], Ids{0});
  ASSERT_NE(window(), nullptr);
  clickWindowDel();
  // The list held two fighters, so this third press has nothing to remove but still counts towards
  // the three sounds.
  clickWindowDel();  // on an empty list: only the sound
  EXPECT_TRUE(view()->player_selected_list[0].empty());
  EXPECT_EQ(plays("snd_hud_close"), 3);
  ASSERT_NE(window(), nullptr);
  steps(1);
  EXPECT_FALSE(neutralTextDrawn("Listo")) << "nothing to finish with";
}

TEST_F(SelectTest, TheOpenWindowHoldsBackTheScreen) {
  duelRules(5);
  enter(bt::VS_CPU);
  pick(0);
  // The window opened by pick(0) is still up. Enter, Down and the pick button would otherwise add
  // two more fighters and move to row 1.
  key(kEnter);
  key(kDown);
  clickCentre(View::kPickButton);
  EXPECT_EQ(view()->player_selected_list[0], Ids{0});
  EXPECT_EQ(view()->fila_actual, 0);
  EXPECT_EQ(engine().world().count<modes::TeamSelectSubView>(), 1);
  const int frame = view()->actual_image_index;
  // Eight steps are one preview frame, the shortest run that must show a change.
  steps(8);
  EXPECT_NE(view()->actual_image_index, frame) << "the preview goes on";
}

TEST_F(SelectTest, AKeyAndAClickInOneFrameOpenOneWindow) {
  duelRules(5);
  enter(bt::VS_CPU);
  auto& in = engine().input();
  // Pointer, key and button are all queued before the single step, so both ways of picking are due
  // in the same frame. Handling both would give {0, 0} and a second window.
  in.mouseMove((View::kPickButton.left + View::kPickButton.right) / 2, 900);
  in.keyEvent(kEnter, true);
  in.mouseButton(platform::mb::left, true);
  steps(1);
  EXPECT_EQ(view()->player_selected_list[0], Ids{0});
  EXPECT_EQ(engine().world().count<modes::TeamSelectSubView>(), 1);
}

TEST_F(SelectTest, LockedFighterShowsInBlackAndCannotBePicked) {
  duelRules();
  enter(bt::VS_CPU);
  key(kDown);  // row 1: 7, 8, 9, 10 ...
  clickCard(3);
  ASSERT_EQ(view()->highlightedFighter(), 10);
  ASSERT_TRUE(g().character[10].locked);
  const int frame_before = view()->actual_image_index;
  key(kEnter);
  EXPECT_EQ(window(), nullptr);
  EXPECT_TRUE(view()->player_selected_list[0].empty());
  // More than the eight steps of one preview frame, so the counter is sure to advance while the
  // locked sprite stays on frame 0.
  steps(9);
  auto previews = spritesOf(g().character[10].sprite_idle);
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_EQ(previews[0].frame, 0);
  EXPECT_EQ(previews[0].colour, platform::c_black);
  EXPECT_DOUBLE_EQ(previews[0].alpha, 1);
  EXPECT_NE(view()->actual_image_index, frame_before) << "the frame counter runs on underneath";
  EXPECT_TRUE(neutralTextDrawn("Bloqueado"));
  EXPECT_FALSE(neutralTextDrawn(g().character[10].name));
  // The stat labels are still drawn for a locked fighter; its name is what gets replaced.
  EXPECT_TRUE(neutralTextDrawn("Vida"));
  EXPECT_EQ(spritesOf(g().character[10].marco).size(), 0u) << "its card is the empty one";
}

TEST_F(SelectTest, AbilityBoxShowsForAnUnlockedFighterThatHasOne) {
  duelRules();
  enter(bt::VS_CPU);
  ASSERT_EQ(g().character[0].hability, 18);
  EXPECT_TRUE(neutralTextDrawn("Habilidad: Espiritu de Superacion"));
  clickCard(6);  // no ability
  ASSERT_FALSE(g().character[6].hability);
  EXPECT_FALSE(neutralTextDrawn("Habilidad:"));
  // Fighter 6 gets an ability before it is locked, so that the missing box can be blamed on the
  // lock and not on having nothing to show.
  g().character[6].hability = 5;
  g().character[6].locked = true;
  steps(1);
  EXPECT_FALSE(neutralTextDrawn("Habilidad:")) << "a locked fighter keeps its ability hidden";
}

// --- Points ----------------------------------------------------------------------------------

class SelectByPoints : public SelectTest {
 protected:
  // Prices, mode and budget are in place before enter, which reads the points rules once. Tests of
  // this fixture therefore begin inside the room, on row 0, with 15 points to spend.
  void SetUp() override {
    SelectTest::SetUp();
    // Row 0 priced 9, 5, 1, 2, 3, 4, 6.
    const int costs[] = {9, 5, 1, 2, 3, 4, 6};
    for (int i = 0; i < 7; ++i) g().character[i].stats.valoration_point = costs[i];
    duelRules(5);
    g().battle_data.selection_mode = 2;
    g().battle_data.max_points = 15;
    enter(bt::BY_POINTS);
  }
  bool drawnBlack(int fighter) {
    // A fighter's card can also be drawn among the picked ones higher up, so y > 800 narrows the
    // search to the card row at the bottom. A fighter with no card there counts as not black.
    for (const auto& c : spritesOf(g().character[fighter].marco))
      if (c.y > 800) return c.colour == platform::c_black;
    return false;
  }
};

TEST_F(SelectByPoints, BudgetLeavesOnlyWhatItCanPayFor) {
  pick(0);
  clickWindowOk();
  pick(1);
  clickWindowOk();
  EXPECT_EQ(view()->actual_points, 14);
  EXPECT_EQ(view()->getRemainingPoints(), 1);
  EXPECT_TRUE(neutralTextDrawn("14/15"));
  // Picks of 9 and 5 leave 15 - 14 = 1 point. Fighter 2 costs exactly 1 and stays available; the
  // others cost 2 or more, and the two already picked are priced out like the rest.
  for (int fighter : {0, 1, 3, 4, 5, 6}) EXPECT_TRUE(drawnBlack(fighter)) << fighter;
  EXPECT_FALSE(drawnBlack(2));
  pick(3);  // costs 2
  EXPECT_EQ(window(), nullptr);
  pick(2);  // costs 1
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(view()->actual_points, 15);
  // Takes back fighter 2, so the finished team is {0, 1} and the total drops from 15 to 14.
  clickWindowDel();
  EXPECT_EQ(view()->actual_points, 14) << "Del refunds the last cost";
  clickWindowFinish();
  EXPECT_EQ(g().team[0], (Ids{0, 1}));
  EXPECT_EQ(view()->actual_points, 0);
  EXPECT_EQ(view()->getRemainingPoints(), 15) << "side 1 has its own budget";
}

TEST_F(SelectByPoints, ViewTeamOpensTheWindowOnTheSideAsItIs) {
  // Opens the window without picking anyone, which is how it comes to show an empty side.
  clickCentre(View::kViewTeamButton);
  ASSERT_NE(window(), nullptr);
  EXPECT_TRUE(window()->selectedList().empty());
  clickWindowOk();
  EXPECT_EQ(window(), nullptr);
  EXPECT_EQ(view()->actual_team_select, 0) << "OK on an empty side finishes nothing";
  EXPECT_TRUE(neutralTextDrawn("Ver equipo"));
}

TEST_F(SelectTest, WithoutPointsTheViewTeamButtonIsAbsent) {
  duelRules();
  enter(bt::VS_CPU);
  clickCentre(View::kViewTeamButton);
  EXPECT_EQ(window(), nullptr);
  EXPECT_FALSE(neutralTextDrawn("Ver equipo"));
}

TEST_F(SelectTest, PointsWithoutBudgetShowTwentyFive) {
  duelRules();
  g().battle_data.selection_mode = 2;
  enter(bt::BY_POINTS);
  EXPECT_TRUE(neutralTextDrawn("0/25"));
}

// --- Difficulty --------------------------------------------------------------------------------

TEST_F(SelectTest, DifficultyButtonCyclesAndWrites) {
  duelRules();
  // Out of range on purpose: entry clamps it to 2, "Dificil". The first click then wraps from 2 to
  // 0, "Facil", and the next moves on to 1.
  g().battle_data.dificult = 7;
  enter(bt::VS_CPU);
  EXPECT_TRUE(neutralTextDrawn("Dificil"));
  clickCentre(View::kDifficultyButton);
  EXPECT_EQ(g().battle_data.dificult, 0);
  EXPECT_TRUE(neutralTextDrawn("Facil"));
  clickCentre(View::kDifficultyButton);
  EXPECT_EQ(g().battle_data.dificult, 1);
}

TEST_F(SelectTest, TrainingHasNoDifficultyButton) {
  duelRules();
  enter(bt::TRAINING);
  clickCentre(View::kDifficultyButton);
  EXPECT_EQ(g().battle_data.dificult, 1);
  EXPECT_FALSE(neutralTextDrawn("Normal"));
}

TEST_F(SelectTest, TournamentsShowNeitherOpponentsNorDifficulty) {
  g().battle_data.max_player_to_select = 5;
  g().tournament_data.emplace();
  enter(bt::MARTIAL_TOURNAMENT);
  EXPECT_FALSE(view()->show_second_team);
  EXPECT_FALSE(neutralTextDrawn("Normal"));
  // A picked card shows on the top row only.
  view()->player_selected_list[1] = {4};
  steps(1);
  EXPECT_TRUE(spritesOf(g().character[4].marco).size() == 1u) << "only the bottom card row's";
}

// --- Where the team goes -------------------------------------------------------------------------

TEST_F(SelectTest, MartialTournamentStoresThePick) {
  // A newly made record allows a single pick, so the first OK already finishes the side.
  g().tournament_data.emplace();
  enter(bt::MARTIAL_TOURNAMENT);
  pick(2);
  clickWindowOk();
  EXPECT_EQ(g().tournament_data->selected_player, 2);
  EXPECT_EQ(g().team[0], Ids{2});
  EXPECT_EQ(room(), shell::rooms::kTournamentGeneralView);
}

TEST_F(SelectTest, TowerStoresTheTeamInItsChallenge) {
  shell::controlGame()->createSelvuChallengeData({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 1, 0);
  enter(bt::CHALLENGE);
  ASSERT_EQ(view()->max_player_select, 2);
  pick(0);
  clickWindowOk();
  pick(1);
  clickWindowOk();
  // std::get throws when the running challenge is of another kind, so this line also checks that
  // the tower is still the current one.
  const auto& tower = std::get<shell::SelvuChallengeData>(*shell::controlGame()->challenge_data);
  EXPECT_EQ(tower.players, (Ids{0, 1}));
  EXPECT_EQ(g().team[0], (Ids{0, 1}));
  EXPECT_EQ(room(), shell::rooms::kChallengeSelvuMenu);
}

TEST_F(SelectTest, MissionGoesStraightToTheBattleWithItsEnemies) {
  auto mission = std::make_shared<shell::Mission1000Record>();
  mission->enemigos = {40, 41};
  shell::controlGame()->createMision1000ChallengeData(mission);
  // The enemies are in place before selection starts. The room fills side 0 alone here, so these
  // and the background must come out unchanged.
  g().team[1] = mission->enemigos;
  g().background_selected = 4;
  // Limit and mode are set after the mission was created, because creating it switches battle_data
  // to points mode. Set earlier, the 0 would be overwritten.
  g().battle_data.max_player_to_select = 1;
  g().battle_data.selection_mode = 0;
  enter(bt::CHALLENGE);
  pick(5);
  clickWindowOk();
  EXPECT_EQ(room(), shell::rooms::kBattle);
  EXPECT_EQ(g().team[0], Ids{5});
  EXPECT_EQ(g().team[1], (Ids{40, 41}));
  EXPECT_EQ(g().background_selected, 4);
}

TEST_F(SelectTest, ChallengeWithoutARunningOneGoesBackToTheChallengeMenu) {
  g().battle_data.max_player_to_select = 1;
  enter(bt::CHALLENGE);
  pick(0);
  clickWindowOk();
  EXPECT_EQ(room(), shell::rooms::kChallenge);
  EXPECT_EQ(g().team[0], Ids{0});
}

TEST_F(SelectTest, SurvivalStoresTheTeamAndAsksForTheWaveView) {
  g().battle_data = shell::BattleData{};
  g().battle_data.max_player_to_select = 3;
  g().survival_data.emplace();
  enter(bt::SURVIVAL);
  pick(0);
  clickWindowOk();
  pick(3);
  // Two of three places are filled, so OK would go on picking; this button finishes the short
  // team.
  clickWindowFinish();
  EXPECT_EQ(g().survival_data->players, (Ids{0, 3}));
  EXPECT_EQ(room(), shell::rooms::kSurvival);
  // The survival list took the flag on entry and opened its wave screen.
  EXPECT_FALSE(g().survival_pending_wave_view);
  EXPECT_TRUE(engine().world().any<modes::SurvivalWaveView>());
}

struct BackCase {
  const char* name;
  int battle_type;
  // The room Back is expected to lead to.
  const char* room;
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class SelectBack : public SelectTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(SelectBack, LeavesWithoutWritingMore) {
  const BackCase& c = GetParam();
  duelRules(1);
  g().team[1] = {77};
  enter(c.battle_type);
  pick(2);  // picked, but the side is not finished
  const shell::TeamSlots before = g().team;
  // The limit of 1 makes the side full, and OK would finish it. Emptying the list first turns OK
  // into a plain close, and the window has to be closed because it holds back clicks on the
  // screen, Back included.
  clickWindowDel();
  clickWindowOk();
  // One pixel inside the far corner, as the edges themselves do not count.
  click(View::kBack.right - 1, View::kBack.bottom - 1);
  EXPECT_EQ(room(), c.room);
  EXPECT_EQ(g().team, before);
}

INSTANTIATE_TEST_SUITE_P(Modes, SelectBack,
                         ::testing::Values(BackCase{"Survival", bt::SURVIVAL, shell::rooms::kSurvival},
                                           BackCase{"Duel", bt::VS_CPU, shell::rooms::kMainMenu},
                                           BackCase{"Nexol", bt::NEXOL_TOURNAMENT, shell::rooms::kMainMenu}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectTest, BackWhileBuildingTheOpponentsKeepsThePlayersTeam) {
  duelRules(1);
  g().team[1] = {77};
  enter(bt::VS_CPU);
  pick(2);
  clickWindowOk();
  // Side 0 is finished and written as {2}, while side 1 still holds the 77 from before; leaving
  // now must keep both.
  ASSERT_EQ(view()->actual_team_select, 1);
  click(75, 75);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(g().team[0], Ids{2});
  EXPECT_EQ(g().team[1], Ids{77});
}

TEST_F(SelectTest, ComingBackStartsAfresh) {
  duelRules(1);
  enter(bt::VS_CPU);
  pick(2);
  clickWindowOk();
  pick(3);
  clickWindowOk();
  ASSERT_EQ(room(), shell::rooms::kBackgroundSelector);
  engine().gotoRoom(shell::rooms::kSelectCharacter);
  steps(1);
  EXPECT_EQ(view()->actual_team_select, 0);
  EXPECT_TRUE(view()->player_selected_list[0].empty());
  EXPECT_EQ(g().team[0], Ids{2}) << "the teams stay until a side is finished again";
}

TEST_F(SelectTest, MouseWheelStepsTheDebugCounter) {
  duelRules();
  enter(bt::VS_CPU);
  const int before = g().variableDebugg;
  engine().input().mouseWheel(1);
  steps(1);
  EXPECT_EQ(g().variableDebugg, before + 2) << "the start-up controller steps it as well";
}

TEST_F(SelectTest, StateDumpHoldsTheTeams) {
  duelRules(1);
  enter(bt::VS_CPU);
  pick(2);
  clickWindowOk();
  // The team appears in the dump because OK on a full side has copied it to the globals; a pick
  // still open in the window would not be there.
  const auto state = nlohmann::json::parse(battle::battleStateJson());
  EXPECT_EQ(state["team"][0], nlohmann::json(Ids{2}));
  EXPECT_EQ(state["battle_data"]["dificult"], 1);
  EXPECT_TRUE(engine().stateSections().count("battle"));
  EXPECT_TRUE(engine().stateSections().count("selection"));
}

TEST(HabilityInfo, NamesTheAbilitiesAndNothingElse) {
  EXPECT_EQ(combat::getHabilityInfo(0).name, "Veshar Regeneration");
  EXPECT_EQ(combat::getHabilityInfo(20).name, "Cazador de Androides");
  EXPECT_EQ(combat::getHabilityInfo(19).description, "Regenera ki pasivamente mientras esta bloqueando.");
  // Ids with a name run up to 20, so 21 is the first one past the end. Unknown ids give empty
  // strings, which callers can test without a separate check.
  for (int id : {21, -4, -1}) {
    EXPECT_TRUE(combat::getHabilityInfo(id).name.empty()) << id;
    EXPECT_TRUE(combat::getHabilityInfo(id).description.empty()) << id;
  }
}

}  // namespace
