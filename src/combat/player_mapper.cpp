#include "combat/addons.h"
#include "combat/hability_base.h"
#include "combat/player_base.h"
#include "platform/draw.h"
#include "platform/world.h"
#include "roster/sound_manager.h"
#include "shell/globals.h"

namespace combat {

// Runs during loadSprites, once `stats` and the new sound manager are in place.
void PlayerBase::playerMapperData(const roster::CharacterRecord& record) {
  const roster::KiConfig& ki = record.ki_config;
  ki_config = FighterKiConfig{};
  if (ki.life_time) ki_config.ki_life_tpye = *ki.life_time;
  if (ki.auto_charge) ki_config.auto_charge = *ki.auto_charge;
  if (ki.can_charge) ki_config.can_charge = *ki.can_charge;
  if (ki.ki_cost) ki_config.ki_cost = *ki.ki_cost;
  if (ki.charge_aura_sprite) ki_config.charge_aura_sprite = platform::spriteIndex(*ki.charge_aura_sprite);
  ki_blast_mode = ki.ki_blast_mode;
  ki_small_cost = ki_config.ki_cost;

  const double scale = stats.scaleOrDefault();
  original_x_scale = original_y_scale = scale;
  image_xscale = image_yscale = scale;
  size = stats.sizeOrDefault();

  refreshTransformation(record);
  tech_data_1 = record.technique();
  hp = max_hp = stats.hp;
  attack_speed = stats.attackSpeedOrDefault();
  rol_type = 1;  // no record carries a `rol_type` (their `role` is another field)
  if (auto* voices = world().get<roster::SoundManager>(sound_manager)) voices->initWithData(record);
  sound_config = record.sound_config.value_or(roster::SoundConfig{});

  // A re-load brings the new record's addons: the old ones go, none is left on screen alone.
  eliminateAddons(*this);
  if (record.addons) {
    for (int addon_id : *record.addons) {
      const int addon = createAddon(*this, addon_id);
      if (auto* inst = world().get<AddonBase>(addon)) {
        inst->initAddon(*this);
        addons.push_back(addon);
      }
    }
  }
  // An ability still live here was not taken off by the caller: it leaves with what it gave,
  // or its buffs would stay on the new record's fighter for good.
  if (auto* previous = world().get<HabilityBase>(hability)) {
    previous->onLeaveBattle();
    eliminateHability(*this);
  }
  hability = platform::noone;
  if (record.hability) hability = createHability(*this, *record.hability);
}

void PlayerBase::refreshTransformation(const roster::CharacterRecord& record) {
  if (hasAvailableTransformation(record)) {
    transformation_data = record.transformation_data;
    can_transform = true;
  } else {
    transformation_data.reset();
    can_transform = false;
  }
}

}  // namespace combat
