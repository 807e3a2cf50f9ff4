// The fighter's helper scripts: aim points, floor snaps, placement by the enemy, rage and flight
// starts, the dash impact, the counter move, the energies' hand-back and the state records.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/effect_objects.h"
#include "combat/fighter_fixture.h"
#include "combat/hability_base.h"
#include "combat/solid.h"
#include "platform/draw.h"

namespace {

namespace S = combat::FighterState;

class HelpersTest : public testing_combat::FighterTest {
 protected:
  // The pair can be spawned in the constructor because the base constructor has already started
  // the engine, built the roster and laid the floor.
  HelpersTest() { spawnPair(); }
  void place(combat::PlayerBase* f, double x, double y) {
    f->x = x;
    f->y = y;
  }
};

TEST_F(HelpersTest, OffsetsPointTowardTheEnemy) {
  struct Case {
    double ex, ey, d, x, y;
  };
  // The human stands at (400, 500), and the results are positions in the room, not distances. For
  // the enemy at (200, 500) and 30, x is 400 - 30 = 370. The diagonal row uses the full distance,
  // about 141.4, so the point lands on the enemy.
  const Case cases[] = {
      {600, 500, 20, 420, 500},       // straight to the right
      {600, 500, -20, 380, 500},      // behind
      {400, 300, 50, 400, 450},       // straight up: y grows downward
      {200, 500, 30, 370, 500},       // to the left
      {500, 400, std::hypot(100.0, 100.0), 500, 400},  // diagonal up-right, the enemy itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    place(human, 400, 500);
    place(cpu, c.ex, c.ey);
    EXPECT_NEAR(human->getXOffset(c.d), c.x, 1e-9);
    EXPECT_NEAR(human->getYOffset(c.d), c.y, 1e-9);
  }
}

TEST_F(HelpersTest, FloorSnapsRestTheSpriteOnTheFloor) {
  // A fighter of base scale 1.5, lifted into the air.
  human->image_xscale = human->image_yscale = 1.5;
  human->y = 300;
  combat::moveToFloor(*human);
  // The part of the sprite below its origin is its height less the origin's y offset, times the
  // scale. Leaving out the 1.5 would sink or lift any fighter that is not at scale 1.
  const double idle_bottom =
      human->y + (platform::spriteHeight(human->sprite_idle) - platform::spriteYOffset(human->sprite_idle)) * 1.5;
  EXPECT_NEAR(idle_bottom, 1540, 1e-9);
  // The current sprite's drawn bottom rests on the floor's top too, at any scale.
  human->sprite_index = human->sprite_hurt;
  human->y = 300;
  // moveToFloor measures the idle sprite and this one measures the current sprite, so the hurt
  // sprite set above tells the two apart.
  combat::movePlayerToGround(*human);
  const int s = human->sprite_index;
  EXPECT_NEAR(human->y + (platform::spriteHeight(s) - platform::spriteYOffset(s)) * 1.5, 1540, 1e-9);
  // Without a floor both leave the fighter where it is.
  engine.world().first<combat::obj_solid>()->destroy();
  engine.step();
  human->y = 300;
  combat::moveToFloor(*human);
  combat::movePlayerToGround(*human);
  EXPECT_EQ(human->y, 300);
}

// The distance runs along the line from the enemy to the human. From (1000, 800) to (900, 500) the
// line is 100 left and 300 up, so 15 along it gives about 4.74 left and 14.23 up, or (995.26,
// 785.77).
TEST_F(HelpersTest, SeparateFromEnemyPlacesAlongTheEnemysAimAndKeepsTheBaseScale) {
  struct Case {
    double hx, hy, d;
    double x, y, xscale;
  };
  // The enemy at (1000, 800) aims at the human wherever it stands.
  const Case cases[] = {
      {1400, 800, 30, 1030, 800, -1.5},  // on the right: faces left
      {600, 800, 25, 975, 800, 1.5},     // on the left: faces right
      {900, 500, 15, 1000 - 15 / std::sqrt(10.0), 800 - 45 / std::sqrt(10.0), 1.5},  // above on the left
      {1400, 800, 0, 1000, 800, 1.5},    // on the enemy: not to its right
  };
  // The base scale gives the size and its sign gives the facing, so a result of plus or minus 1
  // would mean the fighter had lost its size.
  human->original_x_scale = 1.5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    place(cpu, 1000, 800);
    place(human, c.hx, c.hy);
    // Facing is judged from where the fighter lands, not where it stood: the last row starts on
    // the right, but at distance 0 it ends level with the enemy and faces right.
    human->separateFromEnemy(c.d);
    EXPECT_NEAR(human->x, c.x, 1e-9);
    EXPECT_NEAR(human->y, c.y, 1e-9);
    EXPECT_DOUBLE_EQ(human->image_xscale, c.xscale);
  }
}

// Counts the state changes reported to an ability, which lets a test tell a direct write of the
// state from one made through changeState.
struct ChangeProbe : combat::HabilityBase {
  GAME_OBJECT(ChangeProbe, combat::HabilityBase)
  int changes = 0;
  void onChange(int, int) override { ++changes; }
};

