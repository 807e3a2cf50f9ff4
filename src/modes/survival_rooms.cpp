/*
 * Adds the survival screens, their single room and the "survival" state section to the engine, and
 * writes that section as JSON from the globals. The JSON is built afresh on each call, so it shows
 * the state at the moment it is asked for.
 */
#include "modes/survival_rooms.h"

#include <nlohmann/json.hpp>

#include "modes/survival_hub_view.h"
#include "modes/survival_view.h"
#include "modes/survival_wave_view.h"
#include "platform/engine.h"
#include "shell/globals.h"
#include "shell/rooms.h"

namespace modes {

void setupSurvivalRooms(platform::Engine& engine) {
  auto& objects = engine.objects();
  objects.add<SurvivalView>();
  objects.add<SurvivalHubView>();
  objects.add<SurvivalWaveView>();
  // Only the challenge list is placed in the room. SurvivalView creates the hub and wave views
  // over itself when they are needed, which is why they are registered as objects but not listed
  // here.
  engine.rooms().add({.name = shell::rooms::kSurvival, .instances = {{"SurvivalView", 0, 0, 0}}});
  engine.addStateSection("survival", survivalStateJson);
}

std::string survivalStateJson() {
  using Json = nlohmann::ordered_json;
  const shell::Globals& g = shell::global();
  Json j = Json::object();
  j["survival_best_waves"] = g.survival_best_waves;
  j["survival_pending_wave_view"] = g.survival_pending_wave_view;
  if (g.survival_data) {
    const shell::SurvivalData& r = *g.survival_data;
    Json run = {{"challenge_id", r.challenge_id},     {"challenge_name", r.challenge_name},
                {"total_waves", r.total_waves},       {"current_wave", r.current_wave},
                {"result", r.result},                 {"boss_slot", r.boss_slot},
                {"players", r.players}};
    // null means no hit points have been carried yet, which differs from an empty list.
    run["team_hp_remaining"] = r.team_hp_remaining ? Json(*r.team_hp_remaining) : Json(nullptr);
    run["team_hp_max"] = r.team_hp_max ? Json(*r.team_hp_max) : Json(nullptr);
    j["survival_data"] = run;
  } else {
    j["survival_data"] = nullptr;
  }
  j["battle_type"] = g.battle_type;
  j["team"] = {g.team[0], g.team[1]};
  j["background_selected"] = g.background_selected;
  j["max_time"] = g.battle_data.max_time;
  // Written compactly on one line. The replace handler swaps invalid UTF-8 in a string for the
  // replacement character, where the default handler would throw.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace modes
