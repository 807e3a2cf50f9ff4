// The fighter's specials, technique, transformation and small ki blast.
#include <gtest/gtest.h>

#include "battle/battle_control.h"
#include "combat/ki_small.h"
#include "energy_fixture.h"
#include "platform/timeline.h"

namespace testing_combat {
namespace {

namespace S = combat::FighterState;

TEST_F(EnergyTest, ASpecialPausesTheOpponentUntilTheFighterLeavesIt) {
  human->activarSpecial(defineHeldMove(901), "Zoltaro");
  EXPECT_EQ(human->state, S::SPECIAL);
  EXPECT_FALSE(human->vulnerable);
  EXPECT_TRUE(human->timeline_running);
  EXPECT_TRUE(cpu->is_paused);
  EXPECT_EQ(cpu->state, S::STOPPED);
  steps(15);
  EXPECT_EQ(reached, 1);
  // Leaving SPECIAL is what undoes the pause, the invulnerability and the running timeline. The
  // checks below follow with no step between, so the state change itself must do it.
  human->changeState(S::SPECIAL_LAUNCHING_BIG_KI);  // as a fired ball does
  EXPECT_FALSE(cpu->is_paused);
  EXPECT_EQ(cpu->state, S::VOLANDO);
  EXPECT_FALSE(human->timeline_running);
  EXPECT_TRUE(human->vulnerable);
}

TEST_F(EnergyTest, ASpecialWhoseMoveIsNotBuiltFallsBackToNeutral) {
  // No move is defined under this number in the test. The opponent must not stay paused for a
  // special that cannot play, and the failure is logged once.
  human->activarSpecial(4321, "Nada");
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_FALSE(cpu->is_paused);
  EXPECT_EQ(loggedCount("move timeline 4321 is not built"), 1);
}

TEST_F(EnergyTest, ASpecialWithNothingLeftToEndItReturnsToNeutral) {
  human->activarSpecial(defineHeldMove(902, 2), "");
  // The special is still on after 130 steps and over by 135, so the fallback that ends it falls
  // between the two.
  steps(10 + 120);
  EXPECT_EQ(human->state, S::SPECIAL);  // a move may run on past its last moment a while
  steps(5);
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_FALSE(cpu->is_paused);
}

TEST_F(EnergyTest, ATechniqueCostsItsPointsOrDoesNothing) {
  defineHeldMove(903);
  // The second value is the cost. With 1.5 points the technique is refused and nothing is
  // deducted; with 3.25 it starts and leaves 1.25.
  const roster::TechData tech{903, 2, "Confianza"};
  human->tech_level = 1.5;
  human->applyTech(tech);
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_DOUBLE_EQ(human->tech_level, 1.5);
  human->tech_level = 3.25;
  human->applyTech(tech);
  EXPECT_EQ(human->state, S::IN_TECH);
  EXPECT_DOUBLE_EQ(human->tech_level, 1.25);
  EXPECT_TRUE(human->timeline_running);
  EXPECT_FALSE(cpu->is_paused);  // a technique freezes nobody
  EXPECT_TRUE(human->vulnerable);
  const roster::TechData free_tech{903, 0, "Gratis"};
  // The fighter is still in the first technique, so it is brought back to neutral before the next
  // one is applied.
  human->toNormalstate();
  // A cost of 0 is affordable with no points at all, so the check must accept equality.
  human->tech_level = 0;
  human->applyTech(free_tech);
  EXPECT_EQ(human->state, S::IN_TECH);
}

class TransformTest : public EnergyTest {
 protected:
  // Record 17 turns into record 20 by timeline 180 for one technique point.
  void SetUp() override {
    EnergyTest::SetUp();
    // The target is unlocked before record 17 is loaded. The test of a locked target keeps the
    // same order, changing the flag first and loading again afterwards.
    g().character[20].locked = false;
    human->loadSprites(17);
    // Sprite and mask are moved to the idle sprite of the record just loaded, so neither still
    // refers to the record the fighter was spawned with.
    human->sprite_index = human->mask_index = human->sprite_idle;
    human->changeState(S::VOLANDO);
  }
  // After this many steps the fighter is still in TRANSFORM, and two steps later the new form is
  // in place. It is derived from the timeline's last moment, so the tests follow a change in the
  // show's length.
  int endStep() { return engine.timelines().get(moves::kGenericTransform)->lastMoment() + 2; }
};

TEST_F(TransformTest, ATransformationChangesTheRecordAndKeepsKiAndPoints) {
  ASSERT_TRUE(human->can_transform);
  human->tech_level = 2.5;
  human->ki = 42;
  // A low hp makes the refill visible: the new form starts with its record's full hp, while ki
  // carries over.
  human->hp = 10;
  human->transform();
  EXPECT_EQ(human->state, S::TRANSFORM);
  // The point is taken when the transformation starts, not at the hand-over.
  EXPECT_DOUBLE_EQ(human->tech_level, 1.5);
  EXPECT_TRUE(cpu->is_paused);
  steps(endStep());
  EXPECT_EQ(human->state, S::TRANSFORM);
  steps(2);
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_EQ(human->index, 20);
  EXPECT_EQ(human->name, g().character[20].name);
  EXPECT_DOUBLE_EQ(human->hp, g().character[20].stats.hp);
  EXPECT_DOUBLE_EQ(human->ki, 42);
  EXPECT_NEAR(human->tech_level, 1.5, 0.1);  // it grows on by 0.001 a frame
  EXPECT_FALSE(cpu->is_paused);
  EXPECT_FALSE(human->timeline_running);
}

TEST_F(TransformTest, WithoutPointsOrWithALockedTargetNothingHappens) {
  // Half a point is below the cost of one. The second part gives ample points, so there only the
  // lock can be the reason for the refusal.
  human->tech_level = 0.5;
  human->transform();
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_DOUBLE_EQ(human->tech_level, 0.5);
  g().character[20].locked = true;
  human->loadSprites(17);
  human->tech_level = 3;
  human->transform();
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_DOUBLE_EQ(human->tech_level, 3);
  EXPECT_EQ(human->index, 17);
}

TEST_F(TransformTest, TheEndRunsOncePerTransformationOnThatFighterOnly) {
  // The registry hands out one timeline for all users. A hand-over appended to it as a moment
  // would run for later users too and would make its list grow, which the size comparison below
  // detects.
  const platform::Timeline* shared = engine.timelines().get(moves::kGenericTransform);
  const size_t shared_moments = shared->moments.size();
  // Record 20 transforms on by the same timeline: point it back at 17 to transform twice.
  g().character[20].transformation_data = roster::TransformationData{17, moves::kGenericTransform, 1};
  // Two transformations cost one point each, so the second round cannot fail for lack of points.
  human->tech_level = 4;
  int ends = 0;
  for (int round = 0; round < 2; ++round) {
    human->transform();
    ASSERT_EQ(human->state, S::TRANSFORM);
    steps(endStep() + 2);
    // Each round that ends in flight adds one. The rounds go from 17 to 20 and back to 17.
    ends += human->state == S::VOLANDO;
  }
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(human->index, 17);
  EXPECT_EQ(shared->moments.size(), shared_moments);  // nothing added for every later user
  // The other fighter playing the same timeline is not handed over.
  cpu->timeline_index = moves::kGenericTransform;
  // The timeline is started by setting the fields, without a call to transform, so the cpu plays
  // the same show but has no form change pending.
  cpu->timeline_position = 0;
  cpu->timeline_running = true;
  const int cpu_index = cpu->index;
  steps(endStep() + 4);
  EXPECT_EQ(cpu->index, cpu_index);
}

TEST_F(TransformTest, AHitThatEndsTheTransformationFreesTheOthersAndCostsNothing) {
  struct Case {
    const char* what;
    bool heavy;
  };
  for (const Case& c : {Case{"knocked away", true}, Case{"hurt", false}}) {
    SCOPED_TRACE(c.what);
    // The second case starts from neutral with its points restored, whatever the first hit left
    // behind.
    human->toNormalstate();
    human->tech_level = 2.5;
    human->transform();
    ASSERT_EQ(human->state, S::TRANSFORM);
    ASSERT_TRUE(cpu->is_paused);
    steps(10);
    if (c.heavy)
      human->heridaGrave(10, 0, 30);
    else
      human->heridaLeve(4, 0, 10);
    EXPECT_FALSE(cpu->is_paused) << "the others are free at once";
    // One point is paid and returned, 2.5 - 1 + 1. The tolerance covers the slow growth over the
    // ten steps, about 0.01.
    EXPECT_NEAR(human->tech_level, 2.5, 0.02) << "the point comes back";
    EXPECT_FALSE(human->timeline_running);
    // The steps run past the moment when the hand-over would have come and leave time for the
    // effects of the hit to end.
    steps(endStep() + 40);
    EXPECT_EQ(human->index, 17) << "no form change came later";
    EXPECT_EQ(human->state, S::VOLANDO);
    EXPECT_FALSE(cpu->is_paused);
  }
}

// A hit during the show (a hazard's ray, a mask already on its way) takes the fighter out of
// TRANSFORM before the hand-over: the form stays, and the frozen opponent and the camera are let
// go, or the battle would wait for them for ever.
TEST_F(TransformTest, ATransformationCutShortLetsTheOpponentAndTheCameraGo) {
  human->tech_level = 2;
  human->transform();
  ASSERT_TRUE(cpu->is_paused);
  steps(10);
  // The log is emptied just before the hit, so the single release counted below belongs to the
  // interruption.
  engine.log().clear();
  human->heridaGrave(20, 0, 40);
  EXPECT_NE(human->state, S::TRANSFORM);
  EXPECT_FALSE(cpu->is_paused);
  EXPECT_EQ(loggedCount("Desfijar"), 1);
  steps(endStep() + 60);
  EXPECT_EQ(human->index, 17) << "no hand-over once cut short";
  EXPECT_FALSE(cpu->is_paused);
}

TEST_F(EnergyTest, ASmallBlastLeavesAtOnceOrAtTheEndOfItsPose) {
  // The opponent is far off, so the blast is still in flight when the checks look for it.
  cpu->x = 3000;
  for (const int mode : {1, 0}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    human->toNormalstate();
    // The handle is cleared so that the blast of the previous mode cannot pass for the new one.
    human->rafagaKi = platform::noone;
    human->ki_blast_mode = mode;
    human->dispararKiPequeno();
    EXPECT_EQ(human->state, S::DISPARANDO_KI);
    // In mode 1 the blast exists as soon as the call returns; in mode 0 it must not exist until
    // the pose is over.
    EXPECT_EQ(alive(human->rafagaKi), mode == 1);
    const int frames = stepsUntil([&] { return human->state != S::DISPARANDO_KI; }, 30);
    EXPECT_TRUE(alive(human->rafagaKi));
    if (mode == 1) {
      EXPECT_EQ(frames, 8);
    } else {
      // In mode 0 the length depends on the pose, so only a pose of at least one frame is
      // required.
      EXPECT_GT(frames, 0);
    }
  }
}

TEST_F(EnergyTest, TheSmallBlastCarriesTheFirersKiDamage) {
  human->dispararKiPequeno();
  auto* blast = get<combat::obj_ki_small>(human->rafagaKi);
  ASSERT_NE(blast, nullptr);
  EXPECT_DOUBLE_EQ(blast->damage, human->stats.ki_attack);
  EXPECT_EQ(blast->objetivo, cpu->id());
  EXPECT_GE(blast->speed(), 30);
  const double hp = cpu->hp;
  // The id is kept because the blast is destroyed while the steps run, after which the pointer
  // must not be used. Looking up the id still works.
  const int id = blast->id();
  stepsUntil([&] { return !alive(id); }, 30);
  // The opponent loses exactly the firer's ki_attack, so the blast hits once and no other damage
  // is mixed in.
  EXPECT_DOUBLE_EQ(cpu->hp, hp - human->stats.ki_attack);
  EXPECT_EQ(cpu->state, S::HURT);
}

}  // namespace
}  // namespace testing_combat
