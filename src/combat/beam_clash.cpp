// Where two beams meet: the tip colliders, the fighter's start of the energy clash, and what the
// computer's threat scan reads of a beam.
#include <vector>

#include "combat/battle_link.h"
#include "combat/control_cpu.h"
#include "combat/ki_small.h"
#include "combat/player_base.h"
#include "combat/special_energy.h"
#include "platform/mathutil.h"
#include "platform/world.h"

namespace combat {
namespace S = FighterState;

void ObjCollisionerEnergy::onStep() {
  // A small blast that flies into a beam's tip is spent on it.
  std::vector<int> spent;
  world().each<obj_ki_small>([&](obj_ki_small& ki) {
    if (platform::point_distance(x, y, ki.x, ki.y) <= kRadius + obj_ki_small::kHitRadius) spent.push_back(ki.id());
  });
  for (int id : spent)
    if (platform::Instance* ki = world().find(id)) ki->destroy();
  if (!active) return;
  ObjCollisionerEnergy* other = nullptr;
  world().each<ObjCollisionerEnergy>([&](ObjCollisionerEnergy& c) {
    if (!other && &c != this && c.delegate != delegate &&
        platform::point_distance(x, y, c.x, c.y) <= 2 * kRadius)
      other = &c;
  });
  if (!other) return;
  active = false;
  if (auto* beam = world().get<obj_special_energy>(delegate)) beam->onClashPower();
}

void PlayerBase::activarChoqueEnergy() {
  PlayerBase* other = enemy();
  if (!other || other->state == S::CLASH_ENERGY || !controlable) return;
  auto firstEnergy = [](PlayerBase& f) -> EnergyBase* {
    for (int id : f.energy_list)
      if (auto* e = f.world().get<EnergyBase>(id)) return e;
    return nullptr;
  };
  EnergyBase* mine = firstEnergy(*this);
  EnergyBase* theirs = firstEnergy(*other);
  if (!mine || !theirs) return;
  EnergyBase* my_copy = world().get<EnergyBase>(mine->duplicate());
  EnergyBase* their_copy = world().get<EnergyBase>(theirs->duplicate());
  if (!my_copy || !their_copy) {
    // Something that cannot be copied cannot clash.
    for (EnergyBase* copy : {my_copy, their_copy})
      if (copy) copy->destroy();
    return;
  }
  my_copy->stop();
  their_copy->stop();
  // Every energy either side has out ends now, not only what leaving the launching state takes:
  // a fighter let go from a freeze is put back in the state it had before, so its beam may live
  // on outside that state, and it must not hit through the clash. The copies are not listed.
  for (PlayerBase* f : {this, other}) f->destroyEnergy();
  changeState(S::CLASH_ENERGY);
  other->changeState(S::CLASH_ENERGY);
  startEnergyClash(*this, *other, my_copy->id(), their_copy->id());
}

void registerBeamThreat() {
  registerBeamKind([](platform::World& world, double px, double py) -> std::optional<ProjectileView> {
    obj_special_energy* best = nullptr;
    double best_d = 0;
    world.each<obj_special_energy>([&](obj_special_energy& beam) {
      const double d = platform::point_distance(px, py, beam.xFin, beam.yFin);
      if (!best || d < best_d) {
        best = &beam;
        best_d = d;
      }
    });
    if (!best) return std::nullopt;
    ProjectileView view;
    view.id = best->id();
    view.objetivo = best->objetivo;
    view.active = best->active;
    view.haceDano = best->haceDano;
    view.x = best->xFin;
    view.y = best->yFin;
    view.speed = obj_special_energy::kGrowth;
    view.direction = platform::point_direction(best->xInicio, best->yInicio, best->xFin, best->yFin);
    view.kiSpeed = best->kiSpeed;
    return view;
  });
}

}  // namespace combat
