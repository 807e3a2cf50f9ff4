/*
 * Registers with the engine the object types a battle is made of, then the battle rooms, each of
 * which starts with a single controller at the origin. It has to run before either room is
 * entered.
 */
#include "battle/battle_rooms.h"

#include "battle/battle_control.h"
#include "battle/battle_shells.h"
#include "battle/hud.h"
#include "battle/multi_track_camera.h"
#include "combat/combo_manager.h"
#include "combat/condition_player_manager.h"
#include "combat/control.h"
#include "combat/hability_base.h"
#include "combat/solid.h"
#include "combat/stats_manager.h"
#include "platform/engine.h"
#include "shell/rooms.h"

namespace battle {

void setupBattleRooms(platform::Engine& engine) {
  auto& objects = engine.objects();
  objects.add<combat::obj_solid>();
  objects.add<combat::obj_control_player>();
  objects.add<combat::obj_control_cpu>();
  objects.add<combat::StatsManager>();
  objects.add<combat::ConditionPlayerManager>();
  objects.add<combat::ComboManager>();
  objects.add<combat::HabilityBase>();
  objects.add<combat::ThunderAddon>();
  // The rooms below name their instance by the string "obj_battle_control", so this type must be
  // registered for the name to be found.
  objects.add<obj_battle_control>();
  objects.add<BattleWrapper>();
  objects.add<obj_hud>();
  objects.add<obj_background>();
  objects.add<obj_commentator_martial>();
  objects.add<CombatDialogueController>();
  // Both rooms get the same size and contents and differ by name alone; a change here reaches
  // both.
  for (const char* room : {shell::rooms::kBattle, shell::rooms::kBattleScenaryHistory})
    engine.rooms().add({.name = room,
                        .width = obj_battle_control::kRoomWidth,
                        .height = obj_battle_control::kRoomHeight,
                        .instances = {{"obj_battle_control", 0, 0, 0}}});
}

}  // namespace battle
