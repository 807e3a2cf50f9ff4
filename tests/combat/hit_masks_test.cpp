// The hit masks: what a light, a heavy and a trigger punch do to their target by its state, how
// far they reach, and how long they live.
#include "combat/hit_masks.h"

#include <gtest/gtest.h>

#include "fighter_fixture.h"
#include "moves/move_timeline.h"
#include "platform/draw.h"

namespace {

using testing_combat::FighterTest;
using namespace combat;
namespace S = FighterState;

// Both fighters start each test in flight and at one height, so a mask placed on a target's centre
// meets its box without any vertical offset to account for.
class HitMaskTest : public FighterTest {
 protected:
  void SetUp() override {
    spawnPair();
    human->changeState(S::VOLANDO);
    cpu->changeState(S::VOLANDO);
    human->y = cpu->y = 800;
  }
  // Reactions by state are tested by running the mask's own step alone, so no state step moves
  // or releases the target in between.
  template <class Mask>
  Mask* maskOn(PlayerBase& target, double damage, double dx = 0) {
    // The mask is created on the target itself, moved sideways by dx, so with dx 0 they overlap
    // from the start. Its speed and power stay as created unless a test sets them before calling
    // onStep.
    auto* mask = engine.world().createDepth<Mask>(target.x + dx, target.y, obj_mask_hit_1::kDepth);
    mask->objetivo = target.id();
    mask->damage = damage;
    return mask;
  }
};

TEST_F(HitMaskTest, ALightPunchReactsToTheTargetsState) {
  struct Case {
    int state;
    bool damaged;
    int state_after;
  };
  // Only the flying row loses hp: 100 - 12 = 88. The same hit adds 1 ki to each fighter (50 to 51)
  // and 5 to the striker's combo meter. In the other three rows hp, ki, meter and state must all
  // come out unchanged.
  const Case cases[] = {
      {S::VOLANDO, true, S::HURT},
      {S::PUNCH, false, S::PUNCH},  // the punches trade
      {S::BLOCK, false, S::BLOCK},
      {S::SPECIAL, false, S::SPECIAL},  // not vulnerable: it passes through
  };
  for (const Case& c : cases) {
    cpu->changeState(c.state);
    // The values a hit changes are put back for every row. Otherwise the 88 hp and 51 ki left by
    // the flying row would be read as results of the rows after it.
    cpu->hp = 100;
    cpu->ki = human->ki = 50;
    cpu->alarm[PlayerBase::kAlarmNormal] = -1;
    human->combo_meter = 0;
    auto* mask = maskOn<obj_mask_hit_1>(*cpu, 12);
    mask->setDirectionAndSpeed(0, 4);
    mask->onStep();
    const std::string name = PlayerBase::getState(c.state);
    EXPECT_DOUBLE_EQ(cpu->hp, c.damaged ? 88 : 100) << name;
    EXPECT_EQ(cpu->state, c.state_after) << name;
    EXPECT_DOUBLE_EQ(cpu->ki, c.damaged ? 51 : 50) << name;
    EXPECT_DOUBLE_EQ(human->ki, c.damaged ? 51 : 50) << name;
    EXPECT_DOUBLE_EQ(human->combo_meter, c.damaged ? 5 : 0) << name;
    if (c.damaged) {
      EXPECT_DOUBLE_EQ(cpu->speed(), 4);
      EXPECT_EQ(cpu->alarm[PlayerBase::kAlarmNormal], human->attack_speed + 4) << "stunned for attack speed + 4";
    }
    // The step is called by hand and no engine frame runs in this loop, so the mask is ended here
    // rather than left overlapping the target during the next row.
    mask->destroy();
  }
  // The counter is not reset between rows, so it sums the loop: the flying target gives the one
  // hit, and punches that trade, are blocked or pass through add none.
  EXPECT_EQ(human->getHitsCounter(), 1);
}

TEST_F(HitMaskTest, ALightPunchOnALargerFighterTakesItsHpWithoutAFlinch) {
  cpu->loadSprites(91);  // size 1
  cpu->changeState(S::VOLANDO);
  // The drawn pose and the collision box are both taken from the newly loaded fighter, so the mask
  // is tried against the larger body and not against the box of the sprite used before.
  cpu->sprite_index = cpu->mask_index = cpu->sprite_idle;
  // Read after the load, so the loss of 20 is measured from whatever hp the fighter has at that
  // moment.
  const double hp = cpu->hp;
  maskOn<obj_mask_hit_1>(*cpu, 20)->onStep();
  EXPECT_DOUBLE_EQ(cpu->hp, hp - 20);
  EXPECT_EQ(cpu->state, S::VOLANDO);
  EXPECT_DOUBLE_EQ(human->ki, 100) << "at 100 the reward adds nothing";
}

TEST_F(HitMaskTest, AHeavyPunchIgnoresABlockAndKnocksByItsPower) {
  struct Case {
    int power;
    int state_after;
    double speed;
  };
  // A block stops none of these powers: 200 - 30 = 170 in each row. The power only picks the
  // reaction. HEAVY and LIGHT pass on the mask's speed of 25, KO hurts without pushing, and 4
  // takes the hp but leaves the target blocking and still.
  const Case cases[] = {{HitPower::HEAVY, S::HIPERDAMAGED, 25}, {HitPower::LIGHT, S::HURT, 25},
                        {HitPower::KO, S::HURT, 0}, {4, S::BLOCK, 0}};
  for (const Case& c : cases) {
    // Passing through flight makes each row enter its block afresh, whatever hurt the previous row
    // left behind.
    cpu->changeState(S::VOLANDO);
    cpu->changeState(S::BLOCK);
    // Speed and the ping-pong flag are cleared so that each row shows its own effect. Without
    // this, the KO row would still carry the 25 of the row before it.
    cpu->setSpeed(0);
    cpu->hp = 200;
    cpu->vulnerable_to_pingpong = false;
    auto* mask = maskOn<obj_mask_hit_2>(*cpu, 30);
    mask->power_impact = c.power;
    mask->setDirectionAndSpeed(0, 25);
    mask->onStep();
    EXPECT_EQ(cpu->state, c.state_after) << "power " << c.power;
    EXPECT_DOUBLE_EQ(cpu->speed(), c.speed) << "power " << c.power;
    EXPECT_DOUBLE_EQ(cpu->hp, 170) << "power " << c.power;
    EXPECT_TRUE(cpu->vulnerable_to_pingpong) << "opened to a ping-pong chain";
  }
}

TEST_F(HitMaskTest, MasksReachByTheirRadiusAndEndAfterTwoFramesHitOrNot) {
  // Half the width of the target's box, measured from its centre. Adding a gap to it puts the
  // mask's centre that many pixels outside the box.
  const double edge = cpu->bbox().right - cpu->x;
  struct Case {
    bool heavy;
    double gap;  // px from the target's box edge
    bool hits;
  };
  // Each pair brackets a reach without using its exact limit: the light mask touches a box 4 px
  // away but not one at 6, the heavy mask one at 24 but not at 26.
  const Case cases[] = {{false, 4, true}, {false, 6, false}, {true, 24, true}, {true, 26, false}};
  for (const Case& c : cases) {
    cpu->changeState(S::VOLANDO);
    cpu->hp = 100;
    const double dx = edge + c.gap;
    // The two masks are different classes, so one branch is cast to their common base to give the
    // conditional a single type.
    platform::Instance* mask = c.heavy ? static_cast<platform::Instance*>(maskOn<obj_mask_hit_2>(*cpu, 10, dx))
                                       : maskOn<obj_mask_hit_1>(*cpu, 10, dx);
    // The id is kept because the mask is gone after the second frame, when the pointer could no
    // longer be asked for it.
    const int id = mask->id();
    steps(1);
    EXPECT_EQ(cpu->hp < 100, c.hits) << (c.heavy ? "heavy " : "light ") << c.gap;
    steps(1);
    EXPECT_FALSE(engine.world().exists(id));
  }
}

// A punch's mask knows where the fist set out: it meets a target anywhere on the fist's way, one
// overlapping the puncher too (on either side of its centre: at point blank there is no behind),
// but none whose box lies wholly behind the puncher, however wide the fist.
TEST_F(HitMaskTest, APunchMaskMeetsWhatLiesOnTheFistsWayAndNothingBehindThePuncher) {
  struct Case {
    double radius;
    double offset;  // the target's centre from the puncher's, along the blow
    bool hits;
  };
  // The fist sets out from x 400 and its mask stands 32 px ahead: with a radius of 4 it reaches a
  // box whose near edge is within 36 px.
  const double half = cpu->bbox().right - cpu->x;
  // With half the box added, an offset of 36 + half puts the near edge exactly at the reach, and
  // one pixel more misses. At -half the far edge lies on the puncher's centre and still counts. At
  // -half - 1 the box ends 1 px behind; a radius of 55 around a mask 32 px ahead stretches back 23
  // px and would cover it, so the starting point, not the radius, rules it out.
  const Case cases[] = {{4, 0, true},           {4, 6, true},          {4, 12, true},
                        {4, 36 + half, true},   {4, 37 + half, false}, {4, -1, true},
                        {4, -half, true},       {4, -half - 1, false}, {55, -half - 1, false},
                        {55, -half - 40, false}};
  // Every row runs to both sides. For -1 the mask stands at 368 and the offsets are mirrored, so a
  // positive offset still means along the blow.
  for (int side : {1, -1}) {
    for (const Case& c : cases) {
      cpu->changeState(S::VOLANDO);
      cpu->hp = 100;
      cpu->x = 400 + side * c.offset;
      auto* mask = engine.world().createDepth<obj_mask_hit_1>(400 + side * 32, cpu->y, obj_mask_hit_1::kDepth);
      mask->objetivo = cpu->id();
      mask->damage = 10;
      mask->radius_punch = c.radius;
      // The origin is the puncher's centre, not the mask's. It must be set before onStep, which
      // uses it to judge what lies on the way and what lies behind.
      mask->setReachFrom(400, cpu->y);
      mask->onStep();
      EXPECT_EQ(cpu->hp < 100, c.hits) << "a target " << c.offset << " px along a blow to the "
                                       << (side > 0 ? "right" : "left") << ", radius " << c.radius;
      if (engine.world().exists(mask->id())) mask->destroy();
    }
  }
}

// The same two masks are measured twice, so the second call must replace the first radius. The
// order of the two also turns round: at size 0 the heavy mask is wider (15 to 4), at size 1 the
// light one is (55 to 25).
TEST_F(HitMaskTest, ASizeGivesTheRadiusTheSpawnersStore) {
  obj_mask_hit_1 light;
  obj_mask_hit_2 heavy;
  human->size = 0;
  light.setRadiusHit(*human);
  heavy.setRadiusHit(*human);
  EXPECT_EQ(light.radius_punch, 4);
  EXPECT_EQ(heavy.radius_punch, 15);
  human->size = 1;
  light.setRadiusHit(*human);
  heavy.setRadiusHit(*human);
  EXPECT_EQ(light.radius_punch, 55);
  EXPECT_EQ(heavy.radius_punch, 25);
}

TEST_F(HitMaskTest, ALightPunchIntoAHyperBlockStartsTheCounterAndAnUnbuiltCounterFreesBoth) {
  cpu->changeState(S::HIPER_BLOCK);
  maskOn<obj_mask_hit_1>(*cpu, 10)->onStep();
  // Both fighters are back in flight when onStep returns, so the log is the only trace that they
  // passed through the counter's states.
  EXPECT_EQ(loggedCount("Sin Definir a SPECIAL"), 1) << "the hyper block has no name in the log";
  EXPECT_EQ(loggedCount("a SPECIAL_DEFENDING"), 1);
  EXPECT_EQ(loggedCount("move timeline 240 is not built"), 1);
  EXPECT_EQ(cpu->state, S::VOLANDO) << "nothing holds a fighter on a move that is not built";
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_DOUBLE_EQ(cpu->hp, cpu->max_hp);
}

// The roles turn round: the waiting target becomes the attacker and the puncher the defender,
// while the punch itself costs the target no hp.
TEST_F(HitMaskTest, ALightPunchIntoACounterWaitHandsBothFightersTheirCounterStates) {
  cpu->changeState(S::COUNTER_SPECIAL_WAITING);
  maskOn<obj_mask_hit_1>(*cpu, 10)->onStep();
  EXPECT_EQ(human->state, S::COUNTER_SPECIAL_DEFENDING);
  EXPECT_EQ(cpu->state, S::COUNTER_SPECIAL_ATTACKING);
  EXPECT_TRUE(cpu->timeline_running);
  EXPECT_DOUBLE_EQ(cpu->hp, cpu->max_hp);
}

class TriggerPunchTest : public HitMaskTest {
 protected:
  // Leaves the human as a move does while it waits for the punch: in the waiting state with its
  // timeline stopped. The collider stands 16 px ahead on the side image_xscale faces, so the
  // facing must be settled before this call.
  SpecialHitTriggerCollisioner* trigger(int type) {
    human->changeState(S::TRIGGER_PUNCH_WAIT);
    human->timeline_running = false;
    auto* t = engine.world().createDepth<SpecialHitTriggerCollisioner>(human->x + 16 * human->image_xscale, human->y,
                                                                     obj_mask_hit_1::kDepth);
    t->objetivo = cpu->id();
    t->delegate = human->id();
    t->punch_type = type;
    return t;
  }
};

TEST_F(TriggerPunchTest, AMissedTriggerPunchEndsTheSpecial) {
  cpu->x = 1500;
  trigger(TriggerPunchType::DIAGONAL);
  steps(1);
  EXPECT_EQ(human->state, S::TRIGGER_PUNCH_WAIT);
  steps(1);
  EXPECT_EQ(human->state, S::VOLANDO) << "two frames and no contact";
  EXPECT_FALSE(human->timeline_running);
  EXPECT_EQ(cpu->state, S::VOLANDO);
}

TEST_F(TriggerPunchTest, AConnectingTriggerPunchHoldsOrKnocksTheTargetAndResumesTheMove) {
  struct Case {
    int type;
    int target_state;
    double direction;
  };
  // A direction of -1 marks the row where the target is held instead of knocked. KNOCK reads 355
  // because direction() gives -5 degrees as its equal within a full turn.
  const Case cases[] = {
      {TriggerPunchType::NONE, S::ATTACKING_CINEMATIC, -1},
      {TriggerPunchType::DIAGONAL, S::HIPERDAMAGED, 45},
      {TriggerPunchType::UPWARD, S::HIPERDAMAGED, 90},
      {TriggerPunchType::KNOCK, S::HIPERDAMAGED, 355},  // 15 along -5 degrees, away from the collider
  };
  for (const Case& c : cases) {
    human->x = 400;
    cpu->x = 440;
    human->y = cpu->y = 800;
    cpu->changeState(S::VOLANDO);
    cpu->hp = 100;
    // The pair has just been placed again. The facing is renewed first, since it decides on which
    // side trigger() puts the collider.
    human->faceToEnemy();
    trigger(c.type);
    steps(1);
    EXPECT_EQ(cpu->state, c.target_state) << "type " << c.type;
    EXPECT_EQ(human->state, S::SPECIAL) << "resolved one frame after the contact";
    EXPECT_TRUE(human->timeline_running);
    EXPECT_DOUBLE_EQ(cpu->hp, 100) << "the move deals the damage";
    if (c.direction >= 0) {
      EXPECT_NEAR(cpu->direction(), c.direction, 1e-9) << "type " << c.type;
      // A lower bound and not an equality, which leaves room for friction already taken from the
      // knock during the frame.
      EXPECT_GT(cpu->speed(), 14);
    } else {
      EXPECT_DOUBLE_EQ(cpu->speed(), 0) << "held where it was struck";
    }
    // The resumed move is stopped before the human returns to flight, and one frame passes in
    // neutral, so the next row does not begin inside this one's move.
    human->timeline_running = false;
    human->changeState(S::VOLANDO);
    steps(1);
  }
}

TEST_F(TriggerPunchTest, ABlockingTargetTakesNothingAndTheMoveEnds) {
  human->x = 400;
  cpu->x = 440;
  cpu->changeState(S::BLOCK);
  auto* t = trigger(TriggerPunchType::DIAGONAL);
  // The step and the alarm are called by hand, so the block is judged without a fighter's own step
  // moving or releasing anyone in between.
  t->onStep();
  EXPECT_EQ(cpu->state, S::BLOCK);
  EXPECT_DOUBLE_EQ(cpu->hp, cpu->max_hp);
  EXPECT_EQ(t->alarm[0], 1) << "it ends on the next frame";
  t->onAlarm(0);
  EXPECT_EQ(human->state, S::VOLANDO);
}

}  // namespace
