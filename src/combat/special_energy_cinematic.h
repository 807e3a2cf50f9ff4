#pragma once
// The cinematic beam: a special energy beam whose hit deals nothing but hands the move back to
// its timeline, so the moments after it play the hit as a scene. Its caster waits in
// TRIGGER_KI_WAIT meanwhile; a caster knocked out of the wait has lost the move, and the beam
// goes without touching the caster's state.
#include <optional>

#include "combat/special_energy.h"

namespace combat {

class SpecialEnergyCinematic : public obj_special_energy {
  GAME_OBJECT(SpecialEnergyCinematic, obj_special_energy)
 public:
  int timeline_cinematic = platform::noone;  // stored from the starter; nothing reads it

  // Whether the caster still waits on this beam (a pause keeps the wait).
  bool casterWaiting() const;

  void onStep() override;
  void onImpact() override;

 protected:
  void onLifeEnd() override;
};

// Run as the caster in a moment: stops the move, waits in TRIGGER_KI_WAIT and fires the beam at
// its opponent, listed in its energies. A sound of -4 plays none.
SpecialEnergyCinematic* generateEnergyCinematic(PlayerBase& caster, int sprite, double offset, int timeline = -4,
                                                int life = 85, int sound = -4,
                                                std::optional<double> angle = std::nullopt);

}  // namespace combat
