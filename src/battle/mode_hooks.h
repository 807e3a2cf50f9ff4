#pragma once
// What a battle hands to the mode that started it. The modes set on the current engine, a battle
// type each, what they do once the fighters exist, as an enemy is created and when the battle
// ends; the battle calls them and knows no mode. A type without a hook (any type, in an engine
// the modes did not set up) gets the battle's own handling (none at the start, the end menu at
// the end).
namespace combat {
class PlayerBase;
}

namespace battle {

class obj_battle_control;

struct ModeHooks {
  // The fighters of both sides and the hazard exist, before they are placed.
  void (*fighters_created)(obj_battle_control& control) = nullptr;
  // Side 1's fighter for slot `slot` was just created.
  void (*enemy_created)(obj_battle_control& control, combat::PlayerBase& enemy, int slot) = nullptr;
  // The battle ended and `battle_result` is written: the mode routes to its next screen.
  void (*battle_ended)(obj_battle_control& control, bool won) = nullptr;
};

// Sets the current engine's hooks of `battle_type`; a type outside the battle types is ignored.
void setModeHooks(int battle_type, ModeHooks hooks);
// The current engine's hooks of `battle_type`; all empty for a type nobody set.
const ModeHooks& modeHooks(int battle_type);

}  // namespace battle
