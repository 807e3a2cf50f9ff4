/*
 * Registers the selection room with its objects and reports the stored picks as JSON for the state
 * dump.
 */
#include "modes/selection_rooms.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "modes/select_character_view.h"
#include "modes/team_select_sub_view.h"
#include "platform/engine.h"
#include "shell/challenge_holder.h"
#include "shell/globals.h"
#include "shell/rooms.h"

namespace modes {

// The room places only the selection screen; the picks window is registered as an object type but
// is not among the room's instances.
void setupSelectionRooms(platform::Engine& engine) {
  engine.objects().add<ViewSelectPlayers>();
  engine.objects().add<TeamSelectSubView>();
  engine.rooms().add({.name = shell::rooms::kSelectCharacter, .instances = {{"ViewSelectPlayers", 0, 0, 0}}});
  engine.addStateSection("selection", selectionStateJson);
}

// A mode without a record gives null, which differs from an empty list. `ordered_json` keeps the
// keys in the order written here.
std::string selectionStateJson() {
  using Json = nlohmann::ordered_json;
  const shell::Globals& g = shell::global();
  Json j = Json::object();
  j["nexol_player_character"] =
      g.nexol_tournament_data ? Json(g.nexol_tournament_data->player_character) : Json(nullptr);
  j["survival_players"] = g.survival_data ? Json(g.survival_data->players) : Json(nullptr);
  j["survival_pending_wave_view"] = g.survival_pending_wave_view;
  const shell::ChallengeHolder* control = shell::controlGame();
  const shell::SelvuChallengeData* tower = nullptr;
  if (control && control->challenge_data) tower = std::get_if<shell::SelvuChallengeData>(&*control->challenge_data);
  j["tower_players"] = tower ? Json(tower->players) : Json(nullptr);
  // With `replace`, invalid UTF-8 is substituted instead of making `dump` throw.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace modes
