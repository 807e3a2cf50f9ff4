#include "battle/battle_json.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "shell/globals.h"

namespace battle {

std::string battleStateJson() {
  using Json = nlohmann::ordered_json;
  const shell::Globals& g = shell::global();
  const BattleData& d = g.battle_data;
  Json data = {{"dificult", d.dificult},
               {"max_player_to_select", d.max_player_to_select},
               {"play_mode", d.play_mode},
               {"initial_position", d.initial_position},
               {"intro_enabled", d.intro_enabled},
               {"env_item", d.env_item},
               {"selection_mode", d.selection_mode},
               {"max_points", d.max_points},
               {"max_time", d.max_time},
               {"victory_conditions", d.victory_conditions}};
  // A sound index means nothing outside the run: the name goes with it.
  data["selected_music"] = d.selected_music ? Json(*d.selected_music) : Json(nullptr);
  const platform::SoundAsset* asset =
      d.selected_music ? platform::engine().audio().library().asset(*d.selected_music) : nullptr;
  data["selected_music_name"] = asset ? Json(asset->name) : Json(nullptr);

  Json j = {{"battle_type", g.battle_type},
            {"background_selected", g.background_selected},
            {"team", {g.team[0], g.team[1]}},
            {"battle_data", data}};
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace battle
