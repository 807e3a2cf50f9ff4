// The two trigger probes a move releases and waits on.
#include "combat/trigger_attacks.h"

#include "combat/hit_masks.h"
#include "combat/player_base.h"
#include "platform/mathutil.h"
#include "platform/world.h"

namespace combat {
namespace S = FighterState;

void KiTrigger::onStep() {
  stepExpansion();
  stepSpawnGrowIn();
  PlayerBase* t = target();
  if (!active || !t || t->state == S::DEFEAT || !world().overlaps(*this, *t)) return;
  active = false;
  // Only a caster still waiting on its probe goes on with the move; one knocked out of the wait
  // meanwhile does not, and the target is not held for a move that will not come.
  if (PlayerBase* c = caster(); c && c->state == S::TRIGGER_KI_WAIT) {
    c->changeState(S::TRIGGER_KI_SUCCESS);
    t->changeState(S::DEFENDING_CINEMATIC);
  }
  destroy();
}

void KiTrigger::onDestroy() {
  if (PlayerBase* c = caster()) c->resolverTriggerKi();
}

void generateTriggerKi(PlayerBase& caster, int sprite, double speed, int life) {
  caster.timeline_running = false;
  caster.changeState(S::TRIGGER_KI_WAIT);
  auto* probe = caster.world().createDepth<KiTrigger>(caster.x + 16 * caster.image_xscale, caster.y, KiBig::kDepth);
  caster.golpe = probe->id();
  probe->sprite_index = sprite;
  probe->objetivo = caster.enemigo;
  const double dir = caster.directionForHit();
  probe->setSpeed(speed);
  probe->setDirection(dir);
  probe->usuario = caster.id();
  probe->alarm[KiBig::kAlarmLife] = life;
  caster.saveEnergy(probe->id());
}

void generateTriggerPunch(PlayerBase& caster, int punch_type) {
  caster.timeline_running = false;
  caster.changeState(S::TRIGGER_PUNCH_WAIT);
  auto* probe = caster.world().createDepth<SpecialHitTriggerCollisioner>(caster.x + 16 * caster.image_xscale,
                                                                         caster.y, obj_mask_hit_1::kDepth);
  caster.golpe = probe->id();
  probe->timeline_trigger = -1;
  probe->objetivo = caster.enemigo;
  probe->delegate = caster.id();
  probe->punch_type = punch_type;
}

}  // namespace combat
