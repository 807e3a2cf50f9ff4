/*
 * Runs the fighter selection as a row and column cursor over a fixed grid of ids, from which the
 * player fills one team and, in the duels, a second one for the opponents. `onCreate` takes the
 * size limit and the points rule from the globals; each step then eases the stat bars and turns
 * keys and taps into cursor moves or picks. `addPlayer` appends to the list of the side in
 * `actual_team_select` and opens the picks window, whose callbacks return to the grid or call
 * `finalizeTeamSelection`. That copies the list into the global `team`; after side 0,
 * `decideNextView` leaves for the mode's next room or, in a duel, stays here for side 1.
 */
#include "modes/select_character_view.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "modes/team_select_sub_view.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "roster/sound.h"
#include "shell/battle_data.h"
#include "shell/challenge_holder.h"
#include "shell/globals.h"
#include "shell/pointer.h"
#include "shell/rooms.h"
#include "shell/texts.h"

namespace modes {

namespace bt = shell::BattleType;

// Maps a grid position to a fighter id: row r, column c is entry c + 7 * r, so row 6, column 6 is
// entry 48 and holds fighter 100. Positions and ids differ from there on and must not be mixed.
// The list has to keep exactly 128 entries: a shorter one would still compile, its tail filled
// with zeros that show fighter 0 again.
const std::array<int, ViewSelectPlayers::kGridSize> ViewSelectPlayers::kGridOrder{
    0,   1,   2,   3,   4,   5,   6,     //
    7,   8,   9,   10,  11,  12,  13,    //
    14,  15,  16,  17,  18,  19,  20,    //
    21,  22,  23,  24,  25,  26,  27,    //
    28,  29,  30,  31,  32,  33,  34,    //
    35,  36,  37,  38,  39,  40,  41,    //
    42,  43,  44,  45,  46,  47,  100,   //
    101, 104, 48,  49,  50,  51,  52,    //
    53,  54,  55,  56,  57,  58,  59,    //
    60,  61,  93,  103, 105, 62,  63,    //
    64,  114, 109, 110, 127, 128, 108,   //
    122, 94,  123, 126, 129, 119, 115,   //
    116, 65,  124, 117, 118, 121, 120,   //
    125, 111, 97,  95,  96,  98,  87,    //
    88,  84,  85,  86,  89,  90,  91,    //
    83,  75,  76,  77,  78,  112, 79,    //
    80,  81,  82,  106, 107, 67,  68,    //
    66,  92,  70,  72,  71,  73,  74,    //
    102, 69,
};

namespace {

platform::Audio& audio() { return platform::engine().audio(); }

void stopSound(const char* name) { audio().stop(audio().sound(name)); }

// The edges do not count as inside, so a point exactly on a border misses the button.
bool inside(const ViewSelectPlayers::Rect& r, double x, double y) {
  return r.left < x && x < r.right && r.top < y && y < r.bottom;
}

}  // namespace

// The id is the index into the global roster table, and the result points into that table. An id
// out of range, including the -1 of `highlightedFighter`, gives nullptr, so callers test the
// pointer instead of the id.
const roster::CharacterRecord* ViewSelectPlayers::record(int fighter) {
  const auto& table = shell::global().character;
  if (fighter < 0 || fighter >= static_cast<int>(table.size())) return nullptr;
  return &table[fighter];
}

int ViewSelectPlayers::highlightedFighter() const {
  const int position = highlightedPosition();
  return isValidFighterIndex(position) ? fighters[position] : -1;
}

// Row 17 has 128 - 119 = 9 entries left, clamped to 7; row 18 has 128 - 126 = 2; a row past the
// end gives 0, not a negative count.
int ViewSelectPlayers::fightersInRow(int row) const {
  return std::clamp(kGridSize - row * kColumns, 0, kColumns);
}

// An unknown id costs 0, so a refund for it leaves the points as they are.
int ViewSelectPlayers::fighterCost(int fighter) const {
  const roster::CharacterRecord* r = record(fighter);
  return r ? r->stats.valoration_point : 0;
}

// Takes a grid position, not a fighter id. The last row asks for positions 126 to 132, and those
// from 128 on get the empty sprite. Locked fighters and those without a `marco` share one
// placeholder.
int ViewSelectPlayers::getSprite(int position) const {
  if (!isValidFighterIndex(position)) return platform::spriteIndex("spr_empty");
  const roster::CharacterRecord* r = record(fighters[position]);
  if (!r || r->locked || r->marco.empty()) return platform::spriteIndex("spr_hud_characterEmpty");
  return platform::spriteIndex(r->marco);
}

int ViewSelectPlayers::getSpriteForIndex(int fighter) const {
  const roster::CharacterRecord* r = record(fighter);
  return r ? platform::spriteIndex(r->sprite_idle) : platform::spriteIndex("spr_empty");
}

// Has to follow each change of the highlight, because `onAlarm` wraps the preview animation at
// this count. Without a record the count is 1, which holds the animation on frame 0.
void ViewSelectPlayers::refreshMaxImageIndex() {
  const int fighter = highlightedFighter();
  max_image_index = record(fighter) ? platform::spriteFrames(getSpriteForIndex(fighter)) : 1;
}

// Wraps from row 18 to row 0. The column is corrected before the frame count is read, since that
// count depends on the highlighted fighter: going down from row 17, column 6 lands on row 18,
// column 1, which is position 127 and fighter 69.
void ViewSelectPlayers::downPage() {
  fila_actual = fila_actual >= kRows - 1 ? 0 : fila_actual + 1;
  ensureValidSelection();
  reloadImages();
  refreshMaxImageIndex();
  roster::sound_play(kSelectSound);
}

void ViewSelectPlayers::upPage() {
  fila_actual = fila_actual <= 0 ? kRows - 1 : fila_actual - 1;
  ensureValidSelection();
  reloadImages();
  refreshMaxImageIndex();
  roster::sound_play(kSelectSound);
}

// Wraps at the full width of seven first and only then fits the column to the row. In the last
// row, moving left from column 0 gives -1, then 6, then 1. The row stays the same, so the card
// sprites need no reload.
void ViewSelectPlayers::goToColumn(int column) {
  columna_actual = column < 0 ? kColumns - 1 : column >= kColumns ? 0 : column;
  ensureValidSelection();
  refreshMaxImageIndex();
}

// A tap on an empty slot of the short last row is ignored. Resetting the alpha makes the new
// preview fade in, as `onStep` adds 0.1 a step and so needs about ten steps.
void ViewSelectPlayers::tapIndex(int column) {
  if (column < 0 || column >= fightersInRow(fila_actual)) return;
  columna_actual = column;
  alpha_for_character = 0;
  refreshMaxImageIndex();
  roster::sound_play(kSelectSound);
}

// Caches the sprites of the seven visible cards; it must run again whenever `fila_actual` changes.
void ViewSelectPlayers::reloadImages() {
  for (int j = 0; j < kColumns; ++j) sprite_slot[j] = getSprite(j + kColumns * fila_actual);
}

// The row is clamped first because the column's upper limit depends on how many fighters that row
// holds.
void ViewSelectPlayers::ensureValidSelection() {
  fila_actual = std::clamp(fila_actual, 0, kRows - 1);
  columna_actual = std::clamp(columna_actual, 0, std::max(0, fightersInRow(fila_actual) - 1));
}

// `actual_points` is a copy of the current side's spent points, so it has to be refreshed after a
// pick, a removal or a change of side.
void ViewSelectPlayers::updateActualPoints() {
  actual_points = pointsMode() ? points_used_by_team[actual_team_select] : 0;
}

// Both sides get the same `max_points` but spend separately. With a budget of 25 and 20 spent, 5
// remain; the result never drops below 0.
int ViewSelectPlayers::getRemainingPoints() const {
  if (!pointsMode()) return 0;
  return std::max(0, max_points - points_used_by_team[actual_team_select]);
}

// Refuses a locked or unknown fighter, one dearer than the points left, and any pick once the side
// is full. With 5 points left a cost of 5 passes and 6 does not. Nothing stops the same fighter
// from being picked twice. The list and the spent points change together, and `removeLastSelected`
// relies on that when it refunds.
void ViewSelectPlayers::addPlayer() {
  const int fighter = highlightedFighter();
  const roster::CharacterRecord* r = record(fighter);
  if (!r || r->locked) return;
  const int cost = pointsMode() ? r->stats.valoration_point : 0;
  if (pointsMode() && cost > getRemainingPoints()) return;
  std::vector<int>& list = player_selected_list[actual_team_select];
  if (static_cast<int>(list.size()) >= max_player_select) return;
  list.push_back(fighter);
  if (pointsMode()) points_used_by_team[actual_team_select] += cost;
  updateActualPoints();
  roster::sound_play(kSelectSound);
  showTeamSelectView(*this, actual_team_select, max_player_select);
}

// Undoes the latest pick only. The refund reads the fighter's cost from the roster again, so that
// cost must not change while the screen is open.
void ViewSelectPlayers::removeLastSelected() {
  std::vector<int>& list = player_selected_list[actual_team_select];
  if (list.empty()) return;
  const int fighter = list.back();
  list.pop_back();
  if (pointsMode()) {
    int& used = points_used_by_team[actual_team_select];
    used = std::max(0, used - fighterCost(fighter));
  }
  updateActualPoints();
}

void ViewSelectPlayers::gotoNextView(const std::string& room) {
  stopSound(kMusic);
  platform::engine().gotoRoom(room);
}

// Runs once per side. For side 0 it switches to side 1 before `decideNextView`, so a duel simply
// carries on with the opponents' empty list and their own points. For side 1 it goes to the
// background selector.
void ViewSelectPlayers::finalizeTeamSelection() {
  shell::Globals& g = shell::global();
  if (actual_team_select == 0) {
    g.team[0] = player_selected_list[0];
    actual_team_select = 1;
    updateActualPoints();
    decideNextView();
    return;
  }
  g.team[1] = player_selected_list[1];
  roster::sound_play(kSelectSound);
  gotoNextView(shell::rooms::kBackgroundSelector);
}

// Needs at least one fighter in side 0's list, since the tournaments call `front()`, which is
// undefined on an empty vector. Both window callbacks ensure this before they finalize.
void ViewSelectPlayers::decideNextView() {
  shell::Globals& g = shell::global();
  const std::vector<int>& team = player_selected_list[0];
  switch (g.battle_type) {
    case bt::MARTIAL_TOURNAMENT:
      // The tournament screens made the record; a fresh one keeps the pick should it be gone.
      if (!g.tournament_data) g.tournament_data.emplace();
      g.tournament_data->selected_player = team.front();
      roster::sound_play(kSelectSound);
      return gotoNextView(shell::rooms::kTournamentGeneralView);
    case bt::NEXOL_TOURNAMENT:
      if (!g.nexol_tournament_data) g.nexol_tournament_data.emplace();
      g.nexol_tournament_data->player_character = team.front();
      roster::sound_play(kSelectSound);
      return gotoNextView(shell::rooms::kNexolTournamentView);
    case bt::CHALLENGE: {
      shell::ChallengeHolder* control = shell::controlGame();
      // -1 stands for no controller or no mode set.
      const int mode = control && control->challenge_mode ? *control->challenge_mode : -1;
      // The missions keep no team record here; `finalizeTeamSelection` has already put the team in
      // `team[0]`.
      if (mode == shell::ChallengeMode::MISSION_1000) return gotoNextView(shell::rooms::kBattle);
      shell::SelvuChallengeData* tower = nullptr;
      // `get_if` gives nullptr when the challenge data holds another kind of challenge, so that
      // case ends in the fallback below as well.
      if (mode == shell::ChallengeMode::TOWER && control->challenge_data)
        tower = std::get_if<shell::SelvuChallengeData>(&*control->challenge_data);
      if (!tower) {
        // No running challenge to hand the team to: back to the challenge menu.
        platform::debugLog("Fighter selection: no running challenge");
        return gotoNextView(shell::rooms::kChallenge);
      }
      tower->players = team;
      return gotoNextView(shell::rooms::kChallengeSelvuMenu);
    }
    case bt::SURVIVAL:
      if (!g.survival_data) g.survival_data.emplace();
      g.survival_data->players = team;
      g.survival_pending_wave_view = true;
      return gotoNextView(shell::rooms::kSurvival);
    default:
      // The duels: the opponents are picked next, under the same rules.
      return;
  }
}

// Closing the window moves on only when the side is full. With a limit of 3 and two picks the
// player returns to the grid to choose another.
void ViewSelectPlayers::onTeamSubViewClosed() {
  if (static_cast<int>(player_selected_list[actual_team_select].size()) >= max_player_select)
    finalizeTeamSelection();
  step_disabled = false;
}

// Finishing accepts a smaller team: two picks out of 3 are handed over as they are. An empty list
// keeps the player on the grid.
void ViewSelectPlayers::onTeamSubViewFinished() {
  if (!player_selected_list[actual_team_select].empty()) finalizeTeamSelection();
  step_disabled = false;
}

void ViewSelectPlayers::openCurrentTeamView() {
  if (!pointsMode()) return;
  showTeamSelectView(*this, actual_team_select, max_player_select);
}

// Outside points mode this is false wherever the pointer is, so `stepInput` goes on to test the
// other buttons.
bool ViewSelectPlayers::isMouseOverViewTeamButton(double x, double y) const {
  return pointsMode() && inside(kViewTeamButton, x, y);
}

bool ViewSelectPlayers::isMouseOverDifficultyButton(double x, double y) const {
  return show_difficulty_selector && inside(kDifficultyButton, x, y);
}

// Goes 0, 1, 2 and back to 0. The choice is written to `battle_data` at once, so leaving the
// screen needs no extra save.
void ViewSelectPlayers::cycleDifficultySetting() {
  if (!show_difficulty_selector) return;
  difficulty_index = (difficulty_index + 1) % 3;
  shell::global().battle_data.dificult = difficulty_index;
  roster::sound_play(kSelectSound);
}

std::string ViewSelectPlayers::getDifficultyLabel() const {
  return difficulty_labels[std::clamp(difficulty_index, 0, 2)];
}

bool ViewSelectPlayers::verifyMouseTap(double x1, double y1, double x2, double y2) const {
  return shell::verifyMouseTap(x1, y1, x2, y2);
}

// The selection mode has to be settled before `updateActualPoints`, which reports 0 outside points
// mode.
void ViewSelectPlayers::onCreate() {
  shell::Globals& g = shell::global();
  stopSound("snd_main_menu");
  // Stopped before it is started, so a copy still playing does not overlap the new one.
  stopSound(kMusic);
  roster::sound_play(kMusic);

  const shell::BattleData& rules = g.battle_data;
  int limit = rules.max_player_to_select;
  if (g.battle_type == bt::MARTIAL_TOURNAMENT) limit = g.tournament_data ? g.tournament_data->max_players_select : 1;
  if (g.battle_type == bt::NEXOL_TOURNAMENT) limit = 1;
  // Below one no side could ever be finished; above five it would not fit in `team`.
  max_player_select = std::clamp(limit, 1, kMaxTeam);
  // Only the duel menu and the thousand missions set the points rule; the tower and the
  // tournaments would otherwise inherit a budget left over from an earlier duel.
  const shell::ChallengeHolder* control = shell::controlGame();
  const bool tower = g.battle_type == bt::CHALLENGE && control && control->challenge_mode == shell::ChallengeMode::TOWER;
  const bool sets_no_points = tower || g.battle_type == bt::MARTIAL_TOURNAMENT || g.battle_type == bt::NEXOL_TOURNAMENT;
  actual_selection_mode = !sets_no_points && rules.selection_mode == SelectionMode::BY_POINTS
                              ? SelectionMode::BY_POINTS
                              : SelectionMode::NORMAL;
  max_points = rules.max_points;
  // A points duel without a positive budget would refuse every fighter that costs anything.
  if (pointsMode() && max_points <= 0) max_points = kDefaultBudget;
  difficulty_index = std::clamp(rules.dificult, 0, 2);
  // Writes the clamped value back so the stored difficulty and the label shown agree.
  g.battle_data.dificult = difficulty_index;

  // Training has an opponents' team but no difficulty button.
  show_second_team = g.battle_type == bt::VS_CPU || g.battle_type == bt::BY_POINTS || g.battle_type == bt::TRAINING;
  show_difficulty_selector = g.battle_type == bt::VS_CPU || g.battle_type == bt::BY_POINTS;
  difficulty_labels = {shell::get_text(24), shell::get_text(25), shell::get_text(26)};

  reloadImages();
  updateActualPoints();
  refreshMaxImageIndex();
  // Starts the preview animation; `onAlarm` sets the alarm again each time it fires.
  alarm[0] = kPreviewFrameSteps;
}

void ViewSelectPlayers::onAlarm(int index) {
  if (index != 0) return;
  // The modulo also brings an old index back into range after the highlight changes: index 7 with
  // a new count of 4 becomes 0. `max` prevents a modulo by zero.
  actual_image_index = (actual_image_index + 1) % std::max(1, max_image_index);
  alarm[0] = kPreviewFrameSteps;
}

void ViewSelectPlayers::onDestroy() {
  stopSound(kMusic);
  audio().stopAll();
}

// Each stat is divided by the value that fills its bar, so 500 hp aims at 0.5, and anything above
// the maximum stays at 1. A step covers 15% of the gap: from 0 toward 0.5 the bar shows 0.075,
// then 0.13875. Without a record the bars stay where they are.
void ViewSelectPlayers::updateStatBars() {
  const roster::CharacterRecord* r = record(highlightedFighter());
  if (!r) return;
  const roster::CharacterStats& s = r->stats;
  const std::array<double, 5> targets{s.hp / 1000.0, s.attack / 15.0, s.defense / 20.0, s.speed / 10.0,
                                      s.valoration_point / 100.0};
  for (size_t i = 0; i < targets.size(); ++i) {
    const double target = std::clamp(targets[i], 0.0, 1.0);
    double& shown = stat_bar_display[i];
    shown += (target - shown) * kStatEase;
    // The easing alone only creeps toward the target; the snap ends it.
    if (std::abs(shown - target) < kStatSnap) shown = target;
  }
}

void ViewSelectPlayers::onStep() {
  const platform::Input& in = platform::engine().input();
  if (in.wheelUp()) ++shell::global().variableDebugg;
  if (in.wheelDown()) --shell::global().variableDebugg;
  updateStatBars();
  // The bars above keep gliding while the picks window is open; the fade and the input wait.
  if (step_disabled) return;
  alpha_for_character = std::min(1.0, alpha_for_character + 0.1);
  stepInput();
}

void ViewSelectPlayers::stepInput() {
  const platform::Input& in = platform::engine().input();
  // Each key acts on its own, but once a pick has opened the window the rest of the frame's
  // input belongs to it: a second pick in the same frame would open a second window.
  if (in.keyPressed(platform::vk::down)) downPage();
  if (in.keyPressed(platform::vk::up)) upPage();
  if (in.keyPressed(platform::vk::enter)) addPlayer();
  if (step_disabled) return;
  if (in.keyPressed(platform::vk::left)) {
    roster::sound_play(kSelectSound);
    goToColumn(columna_actual - 1);
  }
  if (in.keyPressed(platform::vk::right)) {
    roster::sound_play(kSelectSound);
    goToColumn(columna_actual + 1);
  }
  if (!shell::pointerLeftPressed()) return;

  for (int j = 0; j < kColumns; ++j) {
    const Rect slot = cardSlot(j);
    if (verifyMouseTap(slot.left, slot.top, slot.right, slot.bottom)) {
      tapIndex(j);
      break;
    }
  }
  const double x = shell::getXMouse(), y = shell::getYMouse();
  // One press triggers at most one button, because the tests form a single chain.
  if (isMouseOverDifficultyButton(x, y)) {
    cycleDifficultySetting();
  } else if (isMouseOverViewTeamButton(x, y)) {
    openCurrentTeamView();
  } else if (verifyMouseTap(kPickButton.left, kPickButton.top, kPickButton.right, kPickButton.bottom)) {
    addPlayer();
  } else if (verifyMouseTap(kUpArrow.left, kUpArrow.top, kUpArrow.right, kUpArrow.bottom)) {
    upPage();
  } else if (verifyMouseTap(kDownArrow.left, kDownArrow.top, kDownArrow.right, kDownArrow.bottom)) {
    downPage();
  } else if (verifyMouseTap(kBack.left, kBack.top, kBack.right, kBack.bottom)) {
    goBack();
  }
}

// Only survival has its own screen to return to; every other mode goes back to the main menu.
void ViewSelectPlayers::goBack() {
  roster::sound_play("snd_hud_close");
  gotoNextView(shell::global().battle_type == bt::SURVIVAL ? shell::rooms::kSurvival : shell::rooms::kMainMenu);
}

}  // namespace modes
