/*
 * Checks the tournament bracket screen, from the draw of the eight entrants to the champion's
 * prize. Most tests write the tournament record t(), enter the bracket and read what the entry
 * decided: the next row, the player's match, the step and the rewards. actual_round counts the
 * entrants still in, so 8, 4 and 2 are rounds to be played and 1 is a final already fought;
 * actual_result is 0 for a win and 1 for a loss. With a match to play, the view goes from PAN
 * through BROWSE and VERSUS to the battle room, while ELIMINATED and CHAMPION leave by the back
 * button.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "collection/capsules.h"
#include "modes/tournament_fixture.h"
#include "shell/overlays.h"

namespace {

using testing_modes::TournamentTest;
using Bracket = modes::TournamentMatchView;
using Ids = std::vector<int>;
constexpr int kEnter = 13, kEscape = 27, kLeft = 37;

// Locks every fighter but `keep`; the unlocked list never holds the table's last record.
void lockAllBut(shell::Globals& g, const std::set<int>& keep) {
  for (size_t i = 0; i < g.character.size(); ++i) g.character[i].locked = keep.count(static_cast<int>(i)) == 0;
}

// An id that is not in the row gives the row's size, so callers check that the result is below 8
// before using it as a slot.
int slotOf(const Ids& row, int id) {
  return static_cast<int>(std::find(row.begin(), row.end(), id) - row.begin());
}

// --- Seeding -------------------------------------------------------------------------------------

TEST_F(TournamentTest, ThePickLandsInEverySlotAlikeAndMeetsItsPartner) {
  pickAndEnter(5);
  Bracket* b = bracket();
  std::array<int, 8> landed{};
  for (int run = 0; run < 1600; ++run) {
    // Draws a new row on the open bracket. findPlayerMatch has to run after it, since the match
    // must come from the row just written.
    b->fillPlayers();
    const int slot = slotOf(t().cuarters, 5);
    ASSERT_LT(slot, 8);
    ++landed[slot];
    b->findPlayerMatch();
    ASSERT_TRUE(b->has_match);
    EXPECT_EQ(b->actual_battle[0], 5);
    // slot ^ 1 flips the lowest bit and so pairs 0 with 1, 2 with 3 and so on: a pick in slot 5
    // meets slot 4.
    EXPECT_EQ(b->actual_battle[1], t().cuarters[slot ^ 1]);
  }
  // 1600 draws over 8 slots make 200 expected in each, with a standard deviation of about 13. A
  // margin of 60 makes a chance failure very rare and still catches a slot that is favoured or
  // skipped.
  for (int n : landed) EXPECT_TRUE(n > 140 && n < 260) << n;
}

TEST_F(TournamentTest, EightDistinctEntrantsFromTheUnlockedRoster) {
  pickAndEnter(5);
  const Ids unlocked = collection::getUnlockedFighters();
  // The slots are filled from the pool without the pick, and the pick is then written over one of
  // them. That takes eight others plus the pick, or a slot could be left at 0.
  ASSERT_GE(unlocked.size(), 9u);
  for (int run = 0; run < 50; ++run) {
    bracket()->fillPlayers();
    const std::set<int> entrants(t().cuarters.begin(), t().cuarters.end());
    EXPECT_EQ(entrants.size(), 8u);
    for (int id : t().cuarters) EXPECT_TRUE(std::count(unlocked.begin(), unlocked.end(), id)) << id;
  }
}

TEST_F(TournamentTest, ASmallPoolLeavesFighterZeroInTheSlotsItDoesNotReach) {
  // Fighter 0 is locked as well, so a 0 in the row is a slot that the draw did not reach. With 1
  // picked, the pool is down to 2 and 3.
  lockAllBut(g(), {1, 2, 3});
  pickAndEnter(1);
  for (int run = 0; run < 40; ++run) {
    bracket()->fillPlayers();
    const Ids& q = t().cuarters;
    // In slot 1 the pick covers one of the two drawn fighters, as in 2, 1 and six zeros. In slot 4
    // both stay and five zeros are left.
    const int player = slotOf(q, 1);
    ASSERT_LT(player, 8);
    // The two others fill slots 0 and 1 before the pick is written over its slot.
    EXPECT_EQ(std::count(q.begin(), q.end(), 0), player < 2 ? 6 : 5);
    EXPECT_EQ(std::count(q.begin(), q.end(), 1), 1);
  }
}

TEST_F(TournamentTest, APickOutsideTheUnlockedListRemovesNothing) {
  // The pick is missing from the pool, so taking it out must not remove some other fighter in its
  // place. It still enters once, written over its slot.
  g().character[7].locked = true;
  pickAndEnter(7);
  const Ids unlocked = collection::getUnlockedFighters();
  for (int run = 0; run < 40; ++run) {
    bracket()->fillPlayers();
    const Ids& q = t().cuarters;
    EXPECT_EQ(std::set<int>(q.begin(), q.end()).size(), 8u);
    EXPECT_EQ(std::count(q.begin(), q.end(), 7), 1);
    for (int id : q)
      if (id != 7) {
        EXPECT_TRUE(std::count(unlocked.begin(), unlocked.end(), id)) << id;
      }
  }
}

// --- Advancing -----------------------------------------------------------------------------------

struct AdvanceCase {
  const char* name;
  // Round 4 fills the semi-final row from the quarter-finals and round 2 fills the final from the
  // semi-finals.
  int round, result;
  Ids semifinal;      // before the entry, for the final's cases
  // -1 marks the place that the player lost.
  Ids player_row;     // what the player's slot of the new row holds
  // Half the player's slot in the row before: quarter-final slot 2 and semi-final slot 3 both lead
  // to 1, semi-final slot 0 leads to 0.
  int player_slot;
  int step;
  Ids opponent_from;  // the opponent is one of these; empty: no match
};
// Gives GoogleTest the case's name to print on a failure, where it would otherwise dump the bytes
// of the struct.
void PrintTo(const AdvanceCase& c, std::ostream* os) { *os << c.name; }
class BracketAdvance : public TournamentTest, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(BracketAdvance, DecidesTheOtherMatchesOnceAndFindsTheNextOne) {
  const AdvanceCase& c = GetParam();
  t().cuarters = {10, 11, 12, 13, 14, 15, 16, 17};
  // The quarter-final cases leave this row alone, because entering the bracket is what fills it.
  if (!c.semifinal.empty()) t().semifinal = c.semifinal;
  t().selected_player = 12;
  g().team[0] = {12};
  t().actual_round = c.round;
  t().actual_result = c.result;
  const int64_t gold = g().gameData->gold;
  enterBracket();
  // These refer to the record itself, so they show the rows as the entry left them.
  const Ids& row = c.round == 4 ? t().semifinal : t().final;
  const Ids& from = c.round == 4 ? t().cuarters : t().semifinal;
  // Slot k is supplied by the pair in slots 2k and 2k + 1 of the row before. The player's own
  // result is known and checked exactly; in the other pairs either fighter may have won.
  for (size_t k = 0; k < row.size(); ++k) {
    if (static_cast<int>(k) == c.player_slot) {
      EXPECT_EQ(row[k], c.player_row[0]) << k;
    } else {
      EXPECT_TRUE(row[k] == from[2 * k] || row[k] == from[2 * k + 1]) << k << ": " << row[k];
    }
  }
  EXPECT_EQ(bracket()->actual_step, c.step);
  EXPECT_EQ(bracket()->has_match, !c.opponent_from.empty());
  if (!c.opponent_from.empty()) {
    EXPECT_EQ(bracket()->actual_battle[0], 12);
    EXPECT_TRUE(std::count(c.opponent_from.begin(), c.opponent_from.end(), bracket()->actual_battle[1]));
  } else {
    // Without a match the pair stays at zeros, so has_match must be asked first: 0 is also a
    // fighter's id.
    EXPECT_EQ(bracket()->actual_battle, (std::array<int, 2>{0, 0}));
  }
  EXPECT_EQ(g().gameData->gold, gold) << "only the champion is paid";
  EXPECT_TRUE(engine().world().first<shell::NotificationSubView>() == nullptr);
}

// In WonSemi the player wins from slot 3 and takes slot 1 of the final, so the opponent is the
// winner of 20 and 21. In LostSemi the player falls in slot 0, which becomes -1, while slot 1
// still gets 30 or 31.
INSTANTIATE_TEST_SUITE_P(
    Tournament, BracketAdvance,
    ::testing::Values(AdvanceCase{"WonQuarter", 4, 0, {}, {12}, 1, Bracket::PAN, {10, 11}},
                      AdvanceCase{"LostQuarter", 4, 1, {}, {-1}, 1, Bracket::ELIMINATED, {}},
                      AdvanceCase{"WonSemi", 2, 0, {20, 21, 30, 12}, {12}, 1, Bracket::PAN, {20, 21}},
                      AdvanceCase{"LostSemi", 2, 1, {12, 21, 30, 31}, {-1}, 0, Bracket::ELIMINATED, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TournamentTest, ALostQuarterDrawsOneEmptyFrameAmongTheSemiFinalists) {
  t().cuarters = {10, 11, 12, 13, 14, 15, 16, 17};
  t().selected_player = 12;
  t().actual_round = 4;
  t().actual_result = 1;
  enterBracket();
  steps(1);
  int frames = 0;
  // A place without a fighter is drawn as an outlined rectangle, so filled rectangles are left out
  // of the count.
  for (const auto& c : recorder->commands()) frames += c.kind == platform::DrawKind::Rectangle && c.outline;
  EXPECT_EQ(frames, 1 + 2) << "the player's semi-final slot and both final slots";
}

TEST_F(TournamentTest, LostFinalPaysNothing) {
  t().final = {12, 40};
  t().selected_player = 12;
  // At this difficulty a champion would be offered capsules, so the empty list below is due to the
  // loss.
  t().dificult = 2;
  t().actual_round = 1;
  t().actual_result = 1;
  const int64_t gold = g().gameData->gold;
  enterBracket();
  EXPECT_EQ(bracket()->actual_step, Bracket::ELIMINATED);
  EXPECT_EQ(g().gameData->gold, gold);
  EXPECT_TRUE(g().gameData->unlockedCapsules.empty());
  EXPECT_EQ(t().final, (Ids{12, 40}));
}

// --- The champion --------------------------------------------------------------------------------

struct PrizeCase {
  const char* name;
  int difficulty, fighter;
  // Gold has to come first, because the test reads the expected payment from items[0].
  std::vector<shell::NotificationItem> items;
};
void PrintTo(const PrizeCase& c, std::ostream* os) { *os << c.name; }
class ChampionPrize : public TournamentTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(ChampionPrize, PaysGoldAndOnHardOffersTheCapsules) {
  const PrizeCase& c = GetParam();
  // The option screen writes the difficulty into both records.
  t().dificult = c.difficulty;
  g().battle_data.dificult = c.difficulty;
  t().selected_player = c.fighter;
  g().team[0] = {c.fighter};
  t().actual_round = 1;
  t().actual_result = 0;
  // Starting from 7 instead of 0 shows that the prize is added to the gold and does not replace
  // it.
  g().gameData->gold = 7;
  // With the old save gone, the file found at the end was written by this entry.
  std::filesystem::remove(dataPath(shell::kSaveFileName));
  enterBracket();
  EXPECT_EQ(bracket()->actual_step, Bracket::CHAMPION);
  EXPECT_EQ(g().gameData->gold, 7 + c.items[0].value);
  const auto* strip = engine().world().first<shell::NotificationSubView>();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->items, c.items);
  Ids offered;
  for (const auto& item : c.items)
    if (item.type == shell::NotificationType::CAPSULE) offered.push_back(item.value);
  EXPECT_EQ(g().gameData->unlockedCapsules, offered);
  EXPECT_TRUE(std::filesystem::exists(dataPath(shell::kSaveFileName))) << "saved";
}

using Item = shell::NotificationItem;
constexpr int kGold = shell::NotificationType::GOLD, kCapsule = shell::NotificationType::CAPSULE;
// Capsule 123 needs the hard difficulty, and 124 needs fighter 62 as well. The easy and normal
// cases use fighter 62 too, which shows that the fighter alone earns nothing extra.
INSTANTIATE_TEST_SUITE_P(
    Tournament, ChampionPrize,
    ::testing::Values(PrizeCase{"Easy", 0, 62, {Item{kGold, 125}}}, PrizeCase{"Normal", 1, 62, {Item{kGold, 250}}},
                      PrizeCase{"Hard", 2, 5, {Item{kGold, 400}, Item{kCapsule, 123}}},
                      PrizeCase{"HardWithFighter62", 2, 62,
                                {Item{kGold, 400}, Item{kCapsule, 123}, Item{kCapsule, 124}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TournamentTest, EveryWonFinalPaysAgainButOffersACapsuleOnce) {
  t().dificult = 2;
  g().battle_data.dificult = 2;
  g().team[0] = {5};
  t().selected_player = 5;
  g().gameData->gold = 0;
  for (int visit = 0; visit < 2; ++visit) {
    // The won final is written again before each visit. Two visits pay 2 x 400 = 800, while
    // capsule 123, already in the list by the second, is not added twice.
    t().actual_round = 1;
    t().actual_result = 0;
    enterBracket();
  }
  EXPECT_EQ(g().gameData->gold, 800);
  EXPECT_EQ(g().gameData->unlockedCapsules, Ids{123});
}

// --- The camera ----------------------------------------------------------------------------------

struct PanCase {
  int round;
  // The room point on which the view opens, and how far to the right it then sweeps.
  double x, y, pan;
};
class BracketPan : public TournamentTest, public ::testing::WithParamInterface<PanCase> {};

TEST_P(BracketPan, CentresTheRoundThenSweepsRightWhileInputWaits) {
  const PanCase& c = GetParam();
  t().cuarters = {10, 11, 12, 13, 14, 15, 16, 17};
  t().semifinal = {12, 14, 16, 10};
  t().final = {12, 16};
  t().selected_player = 12;
  t().actual_round = c.round;
  enterBracket();
  const platform::View& view = engine().view();
  // At a zoom of 0.3 the view is 576 by 324 room pixels. Half of that, 288 and 162, is what the
  // checks below subtract to get from the centre to the corner.
  EXPECT_DOUBLE_EQ(view.width, 1920 * 0.3);
  EXPECT_DOUBLE_EQ(view.height, 1080 * 0.3);
  EXPECT_DOUBLE_EQ(view.x, c.x - 288);
  EXPECT_DOUBLE_EQ(view.y, c.y - 162);
  // Both ways of confirming come during the sweep and must be dropped; if one got through, the
  // step would already be VERSUS.
  key(kEnter);
  clickCentre(Bracket::kConfirm);
  EXPECT_EQ(bracket()->actual_step, Bracket::PAN);
  panOut();
  EXPECT_DOUBLE_EQ(view.x, c.x - 288 + c.pan);
  EXPECT_DOUBLE_EQ(view.y, c.y - 162);
  EXPECT_EQ(bracket()->actual_step, Bracket::BROWSE);
  EXPECT_EQ(room(), shell::rooms::kTournamentGeneralView);
}

// The view's left edge goes from -16 to 284 in round 8, from -8 to 192 in round 4 and from 62 to
// 162 in round 2.
INSTANTIATE_TEST_SUITE_P(Tournament, BracketPan,
                         ::testing::Values(PanCase{8, 272, 319, 300}, PanCase{4, 280, 220, 200},
                                           PanCase{2, 350, 135, 100}),
                         [](const auto& info) { return "Round" + std::to_string(info.param.round); });

TEST_F(TournamentTest, TheCameraSweepsAcrossThePlayersPlaceInTheRoundBeingPlayed) {
  t().cuarters = {10, 11, 12, 13, 14, 15, 16, 17};
  t().semifinal = {12, 14, 16, 10};
  t().final = {12, 16};
  t().selected_player = 12;
  for (int round : {8, 4, 2}) {
    SCOPED_TRACE(round);
    t().actual_round = round;
    enterBracket();
    steps(1);
    // A copy, because the camera moves on during panOut; the reference taken after it shows where
    // the sweep ended.
    const platform::View opening = engine().view();
    const int arrow = platform::spriteIndex("spr_hud_arrow");
    std::vector<platform::DrawCommand> arrows;
    // Arrows in other layers are passed over, since the position is compared with the view in room
    // pixels.
    for (const auto& c : recorder->commands())
      if (c.kind == platform::DrawKind::Sprite && c.sprite == arrow && c.layer == platform::Layer::Room)
        arrows.push_back(c);
    ASSERT_EQ(arrows.size(), 1u) << "one arrow, over the player in the round being played";
    key(kEnter);
    clickCentre(Bracket::kConfirm);
    panOut();
    const platform::View& swept = engine().view();
    EXPECT_GT(swept.x, opening.x) << "a sweep to the right";
    // Well inside what the sweep passes over, not at its edge.
    EXPECT_GT(arrows[0].x, opening.x + 50);
    EXPECT_LT(arrows[0].x, swept.x + swept.width - 50);
    EXPECT_GT(arrows[0].y, opening.y + 50);
    EXPECT_LT(arrows[0].y, opening.y + opening.height - 50);
  }
}

TEST_F(TournamentTest, MoveCamaraRefusesMovesPastItsBounds) {
  pickAndEnter(5);
  platform::View& view = engine().view();
  struct Move {
    double from, dx, to;
  };
  // A refused move leaves the view where it was and does not clamp it: 1 by -2 stays at 1 instead
  // of going to 0. The move from -16 to -14 has to be accepted although it ends below 0, because
  // the view in round 8 opens at -16.
  for (Move m : {Move{1, -2, 1}, Move{2, -2, 0}, Move{0, -2, 0}, Move{499, 2, 499}, Move{498, 2, 500},
                 Move{-16, 2, -14}, Move{600, -2, 600}}) {
    view.x = m.from;
    bracket()->moveCamara(m.dx);
    EXPECT_DOUBLE_EQ(view.x, m.to) << m.from << " by " << m.dx;
  }
}

TEST_F(TournamentTest, HeldPointerOrArrowKeyBrowsesTheRow) {
  pickAndEnter(5);
  panOut();
  platform::View& view = engine().view();
  view.x = 7;
  auto& in = engine().input();
  in.mouseMove(100, 500);
  in.mouseButton(platform::mb::left, true);
  // The view goes 2 pixels a step, 7, 5, 3, 1, and the remaining steps are refused.
  steps(10);
  EXPECT_DOUBLE_EQ(view.x, 1) << "stops where a move would fall below 0";
  in.mouseMove(1700, 300);
  steps(3);
  EXPECT_DOUBLE_EQ(view.x, 7);
  in.mouseButton(platform::mb::left, false);
  steps(3);
  EXPECT_DOUBLE_EQ(view.x, 7) << "a pointer let go moves nothing";
  // The key moves at the same pace as the pointer: two steps take the view from 7 to 3.
  in.keyEvent(kLeft, true);
  steps(2);
  EXPECT_DOUBLE_EQ(view.x, 3);
  in.keyEvent(kLeft, false);
  EXPECT_EQ(bracket()->actual_step, Bracket::BROWSE);
}

// --- Into the battle -----------------------------------------------------------------------------

TEST_F(TournamentTest, EachEnterMakesOneStepIntoTheBattle) {
  g().battle_data.env_item = 0;  // a story chapter's hazard left behind
  pickAndEnter(5);
  panOut();
  // Copied while the bracket is open, because the opponent's id is needed again after the room has
  // changed.
  const std::array<int, 2> match = bracket()->actual_battle;
  key(kEnter);
  EXPECT_EQ(bracket()->actual_step, Bracket::VERSUS);
  EXPECT_TRUE(playing("snd_hud_acept"));
  EXPECT_FALSE(playing(Bracket::kMusic));
  steps(1);
  bool opponent_shown = false;
  // Scale 6 tells the versus portrait from the one in the bracket, which is drawn at scale 1.
  for (const auto& c : spritesOf(g().character[match[1]].marco)) opponent_shown |= c.xscale == 6;
  EXPECT_TRUE(opponent_shown) << "the opponent's portrait in the versus layer";
  key(kEnter);
  EXPECT_TRUE(playing("snd_sfx_change_column_caracter"));
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kBattle);
  EXPECT_EQ(g().team[0], Ids{5});
  EXPECT_EQ(g().team[1], Ids{match[1]});
  EXPECT_EQ(g().battle_data.env_item, -1);
  EXPECT_EQ(g().background_selected, 4);
  // The bracket's zoom stays in its room: the battle camera rests at 960 room pixels across.
  EXPECT_DOUBLE_EQ(engine().view().width, 960);
}

TEST_F(TournamentTest, TheConfirmButtonLeadsThroughVersusToo) {
  pickAndEnter(5);
  panOut();
  clickCentre(Bracket::kConfirm);
  EXPECT_EQ(bracket()->actual_step, Bracket::VERSUS);
  // The height is within the button, so it is the left edge alone that makes this click miss.
  click(Bracket::kConfirm.left, 950);  // on the edge: nothing
  EXPECT_EQ(bracket()->actual_step, Bracket::VERSUS);
  clickCentre(Bracket::kConfirm);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kBattle);
}

// --- Eliminated and champion ---------------------------------------------------------------------

class BracketEnd : public TournamentTest, public ::testing::WithParamInterface<int> {};

TEST_P(BracketEnd, OnlyTheBackButtonLeaves) {
  t().final = {12, 40};
  t().selected_player = 12;
  t().actual_round = 1;
  // 0 ends as champion and 1 as eliminated; leaving works the same way for both.
  t().actual_result = GetParam();
  enterBracket();
  // Enter confirms in the other steps, so it is tried here with the other keys to show that none
  // of them leaves the screen.
  for (int k : {kEnter, kEscape, kLeft}) key(k);
  click(Bracket::kBack.left, 100);  // the zone's edge
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kTournamentGeneralView);
  EXPECT_TRUE(playing(Bracket::kMusic));
  clickCentre(Bracket::kBack);
  EXPECT_TRUE(playing("snd_hud_acept"));
  EXPECT_FALSE(playing(Bracket::kMusic));
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
}

INSTANTIATE_TEST_SUITE_P(Tournament, BracketEnd, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Champion" : "Eliminated"; });

TEST_F(TournamentTest, ARecordWithoutAPickOffersNoMatch) {
  // The bracket reached without the fighter selection: no battle of a made-up fighter.
  enterBracket();
  EXPECT_FALSE(bracket()->has_match);
  EXPECT_EQ(bracket()->actual_step, Bracket::ELIMINATED);
  // One more step, so that the bracket also runs and draws with no pick and no match.
  steps(1);
}

TEST_F(TournamentTest, TheWheelOnlyMovesTheDebugCounter) {
  pickAndEnter(5);
  const int before = g().variableDebugg;
  const double x = engine().view().x;
  engine().input().mouseWheel(1);
  steps(1);
  engine().input().mouseWheel(1);
  steps(1);
  engine().input().mouseWheel(-1);
  steps(1);
  // The start-up controller counts every notch as well.
  EXPECT_EQ(g().variableDebugg, before + 2);
  // The opening sweep goes 2 pixels a step, and three steps have passed.
  EXPECT_DOUBLE_EQ(engine().view().x, x + 6) << "only the pan moved the camera";
  EXPECT_EQ(bracket()->actual_step, Bracket::PAN);
}

}  // namespace

namespace {

using testing_modes::TournamentTest;

TEST_F(TournamentTest, BracketDrawsEachRowAtItsPlaceAndMarksThePlayerInTheRoundPlayed) {
  t().cuarters = {10, 11, 12, 13, 14, 15, 16, 17};
  t().semifinal = {10, 12, 15, 16};
  t().selected_player = 12;
  t().actual_round = 2;  // the final: semi-final pair (10, 12) won, (15, 16) decided on entry
  enterBracket();
  steps(1);
  struct Spot {
    int fighter;
    double x, y;
  };
  // The portraits stand 50 pixels apart: quarter-final slots 0 and 7 at 245 and 595, semi-final
  // slots 1 and 3 at 405 and 505. The second finalist may be 15 or 16, so that place is not
  // checked.
  for (Spot s : {Spot{10, 245, 290}, Spot{17, 595, 290}, Spot{12, 405, 190}, Spot{16, 505, 190}, Spot{12, 400, 100}}) {
    bool found = false;
    for (const auto& c : spritesOf(g().character[s.fighter].marco))
      found |= c.x == s.x && c.y == s.y && c.xscale == 1 && c.layer == platform::Layer::Room;
    EXPECT_TRUE(found) << s.fighter << " at " << s.x << "," << s.y;
  }
  const auto arrows = spritesOf("spr_hud_arrow");
  int markers = 0;
  for (const auto& c : arrows) {
    if (c.layer != platform::Layer::Room) continue;
    ++markers;
    // The arrow stands 20 pixels right of and 20 above the position of the final's portrait, (400,
    // 100). Fighter 12 is also in the two rows below, which must get no arrow.
    EXPECT_DOUBLE_EQ(c.x, 420);
    EXPECT_DOUBLE_EQ(c.y, 80);
  }
  EXPECT_EQ(markers, 1) << "only over the final's portrait";
}

}  // namespace
