/*
 * Registers what a battle is built from and then the rooms it is fought in. Object types go into
 * the engine's object registry, timelines into its timeline registry, and each room gets an
 * instance list that names its one controller by string. The rest of the types registered here
 * stand in no room of this function, so they come into play only when other code creates them. It
 * runs once per engine from the game's setup, before the battle hooks are set up and before a
 * battle harness may pick another first room.
 */
#include "game/battle_rooms.h"

#include "battle/background.h"
#include "battle/battle_control.h"
#include "battle/battle_link.h"
#include "battle/clash_minigames.h"
#include "battle/combat_dialogue.h"
#include "battle/commentator.h"
#include "battle/decoration.h"
#include "battle/env_item.h"
#include "battle/history_battle_control.h"
#include "battle/hud.h"
#include "battle/multi_track_camera.h"
#include "combat/addons.h"
#include "combat/background_effect.h"
#include "combat/combo_manager.h"
#include "combat/condition_player_manager.h"
#include "combat/control.h"
#include "combat/effect_objects.h"
#include "combat/frame_players.h"
#include "combat/hability_catalogue.h"
#include "combat/hit_masks.h"
#include "combat/ki_big.h"
#include "combat/ki_hurteable.h"
#include "combat/ki_small.h"
#include "combat/mobile_device_drawer.h"
#include "combat/particle_system.h"
#include "combat/repeat_energy.h"
#include "combat/solid.h"
#include "combat/special_energy.h"
#include "combat/special_energy_cinematic.h"
#include "combat/stats_manager.h"
#include "combat/triangle_ki.h"
#include "combat/trigger_attacks.h"
#include "combat/zones.h"
#include "modes/battle_summary_view.h"
#include "moves/move_interpreter.h"
#include "moves/move_timeline.h"
#include "moves/sequence_manager.h"
#include "moves/special_timelines.h"
#include "platform/engine.h"
#include "shell/rooms.h"

namespace game {

// Adding a battle object takes a line here and nothing else in this function, unless it should
// already stand in a room when the room opens; then it also needs an entry in that room's
// instances.
void setupBattleRooms(platform::Engine& engine) {
  // These two take the whole engine instead of one registry, and they come before any object or
  // timeline of the battle is registered.
  battle::installBattleLink(engine);
  moves::installMoveStarter(engine);
  auto& objects = engine.objects();
  objects.add<combat::obj_solid>();
  objects.add<combat::obj_control_player>();
  objects.add<combat::obj_control_cpu>();
  objects.add<combat::StatsManager>();
  objects.add<combat::ConditionPlayerManager>();
  objects.add<combat::ComboManager>();
  objects.add<combat::obj_comboMng_skelb73>();
  objects.add<combat::combo_manager_cpu>();
  objects.add<combat::HabilityBase>();
  objects.add<combat::TelequinesisHability>();
  // A helper that receives the registry adds its own group of types, so a new type of that group
  // belongs in the helper and not in this list. The same holds for registerSequenceObjects and
  // addStageDrawers below.
  combat::registerHabilityObjects(objects);
  objects.add<combat::MobileDeviceDrawer>();
  objects.add<combat::ThunderAddon>();
  objects.add<combat::obj_particle_sysyem>();
  objects.add<combat::obj_eff_endWithAnim>();
  objects.add<combat::EffectGFXIndeterminateTime>();
  objects.add<combat::AnimationController>();
  objects.add<combat::obj_efffect_carga>();
  objects.add<combat::obj_gfx_sparks>();
  objects.add<combat::ThunderGFX>();
  objects.add<combat::BackgroundEffect>();
  objects.add<combat::obj_mask_hit_1>();
  objects.add<combat::obj_mask_hit_2>();
  objects.add<combat::SpecialHitTriggerCollisioner>();
  objects.add<combat::KiBig>();
  objects.add<combat::KiBigMultiHits>();
  objects.add<combat::KiTrigger>();
  objects.add<combat::MultipleEnergyManager>();
  objects.add<combat::obj_ki_small>();
  objects.add<combat::obj_ki_hurteable>();
  objects.add<combat::RepeatEnergyManager>();
  // This call receives neither the engine nor a registry, so what it records is kept outside both.
  // It follows the registration of the small ki types, as registerBeamThreat further down follows
  // that of the beams.
  combat::registerSmallKiForThreatScan();
  // The move timelines go to a registry of their own, apart from the objects; three calls fill it,
  // and registerSequenceObjects then returns to the object registry.
  moves::defineCombatTimelines(engine.timelines());
  moves::defineSpecialTimelines(engine.timelines());
  moves::defineDataMoves(engine.timelines());
  moves::registerSequenceObjects(objects);
  // The two controllers that the room table below names by string are registered here. The strings
  // there must stay equal to these type names, since the compiler can't check one against the
  // other.
  objects.add<battle::obj_battle_control>();
  objects.add<battle::HistoryBattleControl>();
  objects.add<battle::BattleWrapper>();
  objects.add<battle::obj_hud>();
  objects.add<battle::obj_background>();
  objects.add<battle::obj_commentator_base>();
  objects.add<battle::Decoration>();
  battle::addStageDrawers(objects);
  objects.add<battle::QuarroxCoreBoss>();
  objects.add<battle::CoreQuarroxRay>();
  objects.add<battle::obj_commentator_martial>();
  objects.add<battle::CombatDialogueController>();
  // Story chapters without a cinematic are fought under the story child of the controller.
  const std::pair<const char*, const char*> battle_rooms[] = {{shell::rooms::kBattle, "obj_battle_control"},
                                                             {shell::rooms::kBattleScenaryHistory, "HistoryBattleControl"}};
  for (const auto& [room, controller] : battle_rooms)
    engine.rooms().add({.name = room,
                        .width = battle::obj_battle_control::kRoomWidth,
                        .height = battle::obj_battle_control::kRoomHeight,
                        .instances = {{controller, 0, 0, 0}}});
  objects.add<battle::PowerClashManager>();
  objects.add<battle::EnergyClashManager>();
  objects.add<combat::obj_special_energy>();
  objects.add<combat::SpecialEnergyRotable>();
  objects.add<combat::FakeSpecialEnergy>();
  objects.add<combat::ObjCollisionerEnergy>();
  objects.add<combat::ObjCollisioner>();
  objects.add<combat::SpecialEnergyBloomEffectManager>();
  objects.add<combat::SpecialEnergyCinematic>();
  objects.add<combat::SpecialCinematicController>();
  objects.add<combat::CinematicDrawer>();
  objects.add<combat::CinematicController>();
  objects.add<combat::KiExpandableArea>();
  objects.add<combat::KiExplosionZone>();
  objects.add<combat::KiSquareZone>();
  objects.add<combat::SpecialKiTriangleIncremental>();
  combat::registerBeamThreat();
  objects.add<modes::BattleSummaryView>();
  // Unlike the battle rooms, this one states no width or height and so keeps the defaults of the
  // room description.
  engine.rooms().add({.name = shell::rooms::kBattleSummary, .instances = {{"BattleSummaryView", 0, 0, 0}}});
}

}  // namespace game
