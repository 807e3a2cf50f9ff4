#pragma once
// The passive abilities' common part: bound to one fighter, started when it enters the battle and
// told of every state change it makes. The abilities themselves derive from HabilityBase.
#include <string>
#include <vector>

#include "platform/instance.h"

namespace combat {

class PlayerBase;

class HabilityBase : public platform::Instance {
  GAME_OBJECT(HabilityBase, platform::Instance)
 public:
  int hability_id = -1;
  int user = platform::noone;
  bool active = false;
  std::string hability_name;
  std::string hability_description;

  void initHability(PlayerBase& fighter);
  void onEnterBattle(PlayerBase& fighter);
  void onLeaveBattle() { onBattleEnd(); }
  virtual void onBattleEnd() { active = false; }
  void eliminate();
  // Whether the user's side holds one of the ids, leaving out empty slots and the user's own id.
  bool teamHasAnyCharacter(const std::vector<int>& ids) const;

  virtual void onInit() {}
  virtual void onStartBattle() {}
  virtual void onBattle() {}
  virtual void onChange(int /*old_state*/, int /*new_state*/) {}

  void onStep() override;
  void onDestroy() override;
  void onDraw() override {}
};

// The ability of an id 0 to 20 bound to the fighter, or -4 for an unknown id.
int createHability(PlayerBase& fighter, int id);
void eliminateHability(PlayerBase& fighter);

// Fighter addons (`AddonId` 0: the thunder).
class AddonBase : public platform::Instance {
  GAME_OBJECT(AddonBase, platform::Instance)
 public:
  int delegate = platform::noone;
  virtual void initAddon(PlayerBase& fighter);
  void eliminate() { destroy(); }
  void onDraw() override {}
};

class ThunderAddon : public AddonBase {
  GAME_OBJECT(ThunderAddon, AddonBase)
};

// The addon of an id, or -4 for an id the game does not know.
int createAddon(PlayerBase& fighter, int id);
void eliminateAddons(PlayerBase& fighter);

}  // namespace combat
