#include "battle/mode_hooks.h"

#include <array>

#include "shell/battle_data.h"

namespace battle {
namespace {
std::array<ModeHooks, shell::BattleType::NEXOL_TOURNAMENT + 1> hooks;
const ModeHooks kNone{};

bool known(int battle_type) { return battle_type >= 0 && battle_type < static_cast<int>(hooks.size()); }
}  // namespace

void setModeHooks(int battle_type, ModeHooks h) {
  if (known(battle_type)) hooks[battle_type] = h;
}

const ModeHooks& modeHooks(int battle_type) { return known(battle_type) ? hooks[battle_type] : kNone; }

}  // namespace battle
