#pragma once
// The common face of the energy attacks a fighter keeps in its `energy_list`: big ki balls, trigger
// balls, beams, areas, zones and cones. What a list walk may ask of any entry is declared here and
// does nothing by default; each kind answers what it can (a beam clash needs stop, duplicate and
// addAdvantage; a fighter's freeze needs pause and despause).
#include "combat/freezable.h"
#include "platform/instance.h"

namespace combat {

class EnergyBase : public platform::Instance, public Freezable {
  GAME_OBJECT(EnergyBase, platform::Instance)
 public:
  // May hit; false while parked, paused or between the hits of a static ball.
  bool active = true;

  virtual void onImpact() {}
  virtual void stop() {}
  // A copy of this energy for a beam clash; noone for a kind that has none.
  virtual int duplicate() { return platform::noone; }
  virtual void addAdvantage(double /*amount*/) {}
  void pause() override {}
  void despause() override {}
};

}  // namespace combat
