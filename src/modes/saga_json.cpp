#include "modes/saga_json.h"

#include <nlohmann/json.hpp>

#include "modes/cinematics_controller.h"
#include "platform/engine.h"
#include "shell/globals.h"

namespace modes {
namespace {

using Json = nlohmann::ordered_json;

Json statOverrideJson(const StatOverride& o) {
  Json j = Json::object();
  auto put = [&j](const char* key, const std::optional<int>& value) {
    if (value) j[key] = *value;
  };
  put("hp", o.hp);
  put("attack", o.attack);
  put("defense", o.defense);
  put("ki_attack", o.ki_attack);
  put("speed", o.speed);
  put("ki_defense", o.ki_defense);
  put("ki_charge_speed", o.ki_charge_speed);
  put("valoration_point", o.valoration_point);
  put("attack_speed", o.attack_speed);
  return j;
}

Json enemyStatsJson(const EnemyStats& stats) {
  if (const auto* every = std::get_if<StatOverride>(&stats)) return statOverrideJson(*every);
  Json slots = Json::array();
  for (const auto& o : std::get<std::vector<StatOverride>>(stats)) slots.push_back(statOverrideJson(o));
  return slots;
}

Json missionJson(const MissionRecord& m) {
  Json j = Json::object();
  j["title"] = m.title;
  if (m.details) j["details"] = *m.details;
  if (m.card) j["card"] = *m.card;
  j["players"] = m.players;
  j["cpu_rival"] = m.cpu_rival;
  j["scenary"] = m.scenary;
  if (m.soundtrack) j["soundtrack"] = *m.soundtrack;
  j["dificult"] = m.dificult;
  if (m.reward) j["reward"] = *m.reward;
  if (m.cinematic) j["cinematic"] = *m.cinematic;
  if (m.initial_position) j["initial_position"] = *m.initial_position;
  if (m.intro_enabled) j["intro_enabled"] = *m.intro_enabled;
  if (m.env_item) j["env_item"] = *m.env_item;
  if (m.enemy_stats) j["enemy_stats"] = enemyStatsJson(*m.enemy_stats);
  if (m.enemy_levels) j["enemy_levels"] = *m.enemy_levels;
  if (m.victory_conditions) j["victory_conditions"] = *m.victory_conditions;
  return j;
}

}  // namespace

std::string sagaTableJson(const std::vector<SagaRecord>& sagas) {
  Json table = Json::array();
  for (const auto& saga : sagas) {
    Json j = Json::object();
    j["id"] = saga.id;
    j["name"] = saga.name;
    // A function has no JSON form; name the loader it is.
    j["load_script"] = saga.load_script == loadMissionData ? Json("loadMissionData") : Json(nullptr);
    j["frame"] = saga.frame;
    j["locked"] = saga.locked;
    j["optional_scale"] = saga.optional_scale;
    Json missions = Json::array();
    if (saga.load_script) {
      for (const auto& m : saga.load_script(saga.id)) missions.push_back(missionJson(m));
    }
    j["missions"] = missions;
    table.push_back(j);
  }
  return table.dump(2);
}

std::string storyStateJson() {
  const shell::Globals& g = shell::global();
  const battle::BattleData& bd = g.battle_data;
  Json rules = Json::object();
  rules["dificult"] = bd.dificult;
  rules["max_player_to_select"] = bd.max_player_to_select;
  rules["play_mode"] = bd.play_mode;
  rules["initial_position"] = bd.initial_position;
  rules["intro_enabled"] = bd.intro_enabled;
  rules["env_item"] = bd.env_item;
  rules["selection_mode"] = bd.selection_mode;
  rules["max_points"] = bd.max_points;
  rules["max_time"] = bd.max_time;
  rules["victory_conditions"] = bd.victory_conditions;
  rules["enemy_stats"] = bd.enemy_stats ? enemyStatsJson(*bd.enemy_stats) : Json(nullptr);
  rules["enemy_levels"] = bd.enemy_levels ? Json(*bd.enemy_levels) : Json(nullptr);
  rules["selected_music"] = bd.selected_music ? Json(*bd.selected_music) : Json(nullptr);
  Json j = Json::object();
  j["history_data_selection"] = {{"id", g.history_data_selection.id}, {"chapter", g.history_data_selection.chapter}};
  j["battle_type"] = g.battle_type;
  j["team"] = {g.team[0], g.team[1]};
  j["background_selected"] = g.background_selected;
  j["battle_data"] = rules;
  return j.dump();
}

std::string dumpSagaTable() {
  shell::GlobalsScope scope;
  createSagaData();
  return sagaTableJson(scope.get().sagas_data);
}

std::string cinematicStateJson() {
  const CinematicsController* c = platform::engine().world().first<CinematicsController>();
  if (!c) return "null";
  Json j = Json::object();
  j["timeline"] = c->timeline_index;
  j["position"] = c->timeline_position;
  j["running"] = c->timeline_running;
  j["sequence_id"] = c->sequence_id;
  j["sequence_paused"] = c->sequence_paused;
  j["dialog_visible"] = c->dialog_visible;
  j["dialog_name"] = c->dialog_name;
  j["dialog_line"] = c->dialog_line;
  j["dialog_lines"] = c->dialog_lines.size();
  j["dialog_char_index"] = c->dialog_char_index;
  const auto& music = shell::global().cinematic_music_id;
  j["cinematic_music_id"] = music ? Json(*music) : Json(nullptr);
  return j.dump();
}

}  // namespace modes
