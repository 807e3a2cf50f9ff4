/*
 * Sets up the game's global data when the controller is first created and keeps that one
 * controller across rooms. Later events reset the teams at game start, settle an owed save at each
 * room start and let the wheel or numpad change a debug counter.
 */
#include "front/control_game.h"

#include "modes/saga_data.h"
#include "platform/engine.h"
#include "shell/capsule_record.h"
#include "shell/character_table.h"
#include "shell/globals.h"
#include "shell/save_data.h"

namespace front {

using namespace shell;

namespace {
constexpr int kNumpad7 = 103, kNumpad8 = 104;
constexpr int kTeamSlots = 5;
}  // namespace

// Gives nullptr when no engine is current, so callers must check the result.
obj_control_game* controlGame() {
  platform::Engine* e = platform::Engine::current();
  return e ? e->world().first<obj_control_game>() : nullptr;
}

void obj_control_game::onCreate() {
  // Re-entering the first room places the controller again; the first one stays the only one.
  if (world().count<obj_control_game>() > 1) {
    // Leaves before any global is touched; going on would wipe the profile, capsules and battle
    // data of the running game.
    destroy();
    return;
  }
  persistent = true;
  Globals& g = global();
  shell::cargarDatosDeLuchadores();
  modes::createSagaData();
  g.capsules = shell::createCapsuleData();
  g.profile = createProfile("", 0);
  g.DEBUG_MODE = true;
  g.show_battle_dialogues = true;
  g.variableDebugg = 0;
  depth = kDepth;
  g.principal_menu_index = 0;
  g.battle_type = 0;
  g.ostrivan_balls.assign(7, 0);
  g.battle_data = shell::BattleData{};
  g.history_data_selection = shell::HistorySelection{};
}

void obj_control_game::onGameStart() {
  Globals& g = global();
  // Each side gets five empty slots, dropping whatever team it held.
  for (auto& side : g.team) side.assign(kTeamSlots, shell::kNoFighter);
  g.variableDebugg = 0;
}

void obj_control_game::onStep() {
  const platform::Input& input = platform::engine().input();
  if (input.wheelUp()) ++global().variableDebugg;
  if (input.wheelDown()) --global().variableDebugg;
}

// After the room's screens were created: they have paid what they pay on entry.
void obj_control_game::onRoomStart() { settleOwedSave(); }

// Numpad 8 counts up and numpad 7 down, like the wheel in onStep, with no limit either way.
void obj_control_game::onKeyPressed(int vk) {
  if (vk == kNumpad8) ++global().variableDebugg;
  if (vk == kNumpad7) --global().variableDebugg;
}

}  // namespace front
