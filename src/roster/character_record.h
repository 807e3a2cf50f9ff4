#pragma once
// One fighter form of the global `character`; its index there is the fighter id.
// Optional fields are std::optional: absent means the fixed default the
// accessors give. Codes (abilities, addons, blast modes) are plain integers,
// colours 24-bit integers with blue in the high byte.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace roster {

struct CharacterStats {
  int hp;
  int attack;
  int defense;
  int ki_attack;
  int speed;
  int ki_defense;       // nothing reads it
  int ki_charge_speed;  // nothing reads it
  int valoration_point;
  std::optional<int> attack_speed = {};
  std::optional<int> size = {};
  std::optional<int> scale = {};

  int attackSpeedOrDefault() const { return attack_speed.value_or(8); }
  int sizeOrDefault() const { return size.value_or(0); }
  int scaleOrDefault() const { return scale.value_or(1); }
};

struct SpecialMove {
  int time_line;
  std::string name;
  int cost_ki;
};

struct TechData {
  int timeline_tech;
  int cost;
  std::string name;
};

// `tech_1`: an older technique entry that only one record still carries.
struct TechEntry {
  int timeline;
  std::string name;
  int cost_tech;
};

struct TransformationData {
  int index_to_transform;  // fighter id
  int timeline_transform;
  int cost;
};

struct KiConfig {
  int ki_blast_mode;  // every record sets it
  std::optional<int> life_time = {};
  std::optional<bool> auto_charge = {};
  std::optional<bool> can_charge = {};
  std::optional<std::string> charge_aura_sprite = {};  // absent: no charge aura
  std::optional<int> ki_cost = {};

  int lifeTimeOrDefault() const { return life_time.value_or(-1); }  // -1: no limit
  bool autoChargeOrDefault() const { return auto_charge.value_or(false); }
  bool canChargeOrDefault() const { return can_charge.value_or(true); }
  int kiCostOrDefault() const { return ki_cost.value_or(2); }
};

struct SoundConfig {
  std::string on_strong_hit;
};

// `sprite_win` names a sprite, except in a few records that hold a bare number.
using SpriteOrNumber = std::variant<std::string, int>;

struct CharacterRecord {
  std::string name;
  std::string detalle;
  int indice;  // combo-script id, not a fighter id
  bool locked;
  std::optional<int> role = {};
  int timeline_intro;
  std::string sprite_dash;
  std::optional<std::string> sprite_intro = {};
  std::string sprite_caida;
  std::string sprite_salto;
  std::string sprite_idle;
  std::string sprite_delante;
  std::string sprite_atras;
  std::string sprite_carga;
  std::string sprite_ki_small;
  std::string sprite_hurt;
  std::string sprite_punch_1;
  std::string sprite_punch_2;
  std::string sprite_punch_3;
  std::string sprite_punch_4;
  std::string sprite_hiper_damaged;
  std::string sprite_punch_air;
  std::string sprite_defeat;
  std::string sprite_block;
  std::string sprite_ki;
  SpecialMove special_1;
  SpecialMove special_2;
  SpecialMove ultimate;
  std::string sound_config_key;
  std::optional<SoundConfig> sound_config = {};
  std::optional<TechEntry> tech_1 = {};
  std::optional<std::vector<int>> addons = {};  // AddonId values
  std::optional<TechData> tech_data_1 = {};
  std::optional<TechData> tech_data_2 = {};
  SpriteOrNumber sprite_win;
  std::string sprite_precarga;
  int aura_color;
  CharacterStats stats;
  std::optional<TransformationData> transformation_data = {};
  KiConfig ki_config;
  std::string marco;
  std::optional<int> hability = {};  // AbilityId

  // The fighter's technique: `tech_data_1`, or else the older `tech_1` of the one record that
  // still keeps its technique there (56's teleport), read as the same entry.
  std::optional<TechData> technique() const {
    if (tech_data_1) return tech_data_1;
    if (tech_1) return TechData{.timeline_tech = tech_1->timeline, .cost = tech_1->cost_tech, .name = tech_1->name};
    return std::nullopt;
  }
};

}  // namespace roster
