/*
 * Builds JSON objects from the save structs and the globals, each as a single line of text. Keys
 * keep the order in which they are assigned, because the ordered JSON type is used, so rearranging
 * the assignments rearranges the output. Each builder ends in dump, which replaces invalid UTF-8
 * instead of throwing.
 */
#include "shell/save_json.h"

#include <nlohmann/json.hpp>

#include "shell/globals.h"
#include "shell/settings.h"

namespace shell {
namespace {

using Json = nlohmann::ordered_json;

// Texts from a damaged file may not be valid UTF-8; a log line must never throw.
std::string dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string gameDataJson(const GameData& data) {
  Json j = Json::object();
  j["gold"] = data.gold;
  j["unlockedCapsules"] = data.unlockedCapsules;
  j["buyedCapsules"] = data.buyedCapsules;
  j["history_chapters"] = data.history_chapters;
  j["ostrivan_balls"] = global().ostrivan_balls;
  j["unlocked_cards"] = data.unlocked_cards;
  // The config comes as JSON text; parsing it nests it as an object instead of a quoted, escaped
  // string. Parsing throws on malformed text, so this relies on the converter's output being
  // valid.
  j["mobile_device_config"] = Json::parse(mobileDeviceConfigToJson(global().mobile_device_config));
  return dump(j);
}

std::string profileJson(const Profile& p) {
  Json j = Json::object();
  j["name"] = p.name;
  j["avatar"] = p.avatar;
  j["ranking"] = p.ranking;
  j["level"] = p.level;
  j["wins"] = p.wins;
  j["losses"] = p.losses;
  j["exp"] = p.exp;
  j["last_selected_fighters"] = p.last_selected_fighters;
  return dump(j);
}

std::string intListJson(const std::vector<int>& values) { return dump(Json(values)); }

}  // namespace shell

namespace shell {

std::string shellGlobalsJson() {
  const Globals& g = global();
  Json j = Json::object();
  // With no language set the key is still present, holding null.
  j["LANG"] = g.LANG ? Json(*g.LANG) : Json(nullptr);
  j["principal_menu_index"] = g.principal_menu_index;
  j["battle_type"] = g.battle_type;
  j["background_selected"] = g.background_selected;
  j["variableDebugg"] = g.variableDebugg;
  if (g.tournament_data) {
    const shell::TournamentData& t = *g.tournament_data;
    // The library reads a list of pairs that each start with a string as an object, so each inner
    // brace is one key and its value.
    j["tournament_data"] = {{"dificult", t.dificult}, {"max_players_select", t.max_players_select},
                            {"actual_round", t.actual_round}, {"selected_player", t.selected_player},
                            {"actual_result", t.actual_result}, {"cuarters", t.cuarters},
                            {"semifinal", t.semifinal}, {"final", t.final}};
  } else {
    j["tournament_data"] = nullptr;
  }
  return dump(j);
}

}  // namespace shell