TEST_F(HelpersTest, UltraRageWritesItsStateDirectly) {
  auto* probe = engine.world().create<ChangeProbe>(0, 0);
  probe->initHability(*human);
  human->hability = probe->id();
  // The change to flight comes before the two baselines are read, so its own log line and notice
  // are not counted against the rage.
  human->changeState(S::VOLANDO);
  const int logged = loggedCount("cambia estado");
  const int changes = probe->changes;
  human->activarUltraRage();
  EXPECT_EQ(human->state, S::ACTIVATING_VOLMUN);
  EXPECT_TRUE(human->volmunMode);
  EXPECT_EQ(human->sprite_index, human->sprite_carga);
  EXPECT_DOUBLE_EQ(human->image_speed, 0.3);
  EXPECT_EQ(human->alarm[combat::PlayerBase::kAlarmNormal], 10);
  // An unchanged log and an unchanged probe together show that changeState was bypassed, so code
  // that relies on its side effects does not run for this state.
  EXPECT_EQ(loggedCount("cambia estado"), logged);
  EXPECT_EQ(probe->changes, changes);
  // Its ghost lies just behind the fighter, half seen.
  auto* ghost = engine.world().first<combat::EffectGFXIndeterminateTime>();
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->depth, human->depth + 1);
  EXPECT_DOUBLE_EQ(ghost->image_alpha, 0.5);
  // Held still, back to flight after 10 frames.
  human->setSpeed(5);
  steps(10);
  EXPECT_EQ(human->state, S::VOLANDO);
}

TEST_F(HelpersTest, FlightStartsThroughTheStateChange) {
  human->setVspeed(6);
  human->modoVuelo = false;
  human->activarVuelo();
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_TRUE(human->modoVuelo);
  EXPECT_EQ(human->vspeed(), 0);
  // Exactly one log line shows that this start goes through changeState, unlike the rage above.
  // The count covers the whole log, so an extra change to VOLANDO anywhere earlier would break it.
  EXPECT_EQ(loggedCount("a VOLANDO"), 1);
}

TEST_F(HelpersTest, DashImpactHitsOnceAndReturnsAfterItsLife) {
  place(human, 400, 1000);
  place(cpu, 420, 1000);  // touching
  human->changeState(S::SPECIAL);
  const double hp = cpu->hp;
  // The third number is the life: the 1, 3 and 16 steps run below add up to 20, and only then is
  // the fighter back in flight.
  human->activateDashImpact(50, 18, 20, true, 15);
  ASSERT_TRUE(human->state_dash_impact_data);
  EXPECT_EQ(human->state, S::DASH_IMPACT);
  EXPECT_DOUBLE_EQ(human->speed(), 18);
  EXPECT_NEAR(human->direction(), 0, 1e-9);  // at the enemy when called
  steps(1);
  // The hit clears this flag but leaves the dash running. The flag is what keeps lasting contact
  // from dealing the 50 again on each later frame.
  EXPECT_FALSE(human->state_dash_impact_data->active);
  EXPECT_DOUBLE_EQ(cpu->hp, hp - 50);
  EXPECT_EQ(loggedCount("a HIPERDAMAGED"), 1);
  EXPECT_EQ(human->getHitsCounter(), 1);
  EXPECT_DOUBLE_EQ(human->getTotalDamage(), 50);
  EXPECT_EQ(engine.world().count<combat::obj_eff_endWithAnim>(), 1);
  // Still in contact: no second hit.
  place(cpu, human->x + 10, human->y);
  steps(3);
  EXPECT_DOUBLE_EQ(cpu->hp, hp - 50);
  EXPECT_EQ(human->getHitsCounter(), 1);
  EXPECT_EQ(loggedCount("a HIPERDAMAGED"), 1);
  steps(16);
  EXPECT_EQ(human->state, S::VOLANDO);
}

TEST_F(HelpersTest, DashImpactThatMissesDoesNoDamage) {
  place(human, 400, 1000);
  place(cpu, 2400, 300);
  // The explicit direction replaces the aim at the enemy. The life of 20 ends the dash by itself:
  // still dashing after 19 steps, in flight after the 20th.
  human->activateDashImpact(45, 30, 20, false, 0, 270.0);  // straight down, away from the enemy
  EXPECT_NEAR(human->state_dash_impact_data->direction.value(), 270, 1e-9);
  const double hp = cpu->hp;
  steps(19);
  EXPECT_EQ(human->state, S::DASH_IMPACT);
  steps(1);
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_DOUBLE_EQ(cpu->hp, hp);
  // The flag stays set because nothing was hit; it records a landed hit, not the end of the dash.
  EXPECT_TRUE(human->state_dash_impact_data->active);
}

TEST_F(HelpersTest, DashImpactLeavesAKnockedOutEnemyDown) {
  place(human, 400, 1000);
  place(cpu, 420, 1000);
  cpu->changeState(S::DEFEAT);
  const double hp = cpu->hp;
  human->activateDashImpact(50, 10);
  // The two touch for both steps, so only the DEFEAT state can keep the damage and the knock-back
  // away.
  steps(2);
  EXPECT_EQ(cpu->state, S::DEFEAT);
  EXPECT_DOUBLE_EQ(cpu->hp, hp);
}

