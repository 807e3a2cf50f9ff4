/*
 * Moves act on the two fighters through these free functions, which set sprite, animation, motion
 * or state on whichever fighter they are given. Nothing is stored here: what must outlast a call,
 * such as the settings of a dash, is written on the fighter. The longest path is the scripted hit,
 * which finds the opponent, counts the hit, picks a reaction by type, then takes the health and
 * shows the impact.
 */
#include "combat/move_primitives.h"

#include <cmath>

#include "combat/camera_helpers.h"
#include "combat/damage.h"
#include "combat/effects.h"
#include "combat/player_base.h"
#include "platform/draw.h"

namespace combat {
namespace S = combat::FighterState;

void hurtInCinematic(combat::PlayerBase& caller, double damage, double direction, double speed, int type, int time) {
  combat::PlayerBase* victim = caller.enemy();
  if (!victim) return;
  // The combo counter shows what the hit takes.
  combat::aumentarHitCounter(caller, damage);
  switch (type) {
    case HurtType::HEAVY:
      // A knocked-out fighter keeps its state: a move's last blow must not stand it up again.
      if (victim->state != S::DEFEAT) {
        // Read before the knock-back, because the state change below can itself pause the victim.
        // Only a victim that was not yet paused is passed to holdWhilePaused.
        const bool was_paused = victim->is_paused;
        combat::generateImpulseImpact(*victim, speed, direction);
        victim->changeState(S::HIPERDAMAGED_SPECIAL);
        victim->changeStateToNormalRetarded(time);
        victim->image_speed = 0;
        victim->image_angle = direction;
        if (!was_paused) victim->holdWhilePaused();
      }
      break;
    case HurtType::LIGHT:
    case HurtType::KO:
    case HurtType::ENERGY:
    case HurtType::SWORD:
      victim->heridaLeve(speed, direction, time, false);
      break;
    default:
      break;
  }
  // Runs for every type, the default included, and after the reaction, so the DEFEAT test above
  // sees the state from before this damage.
  combat::quitarHp(*victim, damage);
  combat::temblarCamara(5);
  combat::createGFXImpact(caller, *victim, type);
}

double timeForanimationWithAlarm(int sprite, int steps) {
  // A sprite of 12 frames over 30 steps advances 0.4 frame a step. Zero or negative steps give 0,
  // a still picture, instead of a division by zero.
  return steps > 0 ? platform::spriteFrames(sprite) / static_cast<double>(steps) : 0;
}

void playOver(combat::PlayerBase& fighter, int sprite, int steps) {
  fighter.sprite_index = sprite;
  fighter.image_index = 0;
  fighter.image_speed = timeForanimationWithAlarm(sprite, steps);
}

void setImageIndex(combat::PlayerBase& caller, double frame) { caller.image_index = frame; }

void pausePlayerInCinematic(combat::PlayerBase& fighter) { fighter.changeState(S::PAUSE); }

void setDefeatAirInSpecial(combat::PlayerBase& fighter, double speed, double direction) {
  fighter.motionSet(direction, speed);
  fighter.sprite_index = fighter.sprite_hiper_damaged;
}

void changeToDashTml(combat::PlayerBase& fighter, int sprite, double image_speed, int life, double speed) {
  fighter.sprite_index = sprite;
  fighter.image_speed = image_speed;
  // Stored before the state change, so that entering TRIGGER_DASH_TML already finds this dash's
  // values.
  fighter.state_trigger_dash_tml.life_time = life;
  fighter.state_trigger_dash_tml.speed = speed;
  fighter.changeState(S::TRIGGER_DASH_TML);
}

void changeToKiWithTml(combat::PlayerBase& fighter) {
  fighter.changeState(S::SPECIAL_KI_WITH_TML);
  fighter.timeline_running = true;
}



void posicionateForSpecial(combat::PlayerBase& attacker, combat::PlayerBase& target, double distance) {
  attacker.image_angle = target.image_angle = 0;
  attacker.y = target.y;
  // Only the sign of each scale changes below; a fighter drawn at 1.5 keeps that size when
  // mirrored.
  const double ax = std::abs(attacker.image_xscale), tx = std::abs(target.image_xscale);
  if (attacker.x > target.x) {
    attacker.image_xscale = -ax;
    target.image_xscale = tx;
  } else {
    target.image_xscale = -tx;
    attacker.image_xscale = ax;
  }
  const double facing = attacker.image_xscale < 0 ? -1 : 1;
  // With the target at 500 and a distance of 80, an attacker coming from 300 lands at 420, one
  // from 700 at 580. Equal positions count as standing on the left.
  attacker.x = target.x - facing * distance;
}

}  // namespace combat
