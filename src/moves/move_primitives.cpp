/*
 * Deals one scripted blow from a move's caster to its opponent: the hurt type picks the reaction,
 * then the damage, a camera shake and the impact effect follow.
 */
#include "moves/move_primitives.h"

#include "battle/multi_track_camera.h"
#include "combat/damage.h"
#include "combat/effects.h"
#include "combat/player_base.h"

namespace moves {
namespace S = combat::FighterState;

void hurtInCinematic(combat::PlayerBase& caller, double damage, double direction, double speed, int type, int time) {
  combat::PlayerBase* victim = caller.enemy();
  if (!victim) return;
  combat::aumentarHitCounter(caller, 0);
  switch (type) {
    case HurtType::HEAVY:
      // A knocked-out fighter keeps its state: a move's last blow must not stand it up again.
      if (victim->state != S::DEFEAT) {
        combat::generateImpulseImpact(*victim, speed, direction);
        victim->changeState(S::HIPERDAMAGED_SPECIAL);
        victim->changeStateToNormalRetarded(time);
        victim->image_speed = 0;
        victim->image_angle = direction;
      }
      break;
    case HurtType::LIGHT:
    case HurtType::KO:
    case HurtType::ENERGY:
    case HurtType::SWORD:
      victim->heridaLeve(speed, direction, time, false);
      break;
    // A type not listed gives no reaction, yet it still costs hit points and shows the impact.
    default:
      break;
  }
  // Taken after the switch, so the DEFEAT test there sees the state from before this blow's
  // damage.
  combat::quitarHp(*victim, damage);
  battle::temblarCamara(5);
  combat::createGFXImpact(caller, *victim, type);
}

}  // namespace moves
