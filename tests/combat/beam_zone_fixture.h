#pragma once
// The melee pair for the beams, zones and clashes: the frames on which a target lost hit points,
// and the pair put back in flight where the fixture placed it, for a table of cases on one pair.
#include <vector>

#include "melee_fixture.h"

namespace testing_combat {

class BeamZoneTest : public MeleeTest {
 protected:
  // Steps `frames` frames; the ones (counted from 1) after which the target had lost hit points.
  std::vector<int> hitFrames(combat::PlayerBase& target, int frames) {
    std::vector<int> out;
    for (int f = 1; f <= frames; ++f) {
      const double hp = target.hp;
      steps(1);
      if (target.hp < hp) out.push_back(f);
    }
    return out;
  }
  void resetPair(double human_x = 400, double cpu_x = 600) {
    for (combat::PlayerBase* f : {human, cpu}) {
      f->changeState(combat::FighterState::VOLANDO);
      f->setSpeed(0);
      f->alarm.fill(-1);
      f->y = 800;
    }
    human->x = human_x;
    cpu->x = cpu_x;
  }
};

}  // namespace testing_combat
