/*
 * Puts a fighter into a timed condition and draws the matching icon above it. `startCondition`
 * stops the fighter and arms its return to normal, while an alarm flips the icon's image
 * independently of any condition. The fighter is looked up by id on each use, so once it is gone
 * nothing is held or drawn.
 */
#include "combat/condition_player_manager.h"

#include <cmath>

#include "combat/buffs.h"
#include "combat/fighter_state.h"
#include "combat/player_base.h"
#include "platform/draw.h"
#include "platform/engine.h"

namespace combat {

ConditionPlayerManager* createConditionPlayerManager(PlayerBase& fighter) {
  auto* manager =
      fighter.world().createDepth<ConditionPlayerManager>(fighter.x, fighter.y, fighter.depth - 1);
  manager->delegate = fighter.id();
  return manager;
}

void ConditionPlayerManager::onCreate() { alarm[0] = 1; }

void ConditionPlayerManager::onAlarm(int index) {
  if (index != 0) return;
  sub_image = sub_image == 0 ? 1 : 0;
  alarm[0] = 4;
}

void ConditionPlayerManager::startCondition(int kind, int frames) {
  auto* fighter = world().get<PlayerBase>(delegate);
  if (!fighter) return;
  if (fighter->state == FighterState::DEFEAT || fighter->state == FighterState::WINNER) return;
  // A condition that lands during another skips the state change but still replaces the kind and
  // the return time.
  if (fighter->state != FighterState::IN_CONDITION) fighter->changeState(FighterState::IN_CONDITION);
  state = kind;
  // Only the two kinds below arm the return to normal, so pass no other value.
  if (kind == ConditionType::STUNNED) {
    condition_sprite = platform::spriteIndex("spr_condition_stunned");
    fighter->stopNormalStepAlarm();
    fighter->setSpeed(0);
    fighter->changeStateToNormalRetarded(frames);
  } else if (kind == ConditionType::CONFUSED) {
    fighter->stopNormalStepAlarm();
    fighter->setHspeed(0);
    fighter->setVspeed(0);
    fighter->setSpeed(0);
    // Confusion also removes gravity; a stun leaves it as it was.
    fighter->gravity = 0;
    fighter->changeStateToNormalRetarded(frames);
  }
}

// Drops the icon only; the fighter's own state is not touched.
void ConditionPlayerManager::resetState() { state = ConditionType::NONE; }

void ConditionPlayerManager::onDraw() {
  auto* fighter = world().get<PlayerBase>(delegate);
  if (!fighter) return;
  const platform::BBox box = fighter->bbox();
  if (state == ConditionType::STUNNED) {
    platform::drawSprite(condition_sprite, sub_image, fighter->x, box.top);
  } else if (state == ConditionType::CONFUSED) {
    // Swings 3 px either way about once every 2.1 seconds, so the icon floats 3 to 9 px above the
    // box.
    const double bob = std::sin(platform::engine().currentTimeMs() * 0.003) * 3;
    platform::drawSprite(platform::spriteIndex("spr_gfx_state_confused"), sub_image, fighter->x, box.top - 6 + bob);
  }
}

}  // namespace combat
