/*
 * Takes hit points, passes landed hits to the combo manager and places the special punches. Losses
 * go through quitarHp, which also restarts the damage trail and, at zero, plays the voice and
 * hands over the knock-out; stealHP relies on it too. Both punches share one helper that only
 * creates and fills in a hit mask, so no hit points change until that mask acts. The counters do
 * nothing for a fighter without a combo manager.
 */
#include "combat/damage.h"

#include <cmath>

#include "combat/battle_link.h"
#include "combat/combo_manager.h"
#include "combat/hit_masks.h"
#include "combat/player_base.h"
#include "platform/draw.h"
#include "platform/mathutil.h"
#include "platform/world.h"
#include "roster/sound_manager.h"

namespace combat {
namespace S = FighterState;

void quitarHp(PlayerBase& fighter, double amount) {
  const double before = fighter.hp;
  fighter.hp -= amount;
  restartDamageTrail(fighter);
  // Once the fighter counts as knocked out, further damage is still subtracted, but the voice and
  // the knock-out decision are not repeated.
  if (fighter.hp > 0 || fighter.isKnockedOut()) return;
  fighter.hp = 0;
  // Once per knock-out: later hits of a special on a fighter held at 0 stay silent.
  if (before > 0)
    if (auto* voices = fighter.world().get<roster::SoundManager>(fighter.sound_manager)) voices->playDefeatSound();
  PlayerBase* attacker = fighter.enemy();
  if (attacker && attacker->state != S::SPECIAL) decideNextPlayerIfNeeded(*attacker, fighter);
}

void aumentarHitCounter(PlayerBase& fighter, double damage) {
  if (ComboManager* combo = fighter.comboManager()) combo->addHitCounter(damage);
}

void aumentarTotalHitsSuccess(PlayerBase& fighter, double damage) {
  if (ComboManager* combo = fighter.comboManager()) combo->addGenericSuccess(damage);
}

// The drainer gains the full amount even if the target has less: draining 20 from a target with 5
// adds 20 and leaves the target at 0.
void stealHP(PlayerBase& drainer, PlayerBase& target, double amount) {
  drainer.hp += amount;
  quitarHp(target, amount);
}

namespace {

// The mask appears 0.6 of a sprite width along the puncher's drawn angle, so 60 ahead for a sprite
// 100 wide. `direction` is separate: it only sets the mask's own direction, and speed 0 adds no
// travel.
obj_mask_hit_2* punchAhead(PlayerBase& puncher, PlayerBase* target, double direction, int power, int condition) {
  const double reach = 0.6 * platform::spriteWidth(puncher.sprite_index);
  auto* mask = puncher.world().createDepth<obj_mask_hit_2>(
      puncher.x + platform::lengthdir_x(reach, puncher.image_angle),
      puncher.y + platform::lengthdir_y(reach, puncher.image_angle), obj_mask_hit_1::kDepth);
  puncher.golpe = mask->id();
  mask->setDirectionAndSpeed(direction, 0);
  mask->objetivo = target ? target->id() : platform::noone;
  mask->state_to_apply = condition;
  mask->time_to_normal = -1;
  mask->ping_pong_punch = false;
  mask->power_impact = power;
  return mask;
}

}  // namespace

void createConditionPunch(PlayerBase& puncher, int condition, PlayerBase* target, double direction) {
  punchAhead(puncher, target, direction, HitPower::LIGHT, condition);
}

void createKoPunch(PlayerBase& puncher, PlayerBase* target, double direction) {
  punchAhead(puncher, target, direction, HitPower::KO, 0);
}

void gainKiFromHit(PlayerBase& fighter) {
  if (fighter.ki < 100) fighter.ki += 1;
}

// The floor flag is written on every call, so a throw with the default clears one left by an
// earlier throw.
void generateImpact(PlayerBase& fighter, double direction, double speed, bool floor) {
  fighter.motionSet(direction, speed);
  fighter.image_angle = direction;
  fighter.sprite_index = fighter.sprite_hiper_damaged;
  fighter.impactToFloor = floor;
}

void generateImpulseImpact(platform::Instance& self, double speed, double direction) { self.motionSet(direction, speed); }

}  // namespace combat
