#pragma once
// JSON text of the saved state, for the save and load log lines.
#include <string>
#include <vector>

#include "shell/game_data.h"
#include "shell/profile.h"

namespace shell {

// Includes the shared `ostrivan_balls` and `mobile_device_config` of the current globals.
std::string gameDataJson(const GameData& data);
std::string profileJson(const Profile& profile);
std::string intListJson(const std::vector<int>& values);
// The language, the main menu's position, the battle type and stage and the tournament, for
// --dump-state.
std::string shellGlobalsJson();

}  // namespace shell
