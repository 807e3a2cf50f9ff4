/*
 * Turns fighter records into one JSON text. characterTableJson converts each record with the
 * toJson overload for it, which calls the smaller overloads for its nested structs. The ordered
 * JSON type keeps keys as inserted, so the order of the statements is the order of the output.
 * Absent optionals leave their key out instead of writing null.
 */
#include <nlohmann/json.hpp>

#include "roster/roster.h"

namespace roster {
namespace {

using Json = nlohmann::ordered_json;  // keeps the fields in record order

template <typename T>
void putIfPresent(Json& j, const char* key, const std::optional<T>& value) {
  // Tests presence, not the value, so a stored 0 or false is still written.
  if (value) j[key] = *value;
}

Json toJson(const SpecialMove& m) {
  // A braced list in which every element is a pair starting with a string becomes a JSON object,
  // not an array.
  return {{"time_line", m.time_line}, {"name", m.name}, {"cost_ki", m.cost_ki}};
}

Json toJson(const TechData& t) {
  return {{"timeline_tech", t.timeline_tech}, {"cost", t.cost}, {"name", t.name}};
}

Json toJson(const CharacterStats& s) {
  Json j = {{"hp", s.hp},
            {"attack", s.attack},
            {"defense", s.defense},
            {"ki_attack", s.ki_attack},
            {"speed", s.speed},
            {"ki_defense", s.ki_defense},
            {"ki_charge_speed", s.ki_charge_speed},
            {"valoration_point", s.valoration_point}};
  // Writes the stored optionals, not the accessors' defaults: an absent attack_speed gives no key,
  // although attackSpeedOrDefault would return 8.
  putIfPresent(j, "attack_speed", s.attack_speed);
  putIfPresent(j, "size", s.size);
  putIfPresent(j, "scale", s.scale);
  return j;
}

Json toJson(const KiConfig& k) {
  Json j = {{"ki_blast_mode", k.ki_blast_mode}};
  putIfPresent(j, "life_time", k.life_time);
  putIfPresent(j, "auto_charge", k.auto_charge);
  putIfPresent(j, "can_charge", k.can_charge);
  putIfPresent(j, "charge_aura_sprite", k.charge_aura_sprite);
  putIfPresent(j, "ki_cost", k.ki_cost);
  return j;
}

Json toJson(const CharacterRecord& r) {
  Json j;
  j["name"] = r.name;
  j["detalle"] = r.detalle;
  j["indice"] = r.indice;
  j["locked"] = r.locked;
  putIfPresent(j, "role", r.role);
  j["timeline_intro"] = r.timeline_intro;
  j["sprite_dash"] = r.sprite_dash;
  putIfPresent(j, "sprite_intro", r.sprite_intro);
  j["sprite_caida"] = r.sprite_caida;
  j["sprite_salto"] = r.sprite_salto;
  j["sprite_idle"] = r.sprite_idle;
  j["sprite_delante"] = r.sprite_delante;
  j["sprite_atras"] = r.sprite_atras;
  j["sprite_carga"] = r.sprite_carga;
  j["sprite_ki_small"] = r.sprite_ki_small;
  j["sprite_hurt"] = r.sprite_hurt;
  j["sprite_punch_1"] = r.sprite_punch_1;
  j["sprite_punch_2"] = r.sprite_punch_2;
  j["sprite_punch_3"] = r.sprite_punch_3;
  j["sprite_punch_4"] = r.sprite_punch_4;
  j["sprite_hiper_damaged"] = r.sprite_hiper_damaged;
  j["sprite_punch_air"] = r.sprite_punch_air;
  j["sprite_defeat"] = r.sprite_defeat;
  j["sprite_block"] = r.sprite_block;
  j["sprite_ki"] = r.sprite_ki;
  j["special_1"] = toJson(r.special_1);
  j["special_2"] = toJson(r.special_2);
  j["ultimate"] = toJson(r.ultimate);
  j["sound_config_key"] = r.sound_config_key;
  // Nested structs are converted by hand under their own test, because putIfPresent assigns the
  // value directly and the library has no conversion for these types.
  if (r.sound_config) j["sound_config"] = {{"on_strong_hit", r.sound_config->on_strong_hit}};
  if (r.tech_1) {
    j["tech_1"] = {{"timeline", r.tech_1->timeline}, {"name", r.tech_1->name}, {"cost_tech", r.tech_1->cost_tech}};
  }
  // A list that is present but empty is written as [], which keeps it distinct from an absent one.
  putIfPresent(j, "addons", r.addons);
  if (r.tech_data_1) j["tech_data_1"] = toJson(*r.tech_data_1);
  if (r.tech_data_2) j["tech_data_2"] = toJson(*r.tech_data_2);
  // The variant's current alternative decides the JSON type: a sprite name becomes a string, a
  // bare number stays a number.
  std::visit([&](const auto& win) { j["sprite_win"] = win; }, r.sprite_win);
  j["sprite_precarga"] = r.sprite_precarga;
  j["aura_color"] = r.aura_color;
  j["stats"] = toJson(r.stats);
  if (r.transformation_data) {
    const auto& t = *r.transformation_data;
    j["transformation_data"] = {{"index_to_transform", t.index_to_transform},
                                {"timeline_transform", t.timeline_transform},
                                {"cost", t.cost}};
  }
  j["ki_config"] = toJson(r.ki_config);
  j["marco"] = r.marco;
  putIfPresent(j, "hability", r.hability);
  return j;
}

}  // namespace

std::string characterTableJson(const std::vector<CharacterRecord>& records) {
  // Starts as an explicit array so that an empty table gives "[]"; a default-constructed value
  // would give "null".
  Json all = Json::array();
  for (const auto& r : records) all.push_back(toJson(r));
  // Without an indent argument the text is compact, on one line. dump throws if a string is not
  // valid UTF-8.
  return all.dump();
}

}  // namespace roster
