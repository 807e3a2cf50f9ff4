/*
 * Turns story data and the running cinematic into JSON text. For the saga table, each saga's own
 * loader is called to get its chapters, and missionJson converts them one by one. dumpSagaTable
 * first builds the table in a separate set of globals, while the two state functions read the live
 * ones. The ordered JSON type keeps keys in the order they are assigned, so moving an assignment
 * changes the output.
 */
#include "modes/saga_json.h"

#include <nlohmann/json.hpp>

#include "battle/battle_json.h"
#include "modes/cinematics_controller.h"
#include "platform/engine.h"
#include "shell/globals.h"

namespace modes {
namespace {

using Json = nlohmann::ordered_json;

Json missionJson(const shell::MissionRecord& m) {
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
  // The test is for presence, not for the value, so a stored false is still written.
  if (m.intro_enabled) j["intro_enabled"] = *m.intro_enabled;
  if (m.env_item) j["env_item"] = *m.env_item;
  if (m.enemy_stats) j["enemy_stats"] = battle::enemyStatsJson(*m.enemy_stats);
  if (m.enemy_levels) j["enemy_levels"] = *m.enemy_levels;
  if (m.victory_conditions) j["victory_conditions"] = *m.victory_conditions;
  return j;
}

}  // namespace

std::string sagaTableJson(const std::vector<shell::SagaRecord>& sagas) {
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
    // A saga without a loader still gets a `missions` key, holding an empty array.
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
  Json j = Json::object();
  // A braced list of pairs that each start with a string becomes a JSON object, here with the keys
  // id and chapter.
  j["history_data_selection"] = {{"id", g.history_data_selection.id}, {"chapter", g.history_data_selection.chapter}};
  return j.dump();
}

std::string dumpSagaTable() {
  // The scope has to exist before createSagaData runs, because that function writes to whichever
  // globals are current.
  shell::GlobalsScope scope;
  createSagaData();
  return sagaTableJson(scope.get().sagas_data);
}

std::string cinematicStateJson() {
  const CinematicsController* c = platform::engine().world().first<CinematicsController>();
  // This is the JSON literal as text, so the result still parses when no cinematic exists.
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
  // This is the number of lines, not their text.
  j["dialog_lines"] = c->dialog_lines.size();
  j["dialog_char_index"] = c->dialog_char_index;
  const auto& music = shell::global().cinematic_music_id;
  j["cinematic_music_id"] = music ? Json(*music) : Json(nullptr);
  return j.dump();
}

}  // namespace modes
