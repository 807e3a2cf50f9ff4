#pragma once
// What the next battle will read (`battle_data`, `team`, `battle_type`, `background_selected`) as
// JSON text, for --dump-state.
#include <string>

namespace battle {

std::string battleStateJson();

}  // namespace battle
