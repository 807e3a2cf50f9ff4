/*
 * Plays a list of actions, sorted by frame, on the two fighters of a battle. On each step the
 * actions that are due go through run in list order; after that, each side's charge is ended if
 * its time is up and its flight towards the opponent is steered. The fighters are looked up by id
 * every time, so one that is gone is skipped. Frames must rise by one per step, because the end of
 * a charge is matched by equality.
 */
#include "battle/battle_script.h"

#include "combat/control_player.h"
#include "combat/hit_masks.h"
#include "combat/move_starter.h"
#include "combat/player_base.h"
#include "platform/engine.h"
#include "platform/mathutil.h"

namespace battle {
namespace {

constexpr int kChargeKey = 32;  // Space, the human's charge input

}  // namespace

void BattleScript::step(platform::World& world, const int (&fighters)[2], int frame) {
  // An action whose frame has passed still runs, once, since next_ moves only forward. In an
  // unsorted list a later action at the front would hold back the earlier ones behind it.
  while (next_ < actions_.size() && actions_[next_].frame <= frame) {
    const shell::BattleAction& action = actions_[next_++];
    run(world, action, fighters[action.side], frame);
  }
  for (int side = 0; side < 2; ++side) {
    auto* f = world.get<combat::PlayerBase>(fighters[side]);
    // A charge of 30 frames begun at frame 100 ends in step 130; -1 means none is running. A
    // computer fighter is released just if it is still charging, as something else may have
    // changed its state since.
    if (charge_until_[side] == frame) {
      charge_until_[side] = -1;
      if (f && f->controlable)
        platform::engine().input().clearKey(kChargeKey);
      else if (f && f->state == combat::FighterState::CARGA)
        f->dejarDeCargar();
    }
    Steering& steer = steering_[side];
    const combat::PlayerBase* other = f ? f->enemy() : nullptr;
    // Outside the flying state the steering waits and stays active, so it goes on when the fighter
    // flies again.
    if (!steer.active || !f || !other || f->state != combat::FighterState::VOLANDO) continue;
    if (platform::point_distance(f->x, f->y, other->x, other->y) <= steer.distance) {
      f->setSpeed(0);
      steer.active = false;
      if (auto* human = dynamic_cast<combat::obj_control_player*>(f)) human->scripted_flight = false;
    } else {
      f->motionSet(f->directionForHit(), steer.speed);
    }
  }
}

void BattleScript::run(platform::World& world, const shell::BattleAction& action, int fighter, int frame) {
  auto* f = world.get<combat::PlayerBase>(fighter);
  if (!f) return;
  const std::string& op = action.op;
  // A new action for a side ends its earlier steering; fly_to then fills in its own below.
  steering_[action.side].active = op == "fly_to";
  // The human's arrows would stop a scripted flight at once; the action holds it instead.
  auto* human = dynamic_cast<combat::obj_control_player*>(f);
  // A fly with both speeds at 0 hands the arrows back to the human. Actions other than flights
  // leave the flag as it is.
  if (human && (op == "fly" || op == "fly_to"))
    human->scripted_flight = (op == "fly" && (action.hspeed != 0 || action.vspeed != 0)) || op == "fly_to";
  if (op == "fly") {
    f->setHspeed(action.hspeed);
    f->setVspeed(action.vspeed);
  } else if (op == "fly_to") {
    steering_[action.side] = {true, action.speed, action.distance};
  } else if (op == "boost") {
    f->setBoostMovement();
  } else if (op == "charge") {
    // The human holds its charge input; the computer charges as its AI does.
    if (f->controlable)
      platform::engine().input().simulateKeyPress(kChargeKey);
    else
      f->changeState(combat::FighterState::CARGA);
    charge_until_[action.side] = frame + action.frames;
  } else if (op == "move") {
    combat::startMoveInItsSlot(*f, action.number);
  } else if (op == "chase") {
    f->startChasingDash();
  } else if (op == "teleport") {
    f->teleportALadoOpuesto();
  } else if (op == "mask") {
    combat::PlayerBase* target = f->enemy();
    if (!target) return;
    combat::obj_mask_hit_1* mask = nullptr;
    // A kind other than "light" makes the heavy mask, the one that takes the power. Both appear on
    // the target itself.
    if (action.kind == "light") {
      mask = world.createDepth<combat::obj_mask_hit_1>(target->x, target->y, combat::obj_mask_hit_1::kDepth);
    } else {
      auto* heavy = world.createDepth<combat::obj_mask_hit_2>(target->x, target->y, combat::obj_mask_hit_1::kDepth);
      heavy->power_impact = action.power;
      mask = heavy;
    }
    mask->objetivo = target->id();
    mask->damage = action.damage;
    mask->setDirectionAndSpeed(action.direction, action.speed);
    f->golpe = mask->id();
  }
}

}  // namespace battle
