#pragma once
// Fighter addons: decorations a fighter carries while it is loaded from a record that lists them
// (`AddonId` 0, THUNDER, is the only one).
#include "platform/instance.h"

namespace combat {

class PlayerBase;

namespace AddonId {
inline constexpr int THUNDER = 0;
}

class AddonBase : public platform::Instance {
  GAME_OBJECT(AddonBase, platform::Instance)
 public:
  int delegate = platform::noone;
  virtual void initAddon(PlayerBase& fighter);
  void eliminate() { destroy(); }
};

// Sparks drawn on the fighter that carries them; they end with it.
class ThunderAddon : public AddonBase {
  GAME_OBJECT(ThunderAddon, AddonBase)
 public:
  void onCreate() override;
  void onEndStep() override;
};

// The addon of an id at the fighter, in front of it; -4 for an id the game does not know.
int createAddon(PlayerBase& fighter, int id);
// Destroys every addon of the fighter and empties its list.
void eliminateAddons(PlayerBase& fighter);

}  // namespace combat
