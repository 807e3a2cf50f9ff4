/*
 * Brings the global state to its start-up values and keeps one controller alive across rooms.
 * __init_global sets the drawing colour and settings, onCreate builds the tables and defaults, and
 * onGameStart sizes the two teams. Later events settle an owed save at each room start and move a
 * debug counter by wheel or numpad. The create methods hold the running challenge, with the tower
 * also passing its rules to battle_data.
 */
#include "shell/control_game.h"

#include <algorithm>

#include "shell/capsule_record.h"
#include "modes/saga_data.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "shell/character_table.h"
#include "shell/globals.h"
#include "shell/save_data.h"

namespace shell {
namespace {
constexpr int kNumpad7 = 103, kNumpad8 = 104;
constexpr int kTeamSlots = 5;
}  // namespace

// Needs a live GlobalsScope, since global() aborts without one; an engine is optional, and without
// it only the colour is skipped.
void __init_global() {
  // Layers drawing at one common depth needs nothing here: the engine has a single room layer.
  if (platform::Engine::current()) platform::drawSetColour(platform::c_black);
  global().mobile_device_config = createMobileDeviceConfig();
  global().preferences = createPreferences();
}

obj_control_game* controlGame() {
  platform::Engine* e = platform::Engine::current();
  return e ? e->world().first<obj_control_game>() : nullptr;
}

void obj_control_game::onCreate() {
  // Re-entering the first room places the controller again; the first one stays the only one.
  if (world().count<obj_control_game>() > 1) {
    // Leaving before the assignments below matters: a second controller would otherwise reset the
    // running game's fighters, capsules, profile and battle settings.
    destroy();
    return;
  }
  // Keeps the controller, and the challenge it holds, through room changes.
  persistent = true;
  Globals& g = global();
  // The fighter, saga and capsule tables start without any purchases; those are applied by a later
  // load or save.
  roster::cargarDatosDeLuchadores();
  modes::createSagaData();
  g.capsules = shell::createCapsuleData();
  g.profile = createProfile("", 0);
  g.DEBUG_MODE = true;
  g.show_battle_dialogues = true;
  g.variableDebugg = 0;
  depth = kDepth;
  g.principal_menu_index = 0;
  g.battle_type = 0;
  // Seven zeros: none collected yet.
  g.ostrivan_balls.assign(7, 0);
  g.battle_data = battle::BattleData{};
  g.history_data_selection = modes::HistorySelection{};
}

void obj_control_game::onGameStart() {
  Globals& g = global();
  // onCreate does not touch the teams, so until this event both sides are empty lists and have no
  // slots to index.
  for (auto& side : g.team) side.assign(kTeamSlots, battle::kNoFighter);
  g.variableDebugg = 0;
}

void obj_control_game::onStep() {
  const platform::Input& input = platform::engine().input();
  if (input.wheelUp()) ++global().variableDebugg;
  if (input.wheelDown()) --global().variableDebugg;
}

// After the room's screens were created: they have paid what they pay on entry.
void obj_control_game::onRoomStart() { settleOwedSave(); }

void obj_control_game::onKeyPressed(int vk) {
  if (vk == kNumpad8) ++global().variableDebugg;
  if (vk == kNumpad7) --global().variableDebugg;
}

void obj_control_game::createSelvuChallengeData(const std::vector<int>& fighters, int mode, int difficulty) {
  const int per_side = std::clamp(mode + 1, 1, 3);
  // Difficulties below 0 count as 0 and those above 2 as 2. Mode 2 at difficulty 2 makes 10 rounds
  // of 3, which takes 30 ids to fill.
  const int rounds = difficulty <= 0 ? 5 : difficulty == 1 ? 7 : 10;
  modes::SelvuChallengeData data;
  size_t next = 0;
  for (int r = 0; r < rounds; ++r) {
    std::vector<int> round;
    // The position in the id list carries over between rounds, so no entry is dealt twice; a short
    // list leaves the last rounds partly or wholly empty.
    for (int k = 0; k < per_side && next < fighters.size(); ++k) round.push_back(fighters[next++]);
    data.enemies.push_back(std::move(round));
  }
  data.dificult = difficulty;
  data.player_in_team = per_side;
  data.enemies_per_round = per_side;
  data.max_rounds = rounds;
  challenge_mode = modes::ChallengeMode::TOWER;
  challenge_data = std::move(data);
  // battle_data keeps its own copy of these two values, so changing challenge_data later does not
  // change them.
  global().battle_data.dificult = difficulty;
  global().battle_data.max_player_to_select = per_side;
}

void obj_control_game::createMision1000ChallengeData(std::shared_ptr<modes::Mission1000Record> record) {
  challenge_mode = modes::ChallengeMode::MISSION_1000;
  // The pointer is shared with the screen, so edits to the record show on both sides; battle_data
  // is left as it was.
  challenge_data = std::move(record);
}

std::string obj_control_game::missionRatingToString(int rating) const {
  switch (rating) {
    case 1: return "D";
    case 2: return "C";
    case 3: return "B";
    case 4: return "A";
    case 5: return "Z";
    default: return "-";
  }
}

}  // namespace shell
