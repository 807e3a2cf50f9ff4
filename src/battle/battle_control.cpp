// The battle controller's set-up: slot records, fighters, their stat hooks and the battle-owned
// instances, up to the first step.
#include "battle/battle_control.h"

#include <cmath>

#include "battle/background.h"
#include "battle/battle_link.h"
#include "battle/battle_setup.h"
#include "battle/combat_dialogue.h"
#include "battle/commentator.h"
#include "battle/controller_hook.h"
#include "battle/env_item.h"
#include "battle/hud.h"
#include "battle/mode_hooks.h"
#include "battle/multi_track_camera.h"
#include "battle/texture_groups.h"
#include "combat/combo_manager.h"
#include "combat/control.h"
#include "combat/frame_players.h"
#include "combat/mobile_device_drawer.h"
#include "combat/particle_system.h"
#include "combat/solid.h"
#include "combat/stats_manager.h"
#include "platform/engine.h"
#include "shell/character_table.h"
#include "shell/globals.h"
#include "shell/rooms.h"

namespace battle {

obj_battle_control::obj_battle_control() {
  // The link is installed only when an engine is current; a controller built without one leaves it
  // alone.
  if (platform::Engine* engine = platform::Engine::current()) installBattleLink(*engine);
}
namespace {

// Guards the reads of the character table by id: negative fillers such as -4 and ids past its end
// both fail.
bool validFighter(int id) { return id >= 0 && id < static_cast<int>(shell::global().character.size()); }

// A slot past the end of a short team gives -1, which validFighter refuses, so its record comes
// out empty.
int teamId(int side, int slot) {
  const auto& members = shell::global().team[side];
  return slot < static_cast<int>(members.size()) ? members[slot] : -1;
}

}  // namespace

PlayerInBattleData createPlayerInBattleData(int id) {
  PlayerInBattleData data;
  // Any id outside the table stands for an empty slot (the modes pad their teams with -4).
  if (!validFighter(id)) return data;
  data.index = id;
  data.max_hp = shell::global().character[id].stats.hp;
  // Starts full. changePlayer stores the leaving fighter's hp here, and replacePlayer gives it
  // back, capped at max_hp, when that slot returns.
  data.hp_actual = data.max_hp;
  return data;
}

// Looked up afresh on each call, so no pointer outlives the controller; callers must expect
// nullptr between battles.
obj_battle_control* battleControl() {
  platform::Engine* e = platform::Engine::current();
  return e ? e->world().first<obj_battle_control>() : nullptr;
}

void BattleControlBase::onCreate() { loadBattleTextureGroups(); }

// Undoes the load in onCreate. It runs from BattleControlBase::onDestroy, so a child that
// overrides onDestroy must still call Super.
void BattleControlBase::cleanResources() { clearBattleTextureGroups(); }

void BattleWrapper::onCreate() { shell::cargarDatosDeLuchadores(); }

combat::PlayerBase* obj_battle_control::fighter(int id) const { return world().get<combat::PlayerBase>(id); }

// The control child a side's fighters take: the player's unless a --battle set-up gave the side
// to the computer (or the player the other side).
combat::PlayerBase* createFighterOf(platform::World& world, int side, double x, double y) {
  if (shell::global().battle_control_cpu[side]) return world.create<combat::obj_control_cpu>(x, y);
  return world.create<combat::obj_control_player>(x, y);
}

// The human's combo manager reads the keys; a computer fighter's takes the AI's blows.
void giveComboManager(combat::PlayerBase& f) {
  combat::ComboManager* combo = nullptr;
  // Reads controlable and, below, id_character, so a creator sets the flag and loads the fighter
  // before calling this.
  if (f.controlable) {
    combo = f.world().create<combat::obj_comboMng_skelb73>(f.x, f.y);
  } else {
    combo = f.world().create<combat::combo_manager_cpu>(f.x, f.y);
  }
  // Manager and fighter hold each other by id, not by pointer.
  combo->delegate = f.id();
  combo->script_combo_character = combat::createComboManagerForId(f.id_character);
  f._combo_manager = combo->id();
}

combat::PlayerBase* obj_battle_control::createPlayer(int id) {
  // onCreate lays the floor before any fighter is made; with no solid in the world the fighter
  // would start at y 0.
  const auto* floor = world().first<combat::obj_solid>();
  auto* f = createFighterOf(world(), 0, 400, floor ? floor->y : 0);
  f->controlable = !shell::global().battle_control_cpu[0];
  f->loadSprites(id);
  f->sprite_index = f->mask_index = f->sprite_idle;
  combat::moveToFloor(*f);
  f->index_team = 0;
  f->battle_side = 0;
  giveComboManager(*f);
  return f;
}

combat::PlayerBase* obj_battle_control::createCPUFighter(int id, int slot, int side) {
  const auto* floor = world().first<combat::obj_solid>();
  // Allies are always the computer's.
  combat::PlayerBase* f = side == 0 ? world().create<combat::obj_control_cpu>(600, floor ? floor->y : 0)
                                    : createFighterOf(world(), 1, 600, floor ? floor->y : 0);
  // Taken from the object really made, not from battle_control_cpu: an ally on side 0 is a
  // computer fighter even when the player holds that side.
  f->controlable = f->is<combat::obj_control_player>();
  f->loadSprites(id);
  f->sprite_index = f->mask_index = f->sprite_idle;
  combat::moveToFloor(*f);
  f->index_team = side;
  f->battle_side = side == 0 ? 0 : 1;
  // The link back to the slot record: handleFighterDefeated finds the next enemy of a team battle,
  // and a fallen ally's record, by this number.
  f->battle_index = slot;
  giveComboManager(*f);
  return f;
}

combat::PlayerBase* obj_battle_control::createEnemy(int id, int slot) {
  combat::PlayerBase* enemy = createCPUFighter(id, slot, 1);
  // Runs once the fighter is complete, because the hook or the level scaling changes its loaded
  // stats. replacePlayer calls the same hook for each enemy that comes in later.
  onEnemyCreated(*enemy, slot);
  return enemy;
}

combat::PlayerBase* obj_battle_control::createAlly(int id, int slot) { return createCPUFighter(id, slot, 0); }

void obj_battle_control::spawnEnemies() {
  combat::PlayerBase* p1 = fighter(player1);
  // Outside team battles one enemy instance serves the whole side: the other members wait as slot
  // records, and replacePlayer loads them into this same instance.
  if (shell::global().battle_data.play_mode != PlayMode::TEAM_VS_TEAM) {
    combat::PlayerBase* p2 = createEnemy(teamId(1, 0), 0);
    player2 = p2->id();
    p1->enemigo = p2->id();
    p2->enemigo = p1->id();
    // Turned round, since placeFighters puts the enemy side to the right of the player.
    p2->image_xscale = -p2->image_xscale;
    enemy_players = {p2->id()};
    return;
  }
  int n = 0;
  for (int id : shell::global().team[1]) {
    if (!validFighter(id)) continue;
    combat::PlayerBase* enemy = createEnemy(id, n);
    enemy->x = 600 + 50 * n;
    enemy->enemigo = p1->id();
    enemy->image_xscale = -enemy->image_xscale;
    enemy_players.push_back(enemy->id());
    ++n;
  }
  // front() needs at least one enemy; onCreate has already turned back if slot 0 of side 1 is
  // empty. player2 therefore also stands in enemy_players, which is why ringFighters drops
  // repeats.
  player2 = enemy_players.front();
  p1->enemigo = player2;
}

void obj_battle_control::spawnAllies() {
  if (shell::global().battle_data.play_mode != PlayMode::TEAM_VS_TEAM) return;
  const auto& members = shell::global().team[0];
  // Slot 0 is player1 itself, so allies start at 1 and keep their team slot as battle_index.
  for (int i = 1; i < static_cast<int>(members.size()); ++i) {
    if (!validFighter(members[i])) continue;
    combat::PlayerBase* ally = createAlly(members[i], i);
    ally->x = fighter(player1)->x - 50 * i;
    // Needs player2, so spawnEnemies must have run first.
    ally->enemigo = player2;
    ally_players.push_back(ally->id());
  }
}

int obj_battle_control::spawnExtraPlayers() {
  if (shell::global().battle_data.env_item != EnvItem::QUARROX_CORE_BOSS) return platform::noone;
  auto* core = world().createDepth<QuarroxCoreBoss>(platform::engine().roomWidth() / 2.0,
                                                    platform::engine().roomHeight() / 2.0, QuarroxCoreBoss::kDepth);
  // Takes the player's id, so the player must exist before this is called.
  core->init(player1);
  return core->id();
}

void obj_battle_control::onEnemyCreated(combat::PlayerBase& enemy, int slot) {
  const shell::Globals& g = shell::global();
  // A mode's own hook takes the place of the level scaling, which battle type 4 gets only without
  // one. A slot with no level listed leaves the enemy unscaled.
  if (auto hook = modeHooks(g.battle_type).enemy_created) {
    hook(*this, enemy, slot);
  } else if (g.battle_type == 4) {
    const auto& levels = g.battle_data.enemy_levels;
    if (levels && slot >= 0 && slot < static_cast<int>(levels->size())) _applyLevelScaling(enemy, (*levels)[slot]);
  }
}

void obj_battle_control::_applyLevelScaling(combat::PlayerBase& f, int level) {
  if (level <= 1) return;
  // Growth is linear from level 1, not compound: level 11 gives b = 10, so hp x2, attack and ki
  // attack x1.7, defense x1.6, speed unchanged.
  const double b = level - 1;
  _applyStatMultipliers(f, {.hp_mult = 1 + 0.1 * b,
                            .attack_mult = 1 + 0.07 * b,
                            .defense_mult = 1 + 0.06 * b,
                            .ki_attack_mult = 1 + 0.07 * b,
                            .speed_mult = 1});
}

// Multiplies whatever f.stats holds now, so a second call without a reload in between would stack
// on the first.
void obj_battle_control::_applyStatMultipliers(combat::PlayerBase& f, const roster::StatMultipliers& multipliers) {
  // A copy: the fighter table's record stays as it is.
  f.stats = roster::multipliedStats(f.stats, multipliers);
  // The stats manager keeps its own copy, which would otherwise stay at the unscaled values.
  if (auto* manager = world().get<combat::StatsManager>(f.stats_manager)) manager->stats = f.stats;
  // Refills hp to the new maximum, so this suits a fighter just coming in, not one already hurt.
  f.hp = f.max_hp = f.stats.hp;
  if (f.stats.attack_speed) f.attack_speed = *f.stats.attack_speed;
}

void obj_battle_control::placeFighters() {
  const double cx = platform::engine().roomWidth() / 2.0, cy = platform::engine().roomHeight() / 2.0;
  // Only position 1 moves fighters to mid-height; otherwise they keep the y they got from
  // moveToFloor.
  const bool mid_air = shell::global().battle_data.initial_position == 1;
  auto place = [&](int id, double x) {
    if (combat::PlayerBase* f = fighter(id)) {
      f->x = x;
      if (mid_air) f->y = cy;
    }
  };
  place(player1, cx - 100);
  place(player2, cx + 100);
  // Replaces the x given at spawning. In a room 3840 wide, player1 stands at 1820, the enemies at
  // 2020, 2070 and on, the allies at 1770, 1720 and on. player2 is enemy 0, so it lands on the
  // same 2020 twice.
  for (size_t i = 0; i < enemy_players.size(); ++i) place(enemy_players[i], cx + 100 + 50.0 * i);
  for (size_t j = 0; j < ally_players.size(); ++j) place(ally_players[j], cx - 100 - 50.0 * (j + 1));
}

void obj_battle_control::onCreate() {
  Super::onCreate();
  // The cameras ask whether a battle stands and who is in its ring.
  setControllerQueries({.exists = [] { return battleControl() != nullptr; },
                        .player = [](int side) {
                          // Asks for the live controller at each call instead of capturing this,
                          // so the query answers noone when there is none.
                          const obj_battle_control* control = battleControl();
                          if (!control) return platform::noone;
                          return side == 0 ? control->player1 : control->player2;
                        }});
  shell::Globals& g = shell::global();
  // A battle left mid-letterbox must not hand its bars and its quiet dialogue to this one.
  g.cinematic_mode = false;
  g.cinematic_bar_height = 0;
  platform::Random& random = platform::engine().random();
  random.seed(static_cast<uint64_t>(random.integer(0, 2147483647)));
  for (int side = 0; side < 2; ++side)
    for (int slot = 0; slot < kTeamSlots; ++slot) _players_in_battle[side][slot] = createPlayerInBattleData(teamId(side, slot));
  actual_index = {0, 0};
  if (_players_in_battle[0][0].empty() || _players_in_battle[1][0].empty()) {
    // Without a first fighter on each side there is no battle to set up.
    platform::engine().log().write("battle: slot 0 of each side needs a fighter; back to the main menu");
    // The return below matters as much as the room change: spawning would otherwise go on with an
    // id outside the table.
    platform::engine().gotoRoom(shell::rooms::kMainMenu);
    return;
  }
  should_show_intro = g.battle_data.intro_enabled;
  // A negative time means no clock: startTime arms its alarm only from 0 up.
  time = g.battle_data.max_time;

  combat::createFloor(world(), kFloorTop, platform::engine().roomWidth(), platform::engine().roomHeight() - kFloorTop);
  background = world().createDepth<obj_background>(0, 0, obj_background::kDepth)->id();
  // The touch controls, hidden until the fight starts.
  auto* touch = world().createDepth<combat::MobileDeviceDrawer>(0, 0, combat::MobileDeviceDrawer::kDepth);
  touch->hideMobileDevice();
  mobile_device = touch->id();

  // The order is fixed: enemies point at player1, allies at player2 and stand relative to player1,
  // and the extra boss is given player1.
  player1 = createPlayer(_players_in_battle[0][0].index)->id();
  spawnEnemies();
  spawnAllies();
  env_item = spawnExtraPlayers();
  // Comes before placeFighters, so an x set by the hook on a ring fighter is overwritten.
  if (auto hook = modeHooks(g.battle_type).fighters_created) hook(*this);
  placeFighters();
  onFighterEntersRing(*fighter(player1));
  onFighterEntersRing(*fighter(player2));

  auto* hud = world().create<obj_hud>(0, 0);
  hud->player1 = player1;
  hud->player2 = player2;
  hud->loadPlayerStats();
  // Hidden through the intros; the FIGHT step shows it together with the touch controls.
  hud->visibility = false;
  HUD = hud->id();
  if (g.battle_type == 2) commentator = world().createDepth<obj_commentator_martial>(0, 0, depth - 10)->id();

  auto* camera = world().create<MultiTrackCamera>(platform::engine().roomWidth() / 2.0,
                                                 platform::engine().roomHeight() / 2.0);
  std::vector<int> tracked{player1};
  tracked.insert(tracked.end(), enemy_players.begin(), enemy_players.end());
  tracked.insert(tracked.end(), ally_players.begin(), ally_players.end());
  tracked.push_back(player2);
  // The part of the view that the HUD leaves free: its margins are taken off each edge of the
  // camera port.
  camera->rest_band = {obj_hud::kFreeLeft, obj_hud::kFreeTop, MultiTrackCamera::kPortWidth - obj_hud::kFreeRight,
                       MultiTrackCamera::kPortHeight - obj_hud::kFreeBottom};
  camera->init(tracked);
  camera_system = camera->id();
  part_syst = world().create<combat::obj_particle_sysyem>(0, 0)->id();
  cinematic_controller =
      world().createDepth<combat::CinematicController>(0, 0, combat::CinematicController::kCreationDepth)->id();
  special_cinematic_controller =
      world().createDepth<combat::SpecialCinematicController>(0, 0, combat::SpecialCinematicController::kDepth)->id();
  combat_dialogue = world().createDepth<CombatDialogueController>(0, 0, -1000)->id();

  if (auto actions = takeScriptedBattleActions(); !actions.empty()) script.emplace(std::move(actions));
  battle_state = BattleState::INTRO_PLAYER1;
  player_in_intro = platform::noone;
  end_battle = false;
  // Must come after all the instances above. With intros off, this one call runs through both
  // intro steps into FIGHT, which starts the music, shows the HUD and touch controls and sets the
  // ready alarms (110 and 120 steps).
  executeNextStep();
  platform::engine().audio().loadGroup("_36__Pelloq_Emerges");
}

void obj_battle_control::onDestroy() {
  // Puts back empty queries, so the cameras no longer call into a battle that is gone; Super then
  // releases the texture groups.
  setControllerQueries({});
  Super::onDestroy();
}

}  // namespace battle
