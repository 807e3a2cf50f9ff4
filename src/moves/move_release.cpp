/*
 * Follows one run of a fighter's move with a watch that checks at the start of a step whether the
 * run is over. The watch ends when the caster is gone, has begun another run, or is back in
 * neutral after leaving it. Only that last end frees a held opponent; any of them returns the
 * camera if the run was marked for it.
 */
#include "moves/move_release.h"

#include "battle/battle_control.h"
#include "combat/camera_helpers.h"
#include "combat/player_base.h"
#include "moves/move_interpreter.h"
#include "platform/world.h"

namespace moves {
namespace {
namespace S = combat::FighterState;

bool heldWithoutReturn(const combat::PlayerBase& e) {
  // A normal alarm of 0 or more means a return is already pending, so the opponent needs no second
  // one.
  if (e.isKnockedOut() || e.is_paused || e.alarm[combat::PlayerBase::kAlarmNormal] >= 0) return false;
  switch (e.state) {
    case S::PAUSE:
    case S::SPECIAL_DEFENDING:
    case S::DEFENDING_CINEMATIC:
    case S::HIPERDAMAGED_SPECIAL:
    case S::HIPERDAMAGED:
      return true;
    default:
      return false;
  }
}

// The camera back at rest, unless the battle is over (the winner holds it) or the battle's own
// intro step has it.
void releaseCamera(platform::World& world) {
  if (const auto* control = world.first<battle::obj_battle_control>()) {
    namespace B = battle::BattleState;
    if (control->battle_decided || control->battle_state == B::INTRO_PLAYER1 ||
        control->battle_state == B::INTRO_PLAYER2)
      return;
  }
  combat::desfijarCamara();
}

}  // namespace

void MoveReleaseWatch::onBeginStep() {
  auto* f = world().get<combat::PlayerBase>(caster);
  // Another run (a move, a charge) or the caster gone: this run is over.
  if (!f || f->move_run != run) {
    if (release_camera) releaseCamera(world());
    destroy();
    return;
  }
  if (f->state != S::VOLANDO) {
    busy = true;
    return;
  }
  // Neutral here only means the move has not taken hold yet, so the watch goes on.
  if (!busy) return;
  if (combat::PlayerBase* e = f->enemy(); e && heldWithoutReturn(*e)) e->changeStateToNormalRetarded(kHeldReleaseSteps);
  if (release_camera) releaseCamera(world());
  destroy();
}

void watchMoveRelease(platform::Instance& caster) {
  auto* f = dynamic_cast<combat::PlayerBase*>(&caster);
  if (!f) return;
  auto* watch = f->world().create<MoveReleaseWatch>(f->x, f->y);
  watch->caster = f->id();
  watch->run = f->move_run;
  // A caster already out of neutral counts as busy at once, so a return before the first check
  // still ends the watch.
  watch->busy = f->state != S::VOLANDO;
}

void releaseCameraAtMoveEnd(platform::Instance& caster) {
  auto* f = dynamic_cast<combat::PlayerBase*>(&caster);
  if (!f) return;
  f->world().each<MoveReleaseWatch>([&](MoveReleaseWatch& w) {
    if (w.alive() && w.caster == f->id() && w.run == f->move_run) w.release_camera = true;
  });
}

}  // namespace moves
