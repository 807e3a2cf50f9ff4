/*
 * Turns the battle's live state into compact JSON text: the set-up held in the globals, the
 * running controller with its HUD, the fighters and the camera. The dumps read through the globals
 * and the engine and keep nothing between calls, so they show the state at the moment of the call.
 * Keys come out in the order they are inserted, because the JSON type is the ordered one. The text
 * functions end in the same dump call, which writes a single line and replaces bytes that are not
 * valid UTF-8 where the default handler would throw.
 */
#include "battle/battle_json.h"

#include <nlohmann/json.hpp>

#include "battle/battle_control.h"
#include "battle/hud.h"
#include "battle/multi_track_camera.h"
#include "combat/player_base.h"
#include "combat/stats_manager.h"
#include "platform/engine.h"
#include "shell/globals.h"

namespace battle {
namespace {

using Json = nlohmann::ordered_json;

// Holds just the overrides that are set: attack 5 alone gives {"attack":5}. With nothing set the
// result is still {}, not null, because the object is made before the first put.
Json statOverrideJson(const shell::StatOverride& o) {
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
  put("size", o.size);
  put("scale", o.scale);
  return j;
}

}  // namespace

// The shape of the result tells the two forms apart: an object stands for every slot, an array has
// one object per slot. A slot without overrides still adds {}, so the slots after it keep their
// positions. An alternative other than these two would make std::get throw, so a new form needs
// its own branch here.
Json enemyStatsJson(const shell::EnemyStats& stats) {
  if (const auto* every = std::get_if<shell::StatOverride>(&stats)) return statOverrideJson(*every);
  Json slots = Json::array();
  for (const auto& o : std::get<std::vector<shell::StatOverride>>(stats)) slots.push_back(statOverrideJson(o));
  return slots;
}

std::string battleStateJson() {
  const shell::Globals& g = shell::global();
  const shell::BattleData& d = g.battle_data;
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
  // Unset optionals are written as null, so the key is there either way and no overrides (null)
  // can be told from an empty override ({}).
  data["enemy_stats"] = d.enemy_stats ? enemyStatsJson(*d.enemy_stats) : Json(nullptr);
  data["enemy_levels"] = d.enemy_levels ? Json(*d.enemy_levels) : Json(nullptr);
  // A sound index means nothing outside the run: the name goes with it.
  data["selected_music"] = d.selected_music ? Json(*d.selected_music) : Json(nullptr);
  // The library is asked just when an index is set. An index it has no asset for keeps its number
  // above and gets a null name.
  const platform::SoundAsset* asset =
      d.selected_music ? platform::engine().audio().library().asset(*d.selected_music) : nullptr;
  data["selected_music_name"] = asset ? Json(asset->name) : Json(nullptr);

  // The inner braces of team give an array of two arrays. The JSON library reads such a list as an
  // object when each element is a pair that starts with a string, which lists of fighter ids are
  // not.
  Json j = {{"battle_type", g.battle_type},
            {"background_selected", g.background_selected},
            {"team", {g.team[0], g.team[1]}},
            {"battle_data", data}};
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Outside a battle the answer is the text null, which is itself valid JSON, so a caller can embed
// or parse it like the full object. The slots keep their nesting: the outer array is the side, the
// inner one the slot within it.
std::string battleControlStateJson() {
  const obj_battle_control* control = battleControl();
  if (!control) return "null";
  Json sides = Json::array();
  for (const auto& side : control->_players_in_battle) {
    Json slots = Json::array();
    for (const auto& slot : side)
      slots.push_back({{"index", slot.index},
                       {"max_hp", slot.max_hp},
                       {"hp_actual", slot.hp_actual},
                       {"waiting_time", slot.waiting_time},
                       {"out_of_battle", slot.out_of_battle}});
    sides.push_back(slots);
  }
  auto* world = &platform::engine().world();
  // The controller and the HUD hold instance ids. The dump writes the index of the fighter found
  // under the id, or null when the world has none there, so two fighters with the same index read
  // alike.
  auto fighterId = [&](int id) {
    const auto* f = world->get<combat::PlayerBase>(id);
    return f ? Json(f->index) : Json(nullptr);
  };
  Json j = {{"controller", control->objectName()},
            {"battle_state", control->battle_state},
            {"time", control->time},
            {"show_ready", control->showReady},
            {"actual_index", {control->actual_index[0], control->actual_index[1]}},
            {"player1", fighterId(control->player1)},
            {"player2", fighterId(control->player2)},
            {"winner", fighterId(control->_winner)},
            {"loser", fighterId(control->_loser)},
            {"players_in_battle", sides}};
  // Without a HUD the hud key is left out altogether, not set to null, so a reader has to test for
  // the key.
  if (const obj_hud* hud = battleHud())
    j["hud"] = {{"visibility", hud->visibility},
                {"switched_off", hud->switched_off},
                {"player1", fighterId(hud->player1)},
                {"player2", fighterId(hud->player2)},
                {"trail", {hud->life_bar_red_1, hud->life_bar_red_2}},
                {"show_changes", {hud->show_changes_left, hud->show_changes_right}},
                {"reserve", {hud->left_team_replacement_index, hud->right_team_replacement_index}}};
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Walks the fighters in the world and asks for no controller, so it also works where the
// controller's dump gives null. With no fighters the text is [].
std::string fightersStateJson() {
  Json fighters = Json::array();
  platform::World& world = platform::engine().world();
  world.each<combat::PlayerBase>([&](combat::PlayerBase& f) {
    Json buffs = Json::array();
    // A fighter whose stats manager can't be found is still listed, with an empty buffs array.
    if (const auto* stats = world.get<combat::StatsManager>(f.stats_manager))
      for (const auto& buff : stats->active_buffs)
        buffs.push_back({{"stat", buff->stat}, {"number", buff->number}, {"time", buff->time}});
    // Facing keeps the sign of image_xscale and drops its size: -1.5 gives -1, while 2 and 0 both
    // give 1.
    fighters.push_back({{"object", f.objectName()},
                        {"team", f.index_team},
                        {"slot", f.battle_index},
                        {"id", f.index},
                        {"state", f.state},
                        {"state_name", f.getState()},
                        {"hp", f.hp},
                        {"max_hp", f.max_hp},
                        {"ki", f.ki},
                        {"x", f.x},
                        {"y", f.y},
                        {"facing", f.image_xscale < 0 ? -1 : 1},
                        {"paused", f.is_paused},
                        {"timeline", f.timeline_index},
                        {"timeline_position", f.timeline_position},
                        {"timeline_running", f.timeline_running},
                        {"last_moment", f.move_moment},
                        {"buffs", buffs}});
  });
  return fighters.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string cameraStateJson() {
  const MultiTrackCamera* camera = battleCamera();
  if (!camera) return "null";
  const platform::Engine& engine = platform::engine();
  // The view comes from the camera and the room's size from the engine, so one dump is enough to
  // compare the two.
  Json j = {{"x", camera->x},
            {"y", camera->y},
            {"view_width", camera->view_width},
            {"view_height", camera->view_height},
            {"zoom", camera->camera_zoom_factor},
            {"room_width", engine.roomWidth()},
            {"room_height", engine.roomHeight()}};
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace battle
