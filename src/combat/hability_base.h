#pragma once
// The passive abilities' common part: bound to one fighter, started when it enters the battle,
// told of every state change it makes, stepped every frame while it runs, and ended when it
// leaves. The abilities themselves derive from HabilityBase and replace its hooks.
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
  std::string hability_name = "HabilityBase";
  std::string hability_description;

  // The life cycle, in the order the framework runs it.
  void initHability(PlayerBase& fighter);
  void startBattle();
  void onEnterBattle(PlayerBase& fighter);
  void onLeaveBattle();
  void eliminate();
  // Whether the user's own side holds one of the ids; empty slots and the user's own id are
  // left out, and members not yet sent in or already knocked out count.
  bool teamHasAnyCharacter(const std::vector<int>& ids) const;
  // The user, or nullptr once it has gone.
  PlayerBase* userFighter() const;

  // Hooks. A child's onBattleEnd replaces the base one and sets `active` false itself.
  virtual void onInit() {}
  virtual void onStartBattle() {}
  virtual void onBattle() {}
  virtual void onChange(int /*old_state*/, int /*new_state*/) {}
  virtual void onBattleEnd() { active = false; }

  void onStep() override;
  void onDestroy() override;
  void onDraw() override {}
};

// The ability of an id 0 to 20, at the fighter and bound to it; -4 for any other id.
int createHability(PlayerBase& fighter, int id);
// Destroys the fighter's ability if it has a live one; its `hability` is -4 afterwards.
void eliminateHability(PlayerBase& fighter);

}  // namespace combat
