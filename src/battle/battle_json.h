#pragma once
// What the next battle will read (`battle_data`, `team`, `battle_type`, `background_selected`) as
// JSON text, for --dump-state.
#include <nlohmann/json.hpp>
#include <string>

#include "shell/stat_override.h"

namespace battle {

// The stat overrides of a battle's opponents: one object for every slot, or one per slot.
nlohmann::ordered_json enemyStatsJson(const shell::EnemyStats& stats);

std::string battleStateJson();

// The running battle's controller (steps, clock, slots), or null outside a battle.
std::string battleControlStateJson();

// Every live fighter: object, side, slot, record, state, resources, position, facing and buffs.
std::string fightersStateJson();

// The battle camera's view (its centre, size and zoom) and the room's size, in room pixels; null
// when no camera lives.
std::string cameraStateJson();

}  // namespace battle
