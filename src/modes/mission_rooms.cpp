/*
 * Makes the thousand missions reachable and observable. The setup registers the view type, places
 * one instance of it in the challenge room, and hands the engine a callback for the "missions"
 * state section. That callback reads the shared globals and the running challenge afresh on each
 * call and changes none of them, so it reports the state at the time of the dump, not at setup.
 */
#include "modes/mission_rooms.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "modes/mision1000_data.h"
#include "modes/mision1000_view.h"
#include "platform/engine.h"
#include "shell/challenge_holder.h"
#include "shell/globals.h"
#include "shell/rooms.h"

namespace modes {

void setupMissionRooms(platform::Engine& engine) {
  engine.objects().add<Mision1000View>();
  // The room refers to the view by text, which the compiler can't check, so renaming the class
  // means changing this string too.
  engine.rooms().add({.name = shell::rooms::kChallengeMision1000, .instances = {{"Mision1000View", 0, 0, 0}}});
  // The function itself is passed, not its result, so the JSON is built only when the section is
  // asked for.
  engine.addStateSection("missions", missionsStateJson);
}

// Missing values are written as null instead of dropping their key, so a reader finds the same
// four top-level keys in each dump. ordered_json keeps them in the order they are assigned here.
std::string missionsStateJson() {
  using Json = nlohmann::ordered_json;
  const shell::Globals& g = shell::global();
  Json j = Json::object();
  // The test is for presence, not for the value: index 0, the first entry, comes out as 0 and not
  // as null.
  j["current_missions100_index"] = g.current_missions100_index ? Json(*g.current_missions100_index) : Json(nullptr);
  j["battle_result"] = g.battle_result ? Json{{"time_left", g.battle_result->time_left},
                                              {"result_battle", g.battle_result->result_battle}}
                                       : Json(nullptr);
  const shell::ChallengeHolder* control = shell::controlGame();
  const std::shared_ptr<shell::Mission1000Record>* mission = nullptr;
  // get_if yields null when the challenge data holds another kind of challenge. A match can still
  // hold an empty shared_ptr, which is why both the pointer and what it points to are tested below
  // before the title is read.
  if (control && control->challenge_data)
    mission = std::get_if<std::shared_ptr<shell::Mission1000Record>>(&*control->challenge_data);
  j["running"] = mission && *mission ? Json{{"titulo", (*mission)->titulo},
                                            {"selected_stage", (*mission)->selected_stage
                                                                   ? Json(*(*mission)->selected_stage)
                                                                   : Json(nullptr)}}
                                     : Json(nullptr);
  Json entries = Json::array();
  const size_t shown = mision1000Data().size() + 1;
  // Two limits apply: the listed entries plus one, and the length of the saved list. With 3
  // entries and 1000 saved states 4 are written; with only 2 saved states the loop stops at 2.
  for (size_t i = 0; i < shown && i < g.missions100.size(); ++i)
    entries.push_back({{"unlocked", g.missions100[i].unlocked}, {"rating", g.missions100[i].rating}});
  j["missions100"] = entries;
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace modes
