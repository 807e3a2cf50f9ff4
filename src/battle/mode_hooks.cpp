/*
 * Stores one set of callbacks per battle type in a table among the engine's services, so the
 * setter and the lookup share state through the current engine.
 */
#include "battle/mode_hooks.h"

#include <array>
#include <tuple>

#include "platform/engine.h"
#include "shell/battle_data.h"

namespace battle {
namespace {

// The engine's hooks, a battle type each.
struct ModeHookTable {
  std::array<ModeHooks, shell::BattleType::NEXOL_TOURNAMENT + 1> hooks;
};
const ModeHooks kNone{};

bool known(int battle_type) {
  return battle_type >= 0 && battle_type < static_cast<int>(std::tuple_size_v<decltype(ModeHookTable::hooks)>);
}

}  // namespace

void setModeHooks(int battle_type, ModeHooks h) {
  if (known(battle_type)) platform::engine().services().get<ModeHookTable>().hooks[battle_type] = h;
}

const ModeHooks& modeHooks(int battle_type) {
  platform::Engine* engine = platform::Engine::current();
  const ModeHookTable* table = engine ? engine->services().find<ModeHookTable>() : nullptr;
  // No engine, no table or an out-of-range type all yield the shared empty set, whose pointers are
  // null and must be tested before a call.
  return table && known(battle_type) ? table->hooks[battle_type] : kNone;
}

}  // namespace battle
