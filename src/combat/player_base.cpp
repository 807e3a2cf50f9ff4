/*
 * Sets a fighter up, loads roster records onto it and answers questions about its combo and its
 * aim. Creation makes the helper instances once, while a load may run again on the same instance:
 * it rebuilds the per-state records but reuses the stats manager. The enemy and the managers are
 * held as instance ids and looked up at each use, so the counters read 0 and the aim falls back to
 * direction 0 when one is missing.
 */
#include "combat/player_base.h"

#include <algorithm>
#include <cmath>

#include "combat/combo_manager.h"
#include "combat/condition_player_manager.h"
#include "combat/effect_objects.h"
#include "combat/frame_players.h"
#include "combat/freezable.h"
#include "combat/mobile_device_drawer.h"
#include "combat/stats_manager.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "roster/sound_manager.h"
#include "shell/globals.h"

namespace combat {
namespace {

// An empty name means the record has no such sprite and gives -1 without a look-up.
int sprite(const std::string& name) { return name.empty() ? -1 : platform::spriteIndex(name); }

}  // namespace

void PlayerBase::onCreate() {
  state = FighterState::INTRO;
  image_speed = ANIMATION_SPEED_IDLE;
  gravity = 0;
  // Held to at least 1, so the count stays usable even if the sprite reports no frames.
  aura_frame_count = std::max(1, platform::spriteFrames(platform::spriteIndex("spr_aura_2")));
  condition_manager = createConditionPlayerManager(*this)->id();
  createChargeAndSparkEffects(*this);
  combat::createCinematicDrawer(*this);
}

namespace {

// The sprites a fighter's specials and ultimate draw, and the full charge's flash, looked up with
// the fighter: the room's start makes their art, and a special's first frame makes none.
void lookUpMoveSprites(std::initializer_list<int> timelines) {
  platform::Engine& e = platform::engine();
  // The results are dropped, as the look-up is made for its loading alone. A number without a
  // timeline is skipped.
  for (int number : timelines)
    if (const platform::Timeline* timeline = e.timelines().get(number))
      for (const std::string& name : timeline->sprites) e.sprites().find(name);
  e.sprites().find("spr_gfx_full_charge");
}

}  // namespace

void PlayerBase::loadSprites(int new_index) {
  const auto& table = shell::global().character;
  // Rejected before the first write, so a bad index leaves the fighter with everything it had
  // loaded before.
  if (new_index < 0 || new_index >= static_cast<int>(table.size())) {
    platform::engine().log().write("loadSprites: no fighter " + std::to_string(new_index));
    return;
  }
  const roster::CharacterRecord& record = table[new_index];
  // A copy of the fighter's own, whereas `record` refers into the global roster table.
  player_data = record;
  index = new_index;

  sprite_dash = sprite(record.sprite_dash);
  sprite_caida = sprite(record.sprite_caida);
  sprite_salto = sprite(record.sprite_salto);
  sprite_idle = sprite(record.sprite_idle);
  sprite_delante = sprite(record.sprite_delante);
  sprite_atras = sprite(record.sprite_atras);
  sprite_carga = sprite(record.sprite_carga);
  // Unlike the other sprites, which become -1 for an empty name, this one keeps its current value.
  if (!record.sprite_precarga.empty()) sprite_precarga = sprite(record.sprite_precarga);
  sprite_ki_small = sprite(record.sprite_ki_small);
  sprite_ki = sprite(record.sprite_ki);
  sprite_hurt = sprite(record.sprite_hurt);
  sprite_punch_1 = sprite(record.sprite_punch_1);
  sprite_punch_2 = sprite(record.sprite_punch_2);
  sprite_punch_3 = sprite(record.sprite_punch_3);
  sprite_punch_4 = sprite(record.sprite_punch_4);
  sprite_hiper_damaged = sprite(record.sprite_hiper_damaged);
  sprite_punch_air = sprite(record.sprite_punch_air);
  sprite_defeat = sprite(record.sprite_defeat);
  sprite_block = sprite(record.sprite_block);

  special_1 = record.special_1;
  special_2 = record.special_2;
  ultimate = record.ultimate;
  // Has to follow the three copies above, whose timeline numbers it reads.
  lookUpMoveSprites({special_1.time_line, special_2.time_line, ultimate.time_line});
  name = record.name;
  marco = record.marco;
  aura_color = record.aura_color;
  sound_config_key = record.sound_config_key;
  stats = record.stats;
  timeline_intro = record.timeline_intro;
  id_character = record.indice;

  // A new voice bank at every load; the previous one stays until the room ends.
  auto* voices = world().createDepth<roster::SoundManager>(x, y, 1);
  voices->delegate = id();
  sound_manager = voices->id();

  // Must come before createStatesParameters, which takes the charge aura's sprite from the
  // ki_config filled in here.
  playerMapperData(record);
  can_fly = true;

  // Created by the first load and found again by later ones; its delegate and stats are written
  // every time, so they match the record now loaded.
  auto* manager = world().get<StatsManager>(stats_manager);
  if (!manager) {
    manager = world().create<StatsManager>(x, y);
    stats_manager = manager->id();
  }
  manager->delegate = id();
  manager->stats = stats;

  createStatesParameters();
  vulnerable = true;
  // The touch transform button follows every load, so a tag change to another record updates it.
  if (controlable) mobileCanTransform(world(), hasAvailableTransformation(record));
}

void PlayerBase::createStatesParameters() {
  state_hiper_defeat_data = {};
  state_hiper_punch_data = {};
  state_special_energy = {};
  state_special_ki = {};
  state_trigger_dash_tml = {};
  state_hiper_block_data = {};
  state_charge_aura_data = {};
  // Set after the reset on the line above, which would otherwise wipe it.
  state_charge_aura_data.sprite = ki_config.charge_aura_sprite;
  state_hit_stun_data = {};
  state_movement_data = {};
  state_dash_impact_data.reset();
  state_pingpong_rush_data = {};
}

bool PlayerBase::hasAvailableTransformation(const roster::CharacterRecord& record) const {
  if (!record.transformation_data) return false;
  const auto& table = shell::global().character;
  const int target = record.transformation_data->index_to_transform;
  // The target must be inside the table and unlocked: with 40 records, 39 can qualify but 40
  // cannot.
  return target >= 0 && target < static_cast<int>(table.size()) && !table[target].locked;
}

// 120 of 100 reads as 1 and a negative hp as 0; a maximum of 0 also gives 0 instead of dividing by
// it.
double PlayerBase::hpFraction() const { return max_hp > 0 ? std::clamp(hp / max_hp, 0.0, 1.0) : 0.0; }

ComboManager* PlayerBase::comboManager() const { return world().get<ComboManager>(_combo_manager); }

int PlayerBase::getPunchCounter() const {
  const ComboManager* c = comboManager();
  return c ? c->hits_thrown : 0;
}

int PlayerBase::getHitsCounter() const {
  const ComboManager* c = comboManager();
  return c ? c->successful_hits_counter : 0;
}

int PlayerBase::getTotalHits() const {
  const ComboManager* c = comboManager();
  return c ? c->total_hits_success : 0;
}

double PlayerBase::getTotalDamage() const {
  const ComboManager* c = comboManager();
  return c ? c->total_damage_dealt : 0;
}

bool PlayerBase::canContinueCombo() const {
  const int landed = getHitsCounter(), thrown = getPunchCounter();
  platform::engine().log().write(std::to_string(landed) + " " + std::to_string(thrown));
  // Every punch thrown must have landed: 3 of 3 continues, 2 of 3 does not, and a combo with no
  // punch yet may start. Each call also writes a log line.
  return landed >= thrown || thrown == 0;
}

PlayerBase* PlayerBase::enemy() const { return world().get<PlayerBase>(enemigo); }

double PlayerBase::directionForHit() const {
  const PlayerBase* other = enemy();
  return other ? platform::point_direction(x, y, other->x, other->y) : 0;
}

double PlayerBase::directionForImageAngle() const {
  // A mirrored sprite already points left at angle 0, so half a turn is added. With the enemy
  // straight to the left, 180 + 180 makes 360 and the fighter stays upright. A scale of 0 counts
  // as mirrored.
  return directionForHit() + (image_xscale <= 0 ? 180 : 0);
}

void PlayerBase::faceToEnemy() {
  const PlayerBase* other = enemy();
  // Starting from the positive original scale makes repeated calls give the same side instead of
  // flipping back and forth. The side is settled before the angle, which depends on the scale's
  // sign. Level with the enemy, or without one, the scale stays positive.
  image_xscale = std::abs(original_x_scale);
  if (other && x > other->x) image_xscale = -image_xscale;
  image_angle = directionForImageAngle();
}

// Turns without choosing a side: a positive scale with the enemy straight to the left gives 180.
// Use faceToEnemy when the fighter may have to mirror.
void PlayerBase::angleToEnemy() { image_angle = directionForImageAngle(); }

// Stops motion and animation and levels the sprite, but changes neither the state nor the alarms
// here.
void PlayerBase::stopAllPhysics() {
  setSpeed(0);
  gravity = 0;
  image_speed = 0;
  image_angle = 0;
}

void PlayerBase::clearPingPongVulnerability() {
  vulnerable_to_pingpong = false;
  // The count is cleared along with the mark, so the next exchange starts from 0; without a combo
  // manager only the mark goes.
  if (auto* combo = world().get<ComboManager>(_combo_manager)) combo->actual_pingpong_combo = 0;
}

}  // namespace combat