TEST_F(HelpersTest, CounterThatCatchesNothingEndsInFlight) {
  human->changeState(S::SPECIAL);
  human->timeline_running = true;
  human->activateSpecialCounterPhysic();
  EXPECT_FALSE(human->timeline_running);
  EXPECT_EQ(human->state, S::COUNTER_SPECIAL_WAITING);
  // Without an argument the wait lasts 20 frames: 19 steps still find it waiting and the next one
  // ends it.
  steps(19);
  EXPECT_EQ(human->state, S::COUNTER_SPECIAL_WAITING);
  steps(1);
  EXPECT_EQ(human->state, S::VOLANDO);
}

TEST_F(HelpersTest, CaughtPunchFreezesThePuncherAndResumesTheCounter) {
  cpu->changeState(S::SPECIAL);
  cpu->activateSpecialCounterPhysic(20);
  human->changeState(S::PUNCH);
  human->image_speed = 0.4;
  human->setSpeed(7);
  // Leaves a return to neutral pending in 8 frames. The catch has to cancel it, or the frozen
  // puncher would break free in the middle of the counter.
  human->changeStateToNormalRetarded(8);
  combat::continueSpecialPhysicCounter(*human, *cpu);
  EXPECT_EQ(human->state, S::COUNTER_SPECIAL_DEFENDING);
  EXPECT_EQ(human->speed(), 0);
  EXPECT_EQ(human->image_speed, 0);
  EXPECT_EQ(human->alarm[combat::PlayerBase::kAlarmNormal], -1);
  EXPECT_EQ(cpu->state, S::COUNTER_SPECIAL_ATTACKING);
  EXPECT_TRUE(cpu->timeline_running);
  EXPECT_EQ(cpu->alarm[combat::PlayerBase::kAlarmNormal], -1);
  // Forty steps outlast both the puncher's 8 and the counter's 20, so an alarm left running would
  // show here as a change of state.
  steps(40);
  EXPECT_EQ(human->state, S::COUNTER_SPECIAL_DEFENDING);
}

TEST_F(HelpersTest, EnergyHandBackSendsItsCasterToNeutral) {
  human->changeState(S::SPECIAL_LAUNCHING_ENERGY);
  // The caster is passed by id, not by pointer, because it may be gone before its energy is.
  combat::volverALaNormalidad(engine.world(), human->id());
  EXPECT_EQ(human->state, S::VOLANDO);
  combat::volverALaNormalidad(engine.world(), platform::noone);  // a caster that has gone
}

TEST_F(HelpersTest, EveryLoadStartsTheStateRecordsAfresh) {
  auto& p = *human;
  p.state_hit_stun_data.leve_time_multiplier = 0.9;
  p.state_hit_stun_data.grave_time_multiplier = 0.6;
  p.state_movement_data.speed_bonus = 3;
  p.state_pingpong_rush_data.current_hits = 4;
  p.state_special_ki.ki = 123;
  // Fills the optional dash record, so the load has something to clear.
  p.activateDashImpact(10, 5);
  p.loadSprites(10);  // a record with a charge aura
  EXPECT_EQ(p.state_hit_stun_data.leve_time_multiplier, 1);
  EXPECT_EQ(p.state_hit_stun_data.grave_time_multiplier, 1);
  EXPECT_EQ(p.state_movement_data.speed_bonus, 0);
  EXPECT_FALSE(p.state_dash_impact_data);
  EXPECT_EQ(p.state_special_ki.ki, platform::noone);
  EXPECT_TRUE(p.state_special_ki.ki_list.empty());
  EXPECT_EQ(p.state_hiper_punch_data.pingpong_window_time, 90);
  const auto& rush = p.state_pingpong_rush_data;
  EXPECT_EQ(rush.current_hits, 0);
  EXPECT_EQ(rush.max_hits, 9);
  EXPECT_EQ(rush.chase_speed, 40);
  EXPECT_EQ(rush.window_time, 90);
  EXPECT_EQ(rush.chase_life, 90);
  EXPECT_EQ(rush.follow_distance, 18);
  EXPECT_EQ(p.state_trigger_dash_tml.life_time, 25);
  EXPECT_EQ(p.state_trigger_dash_tml.speed, 15);
  EXPECT_EQ(p.state_hiper_defeat_data.effect_wind_time, 10);
  EXPECT_EQ(p.state_charge_aura_data.sprite, platform::spriteIndex("spr_aura_2"));
  EXPECT_EQ(p.state_charge_aura_data.fade_speed, 0.05);
  EXPECT_EQ(p.state_charge_aura_data.anim_speed, 0.3);
  // A record without a charge aura gives none.
  p.loadSprites(0);
  // Record 10 set a real aura sprite just before, so -4 shows that the load overwrites the field
  // even when the new record has none.
  EXPECT_EQ(p.state_charge_aura_data.sprite, -4);
}

}  // namespace
