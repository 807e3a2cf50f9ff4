// The fighter's own side of moving: the neutral flight step, the movement boost, ki charging with
// its aura, the teleports and the chasing dash. Which input moves it belongs to its control child.
#include <cmath>

#include "combat/camera_helpers.h"
#include "combat/effects.h"
#include "combat/player_base.h"
#include "combat/stats_manager.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "roster/sound.h"

namespace combat {
namespace S = FighterState;
namespace {

constexpr int kChargeStillFrames = 8;  // the ninth still frame with the input held starts it
constexpr int kChargeShake = 15;
constexpr double kAutoChargeRate = 0.05, kChargeRate = 0.5;
constexpr double kMaxKi = 100;
constexpr int kBoostFrames = 30;
constexpr double kBoostCost = 2;
constexpr double kTeleportBehind = 35;
constexpr int kTeleportFrames = 3;
constexpr int kDashWindUp = 5;
constexpr double kChaseSpeed = 20, kChaseReach = 30;
// At 20 px a frame a chase crosses the whole arena in about 210 frames; one that has not reached
// its opponent by then never will (the arena limits hold it off a small fighter on the floor).
constexpr int kChaseLife = 240;

void setVisible(platform::World& world, int id, bool shown) {
  if (platform::Instance* inst = world.find(id)) inst->visible = shown;
}

}  // namespace

void PlayerBase::estadoVolando() {
  if (boost_movement_time > 0) --boost_movement_time;
  gravity = 0;

  if (speed() != 0) {
    // Facing as faceToEnemy will leave it, then the pose of the direction of motion.
    const PlayerBase* other = enemy();
    const bool right = !(other && x > other->x);
    const double dir = direction();
    int pose = sprite_salto;
    if (dir > 135 && dir < 225)
      pose = right ? sprite_atras : sprite_delante;
    else if (dir >= 225 && dir < 315)
      pose = sprite_caida;
    else if (dir >= 315 || dir < 45)
      pose = right ? sprite_delante : sprite_atras;
    sprite_index = pose;
  } else {
    sprite_index = sprite_idle;
  }
  faceToEnemy();

  if (enCarga) {
    if (ki_config.can_charge && ki < kMaxKi && speed() == 0 && !volmunMode) {
      setHspeed(0);
      if (sprite_precarga >= 0) sprite_index = sprite_precarga;
      if (++carga_timer > kChargeStillFrames) {
        combat::temblarCamara(kChargeShake);
        changeState(S::CARGA);
        carga_timer = 0;
      }
    }
  } else {
    carga_timer = 0;  // only a release resets the count; moving with the input held keeps it
  }

  if (ki_config.auto_charge && ki <= kMaxKi) {
    auto* stats = world().get<StatsManager>(stats_manager);
    ki = std::min(kMaxKi, ki + (stats ? stats->getKiChargeRate(kAutoChargeRate) : kAutoChargeRate));
  }
}

void PlayerBase::estadoCarga() {
  image_speed = 0.5;
  setVisible(world(), effect_dust, true);
  sprite_index = sprite_carga;
  updateChargeAuraFade();

  auto& audio = platform::engine().audio();
  const int charge = audio.sound(charge_sound_id);
  if (charge >= 0 && !audio.isPlaying(charge)) audio.play(charge, 0, false, roster::kSoundGain);
  setHspeed(0);

  auto* stats = world().get<StatsManager>(stats_manager);
  ki = std::min(kMaxKi, ki + (stats ? stats->getKiChargeRate(kChargeRate) : kChargeRate));
  if (controlable && !enCarga) {
    dejarDeCargar();
    return;
  }
  // A full bar converts a technique point into rage; with one point or less it keeps charging.
  if (ki >= kMaxKi && tech_level > 1) {
    tech_level -= 1;
    dejarDeCargar();
    activarUltraRage();
    createTemporalAnimation(x, y, "spr_gfx_full_charge");
  }
}

void PlayerBase::estadoActivatingVolmun() {
  gravity = 0;
  setSpeed(0);
}

void PlayerBase::dejarDeCargar() {
  roster::sound_stop(charge_sound_id);
  image_speed = ANIMATION_SPEED_IDLE;
  setVisible(world(), effect_dust, false);
  toNormalstate();
}

void PlayerBase::showChargeAura() {
  if (state_charge_aura_data.sprite >= 0) state_charge_aura_data.target_alpha = 1;
}

void PlayerBase::hideChargeAura() {
  state_charge_aura_data.target_alpha = 0;
  state_charge_aura_data.alpha = 0;
}

void PlayerBase::updateChargeAuraFade() {
  ChargeAuraData& aura = state_charge_aura_data;
  if (aura.sprite < 0) return;
  if (aura.alpha > 0) {
    const int frames = std::max(1, platform::spriteFrames(aura.sprite));
    aura.frame = std::fmod(aura.frame + aura.anim_speed, frames);
  }
  if (aura.alpha == aura.target_alpha) return;
  const double step = aura.target_alpha > aura.alpha ? aura.fade_speed : -aura.fade_speed;
  aura.alpha += step;
  // Never past the target; sums of 0.05 land a hair short of 1, so close enough is there.
  if ((step > 0 && aura.alpha > aura.target_alpha - 1e-9) || (step < 0 && aura.alpha < aura.target_alpha + 1e-9))
    aura.alpha = aura.target_alpha;
}

void PlayerBase::setBoostMovement() {
  boost_movement_time = kBoostFrames;
  ki = std::max(0.0, ki - kBoostCost);
  roster::sound_play("snd_mini_dash");
  createTemporalAnimation(x, y, "spr_gfx_wind_hit", 0.3, direction(), image_xscale, depth + 1);
}

void PlayerBase::teleportALadoOpuesto() {
  changeState(S::TELEPORTING);
  createTemporalGFX(x, y, 5, "spr_generic_dash", image_xscale, image_angle, 0.3, depth);
  if (const PlayerBase* other = enemy()) {
    // On the far side of the opponent, along the line from the fighter through it.
    const double dir = platform::point_direction(x, y, other->x, other->y);
    x = other->x + platform::lengthdir_x(kTeleportBehind, dir);
    y = other->y + platform::lengthdir_y(kTeleportBehind, dir);
  }
  image_xscale = -image_xscale;
  image_speed = 0.7;
  setHspeed(0);
  setVspeed(0);
  sprite_index = sprite_dash;
  roster::sound_play("snd_teletransport");
  changeStateToNormalRetarded(kTeleportFrames);
}

void PlayerBase::teleportToRelativeDirectionEnemy(double angle, double distance) {
  roster::sound_play("snd_teletransport");
  sprite_index = sprite_dash;
  image_angle = 0;
  if (const PlayerBase* other = enemy()) {
    x = other->x + platform::lengthdir_x(distance, angle);
    y = other->y + platform::lengthdir_y(distance, angle);
  }
}

void PlayerBase::estadoPreparingDash() {
  if (++counter_aux > kDashWindUp) {
    counter_aux = 0;
    changeState(S::CHASING_DASH);
  }
}

void PlayerBase::estadoChasingDash() {
  PlayerBase* other = enemy();
  if (!other) {  // nothing to chase
    toNormalstate();
    return;
  }
  sprite_index = sprite_delante;
  image_angle = directionForHit() - (image_xscale < 0 ? 180 : 0);
  motionSet(directionForHit(), kChaseSpeed);
  const bool reached = platform::point_distance(x, y, other->x, other->y) < kChaseReach;
  if (reached && other->state == S::CHASING_DASH) {
    activarChoqueGolpes();
    // Only the human's fighter starts the clash (a computer fighter meeting it leaves that to the
    // human's own step); two computer fighters have none, and their dashes end.
    if (state == S::CHOQUE_FISICO || other->controlable) return;
  }
  if (reached || ++chase_frames > kChaseLife) {
    toNormalstate();
    activarVuelo();
    setHspeed(0);
    setVspeed(0);
  }
}

}  // namespace combat
