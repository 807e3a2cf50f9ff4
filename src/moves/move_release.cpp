#include "moves/move_release.h"

#include "combat/player_base.h"
#include "moves/move_interpreter.h"
#include "platform/world.h"

namespace moves {
namespace {
namespace S = combat::FighterState;

bool heldWithoutReturn(const combat::PlayerBase& e) {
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

}  // namespace

void MoveReleaseWatch::onBeginStep() {
  auto* f = world().get<combat::PlayerBase>(caster);
  if (!f || f->move_run != run) {
    destroy();
    return;
  }
  if (f->state != S::VOLANDO) {
    busy = true;
    return;
  }
  if (!busy) return;
  if (combat::PlayerBase* e = f->enemy(); e && heldWithoutReturn(*e)) e->changeStateToNormalRetarded(kHeldReleaseSteps);
  destroy();
}

void watchMoveRelease(platform::Instance& caster) {
  auto* f = dynamic_cast<combat::PlayerBase*>(&caster);
  if (!f) return;
  auto* watch = f->world().create<MoveReleaseWatch>(f->x, f->y);
  watch->caster = f->id();
  watch->run = f->move_run;
  watch->busy = f->state != S::VOLANDO;
}

}  // namespace moves
