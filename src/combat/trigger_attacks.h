#pragma once
// Trigger attacks: a move releases a probe and waits (its timeline stopped). A ki probe that
// reaches the opponent holds it and the move goes on; any other end of the probe ends the move.
// The punch probe is the hit mask SpecialHitTriggerCollisioner (hit_masks.h).
#include "combat/ki_big.h"

namespace combat {

// The ki probe: flies straight along its first direction, deals no damage, catches the target
// (blocking or not) unless it is knocked out.
class KiTrigger : public KiBig {
  GAME_OBJECT(KiTrigger, KiBig)
 public:
  void onStep() override;
  void onDestroy() override;
};

// Run as the caster: stops its move, enters TRIGGER_KI_WAIT and releases the probe 16 px ahead,
// at the enemy, kept in `golpe` and listed. A life of -1 sets no limit.
void generateTriggerKi(PlayerBase& caster, int sprite, double speed = 6, int life = -1);
// Run as the caster: stops its move, enters TRIGGER_PUNCH_WAIT and puts the punch collider 16 px
// ahead, kept in `golpe`, not listed. `punch_type` is a TriggerPunchType.
void generateTriggerPunch(PlayerBase& caster, int punch_type = 2);

}  // namespace combat
