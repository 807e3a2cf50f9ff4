/*
 * Runs the mission screen: each step goes to the list or to the details panel, as show_details
 * decides, and a start writes the battle setup into the shared globals before moving to the
 * fighter selection. Titles and teams come from the records built in onCreate, while unlocks and
 * ratings come from the saved list under the same index, so both must keep the same order. The
 * list and the panel share selected_index, and paging simply moves it by a page of rows.
 */
#include "modes/mision1000_view.h"

#include <algorithm>
#include <cstdio>

#include "modes/mision1000_data.h"
#include "modes/select_character_view.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/battle_data.h"
#include "shell/challenge_data.h"
#include "shell/challenge_holder.h"
#include "shell/globals.h"
#include "shell/pointer.h"
#include "shell/rooms.h"

namespace modes {
namespace {

namespace vk = platform::vk;

// Null when the save has no entry at this index. isUnlocked and ratingOf then report locked and 0,
// so a saved list shorter than the mission table is handled.
const shell::Missions100Entry* savedEntry(int i) {
  const auto& list = shell::global().missions100;
  return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

bool pressedOn(const Mision1000View::Rect& r) { return r.containsInclusive(shell::getXMouse(), shell::getYMouse()); }

// The rules a mission fixes beyond its team rules. Left alone they would carry the last mode's
// clock, hazard and start position into the mission, and the clock is what rates it.
void writeMissionBattleRules(shell::BattleData& b, const shell::Mission1000Record& entry) {
  b.dificult = missionDifficulty(entry.dificultad);
  b.max_time = Mision1000View::kMissionClock;
  b.env_item = -1;
  b.initial_position = 0;
  b.play_mode = 0;
}

}  // namespace

std::string missionNumberText(int index) {
  char text[16];
  // Indices start at 0 but are shown from 1, padded to four digits: 0 becomes "0001" and 999
  // becomes "1000".
  std::snprintf(text, sizeof text, "%04d", index + 1);
  return text;
}

std::string missionPageText(int page, int count) {
  char text[32];
  std::snprintf(text, sizeof text, "%3d / %3d", page, count);
  return text;
}

std::string missionRulesText(const shell::Mission1000Record& entry) {
  // A non-zero max_puntos is what marks a points mission here and in startMission100; the player
  // limit is then left out of the text.
  if (entry.max_puntos != 0) return "Por puntos  max " + std::to_string(entry.max_puntos) + " pts";
  return "Equipo  " + std::to_string(std::max(1, entry.max_jugadores)) + " luchadores";
}

std::string missionMaxScoreText(const shell::Mission1000Record& entry) {
  return entry.max_puntos != 0 ? std::to_string(entry.max_puntos) : "--";
}

// Colours carry red in the lowest byte, then green, then blue: 56575 is 220 * 256 + 255, so red
// 255, green 220 and blue 0.
uint32_t missionRatingColour(int rating) {
  switch (rating) {
    case 1: return 6579400;   // red
    case 2: return 5294335;   // orange
    case 3: return 6618980;   // green
    case 4: return 16762980;  // light blue
    case 5: return 56575;     // gold
    default: return platform::c_white;
  }
}

// Rounds up, so 23 missions at 10 a page would need (23 + 9) / 10 = 3 pages. An empty list still
// counts as one page.
int Mision1000View::pageCount() const { return std::max(1, (shownCount() + kRowsPerPage - 1) / kRowsPerPage); }

bool Mision1000View::isUnlocked(int i) const {
  const shell::Missions100Entry* e = savedEntry(i);
  return e && e->unlocked;
}

int Mision1000View::ratingOf(int i) const {
  const shell::Missions100Entry* e = savedEntry(i);
  return e ? shell::missionRatingOf(*e) : 0;
}

int Mision1000View::countCompletedMissions() const {
  int done = 0;
  for (int i = 0; i < shownCount(); ++i) done += ratingOf(i) != 0;
  return done;
}

int Mision1000View::getEnemyCardSprite(std::optional<int> id) const {
  const auto& table = shell::global().character;
  // An empty slot, an id outside the character table and a card name without a sprite all end in
  // the same empty card, so callers need no check of their own.
  if (!id || *id < 0 || *id >= static_cast<int>(table.size())) return platform::spriteIndex("spr_hud_characterEmpty");
  const std::string& card = table[static_cast<size_t>(*id)].marco;
  return platform::spriteExists(card) ? platform::spriteIndex(card) : platform::spriteIndex("spr_hud_characterEmpty");
}

int Mision1000View::activePlayerSlots(const shell::Mission1000Record& entry) {
  // A points mission opens every slot. Otherwise the player limit is held between 1 and kSlots, so
  // a limit of 0 still opens one.
  return std::clamp(entry.max_puntos != 0 ? kSlots : entry.max_jugadores, 1, kSlots);
}

void Mision1000View::startMission100(int i) {
  if (i < 0 || i >= shownCount()) return;
  const std::shared_ptr<shell::Mission1000Record>& entry = missions[static_cast<size_t>(i)];
  shell::Globals& g = shell::global();
  g.team[1] = entry->enemigos;
  g.battle_type = shell::BattleType::CHALLENGE;
  g.background_selected = kMissionStage;
  shell::BattleData& b = g.battle_data;
  // Both branches write all three selection fields, so no point budget or team size from an
  // earlier mode survives.
  if (entry->max_puntos != 0) {
    b.selection_mode = SelectionMode::BY_POINTS;
    b.max_points = entry->max_puntos;
    b.max_player_to_select = kSlots;
  } else {
    b.selection_mode = SelectionMode::NORMAL;
    b.max_player_to_select = std::max(1, entry->max_jugadores);
    b.max_points = 0;
  }
  writeMissionBattleRules(b, *entry);
  // applyMission1000Result finds the entry to rate and unlock through this index, so it has to be
  // set before the battle.
  g.current_missions100_index = i;
  if (shell::ChallengeHolder* control = shell::controlGame()) control->createMision1000ChallengeData(entry);
  entry->selected_stage = kMissionStage;
  platform::engine().gotoRoom(shell::rooms::kSelectCharacter);
}

void Mision1000View::onCreate() {
  // The table is a temporary that lives until the loop ends, so its records can be moved out. They
  // are appended, so a second call would list each mission twice.
  for (shell::Mission1000Record& record : mision1000Data())
    missions.push_back(std::make_shared<shell::Mission1000Record>(std::move(record)));
}

void Mision1000View::onStep() {
  // The flag is read once per step, so the Enter that opens the panel cannot also start the
  // mission in the same step.
  if (show_details) {
    stepDetails();
  } else {
    stepList();
  }
}

void Mision1000View::select(int index) {
  selected_index = index;
  roster::sound_play("snd_hud_move");
}

void Mision1000View::openSelected() {
  if (!isUnlocked(selected_index)) return;
  roster::sound_play("snd_hud_acept");
  show_details = true;
}

void Mision1000View::closeDetails() {
  roster::sound_play("snd_hud_close");
  show_details = false;
}

void Mision1000View::leave() {
  roster::sound_play("snd_hud_close");
  platform::engine().gotoRoom(shell::rooms::kChallenge);
}

void Mision1000View::stepList() {
  const platform::Input& in = platform::engine().input();
  const int last = shownCount() - 1;
  if (last >= 0) {
    // Up and down wrap round: with 4 missions, up from 0 goes to 3 and down from 3 to 0. The page
    // keys stop at the ends instead.
    if (in.keyPressed(vk::up)) select(selected_index <= 0 ? last : selected_index - 1);
    if (in.keyPressed(vk::down)) select(selected_index >= last ? 0 : selected_index + 1);
    if (in.keyPressed(vk::pageup)) select(std::max(0, selected_index - kRowsPerPage));
    if (in.keyPressed(vk::pagedown)) select(std::min(last, selected_index + kRowsPerPage));
    if (in.keyPressed(vk::enter)) openSelected();
  }
  if (in.keyPressed(vk::escape)) return leave();
  // If Enter has just opened the panel, a press in the same step must not change the selection
  // beneath it.
  if (show_details || !shell::pointerLeftPressed()) return;

  if (shell::verifyMouseClick(kBack.left, kBack.top, kBack.right, kBack.bottom)) return leave();
  const int first = currentPage() * kRowsPerPage;
  const int rows = std::min(kRowsPerPage, shownCount() - first);
  for (int k = 0; k < rows; ++k) {
    if (!pressedOn(row(k))) continue;
    // A first tap selects, a second one opens.
    if (first + k == selected_index) {
      openSelected();
    } else {
      select(first + k);
    }
    return;
  }
  if (hasPreviousPage() && pressedOn(kPreviousPage)) {
    select(std::max(0, selected_index - kRowsPerPage));
  } else if (hasNextPage() && pressedOn(kNextPage)) {
    select(std::min(last, selected_index + kRowsPerPage));
  }
}

void Mision1000View::stepDetails() {
  const platform::Input& in = platform::engine().input();
  const bool unlocked = isUnlocked(selected_index);
  // Closing is tested first, so it wins over a start in the same step.
  if (in.keyPressed(vk::escape) || in.keyPressed(vk::backspace)) return closeDetails();
  const bool start = in.keyPressed(vk::enter) || (shell::pointerLeftPressed() && pressedOn(kStartButton));
  if (start && unlocked) {
    roster::sound_play("snd_hud_acept");
    return startMission100(selected_index);
  }
  if (shell::pointerLeftPressed() && pressedOn(kBackButton)) closeDetails();
}

}  // namespace modes
