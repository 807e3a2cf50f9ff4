/*
 * Ties the tournament's two screens into the engine: each view class is registered as an object,
 * and a room is added that places one instance of it by class name. The same setup hands the
 * engine a function that turns the tournament globals into JSON. That function only reads the
 * globals, and copes with there being no tournament record.
 */
#include "modes/nexol_rooms.h"

#include <nlohmann/json.hpp>

#include "modes/nexol_tournament_views.h"
#include "platform/engine.h"
#include "shell/globals.h"
#include "shell/rooms.h"

namespace modes {

void setupNexolRooms(platform::Engine& engine) {
  engine.objects().add<NexolTournamentOptionView>();
  engine.objects().add<NexolTournamentMatchView>();
  engine.rooms().add({.name = shell::rooms::kNexolTournamentOption, .instances = {{"NexolTournamentOptionView", 0, 0, 0}}});
  engine.rooms().add({.name = shell::rooms::kNexolTournamentView, .instances = {{"NexolTournamentMatchView", 0, 0, 0}}});
  engine.addStateSection("nexol", nexolStateJson);
}

std::string nexolStateJson() {
  using Json = nlohmann::ordered_json;
  const shell::Globals& g = shell::global();
  Json j = Json::object();
  if (const auto& d = g.nexol_tournament_data) {
    j["data"] = {{"dificult", d->dificult},
                 {"max_players", d->max_players},
                 {"player_character", d->player_character},
                 {"actual_round", d->actual_round},
                 {"initial_round", d->initial_round},
                 {"actual_result", d->actual_result},
                 {"player_hp_remaining", d->player_hp_remaining},
                 {"octavos", d->octavos},
                 {"cuarters", d->cuarters},
                 {"semifinal", d->semifinal},
                 {"final", d->final},
                 {"in_nexol_boss_fight", d->in_nexol_boss_fight},
                 {"nexol_boss_defeated", d->nexol_boss_defeated}};
  } else {
    // An explicit null keeps the key in the output, so "no tournament" looks different from a
    // section that lacks the field.
    j["data"] = nullptr;
  }
  j["battle_type"] = g.battle_type;
  j["team"] = {g.team[0], g.team[1]};
  j["background_selected"] = g.background_selected;
  // An indent of -1 puts the dump on one line. With `replace`, invalid UTF-8 in a string becomes a
  // replacement character, where the default handler would throw.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace modes
