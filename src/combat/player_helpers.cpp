// The fighter's helper scripts: rage and flight starts, the dash impact with its step, the counter
// move, the aim points, the placement next to the enemy and the energies' hand-back.
#include <cmath>

#include "combat/camera_helpers.h"
#include "combat/damage.h"
#include "combat/effects.h"
#include "combat/player_base.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "roster/sound.h"

namespace combat {
namespace S = FighterState;

void PlayerBase::activarUltraRage() {
  // Written directly: no exit or entry actions, no ability hook, no log line.
  state = S::ACTIVATING_VOLMUN;
  volmunMode = true;
  sprite_index = sprite_carga;
  image_speed = 0.3;
  changeStateToNormalRetarded(10);
  combat::temblarCamara(10);
  createExpandablePlayer(*this);
  roster::sound_play("sfx_hitpulse");
}

void PlayerBase::activarVuelo() {
  if (!can_fly) {
    changeState(S::LIBRE);
    return;
  }
  changeState(S::VOLANDO);
  modoVuelo = true;
  setVspeed(0);
}

void PlayerBase::activateDashImpact(double damage, double speed, int life, bool spin, double spin_value,
                                    std::optional<double> direction) {
  state_dash_impact_data = DashImpactData{.damage = damage,
                                          .active = true,
                                          ._speed = speed,
                                          .life = life,
                                          .should_rotate_on_hit = spin,
                                          .rotate_on_hit_value = spin_value,
                                          .direction = direction ? *direction : directionForHit()};
  changeState(S::DASH_IMPACT);
}

void PlayerBase::stateDashImpact() {
  if (!state_dash_impact_data || !state_dash_impact_data->active) return;
  PlayerBase* other = enemy();
  // A knocked-out enemy is not thrown up again.
  if (!other || !other->isHurteable() || !world().overlaps(*this, *other)) return;
  DashImpactData& dash = *state_dash_impact_data;
  dash.active = false;
  other->heridaGrave(15, dash.direction.value_or(direction()), 50, true, dash.should_rotate_on_hit,
                     dash.rotate_on_hit_value);
  quitarHp(*other, dash.damage);
  createGFXImpact(*this, *other, ImpactKind::HEAVY);
  aumentarHitCounter(*this, dash.damage);
  combat::temblarCamara(5);
}

void PlayerBase::activateSpecialCounterPhysic(int wait) {
  timeline_running = false;
  changeState(S::COUNTER_SPECIAL_WAITING);
  changeStateToNormalRetarded(wait);
}

void continueSpecialPhysicCounter(PlayerBase& attacker, PlayerBase& counterer) {
  attacker.changeState(S::COUNTER_SPECIAL_DEFENDING);
  counterer.changeState(S::COUNTER_SPECIAL_ATTACKING);
}

double PlayerBase::getXOffset(double d) const {
  return x + platform::sign(original_x_scale) * platform::lengthdir_x(d, directionForHit());
}

double PlayerBase::getYOffset(double d) const { return y + platform::lengthdir_y(d, directionForHit()); }

void PlayerBase::separateFromEnemy(double d) {
  const PlayerBase* other = enemy();
  if (!other) return;
  const double aim = other->directionForHit();
  x = other->x + platform::lengthdir_x(d, aim);
  y = other->y + platform::lengthdir_y(d, aim);
  // The fighter's own base scale, so a large fighter stays large.
  const double base = std::abs(original_x_scale);
  image_xscale = x > other->x ? -base : base;
}

void volverALaNormalidad(platform::World& world, int usuario) {
  if (auto* caster = world.get<PlayerBase>(usuario)) caster->toNormalstate();
}

}  // namespace combat
