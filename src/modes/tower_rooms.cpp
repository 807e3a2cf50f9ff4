/*
 * Registers the tower's two screens with one room each, and a state section whose text is built on
 * request from the running tower. Building it only reads the tower.
 */
#include "modes/tower_rooms.h"

#include <nlohmann/json.hpp>

#include "modes/selvu_tower.h"
#include "modes/selvu_tower_option_view.h"
#include "modes/selvu_tower_view.h"
#include "platform/engine.h"
#include "shell/rooms.h"

namespace modes {

void setupTowerRooms(platform::Engine& engine) {
  engine.objects().add<SelvuTowerOptionView>();
  engine.objects().add<SelvuTowerView>();
  engine.rooms().add({.name = shell::rooms::kChallengeSelvu, .instances = {{"SelvuTowerOptionView", 0, 0, 0}}});
  engine.rooms().add({.name = shell::rooms::kChallengeSelvuMenu, .instances = {{"SelvuTowerView", 0, 0, 0}}});
  engine.addStateSection("tower", towerStateJson);
}

std::string towerStateJson() {
  using Json = nlohmann::ordered_json;
  const shell::SelvuChallengeData* tower = runningTower();
  // Returns the JSON literal null as text, so the section stays valid JSON when no tower runs.
  if (!tower) return "null";
  // The ordered type keeps the keys as written here; the default one would sort them by name.
  Json j = {{"players", tower->players},
            {"enemies", tower->enemies},
            {"dificult", tower->dificult},
            {"player_in_team", tower->player_in_team},
            {"max_rounds", tower->max_rounds},
            {"enemies_per_round", tower->enemies_per_round},
            {"next_round", tower->next_round},
            {"actual_result", tower->actual_result}};
  return j.dump();
}

}  // namespace modes
