// The one damage routine and the helpers around a hit: the knock-out it reports (at once, or
// deferred while the attacker plays a special), the defeat voice, the drain, the ki reward, the
// punches it spawns and the impulses.
#include <gtest/gtest.h>

#include "combat/damage.h"
#include "combat/hit_masks.h"
#include "fighter_fixture.h"
#include "moves/move_timeline.h"
#include "roster/sound_manager.h"

namespace {

using testing_combat::FighterTest;
using namespace combat;
namespace S = FighterState;

// The voice checks count plays still sounding in the audio engine, so a test that expects a
// certain number stops all sound first.
class DamageTest : public FighterTest {
 protected:
  void SetUp() override { spawnPair(); }
  // Plays of the fighter's defeat voice still sounding.
  int defeatVoices(const PlayerBase& f) {
    // A missing sound manager counts as zero voices. Expecting zero therefore says something only
    // where the voice is known to exist, which hasDefeatVoice checks.
    auto* voices = engine.world().get<roster::SoundManager>(f.sound_manager);
    int n = 0;
    for (const auto& play : engine.audio().playing()) n += voices && play.sound == voices->defeat_sound;
    return n;
  }
  bool hasDefeatVoice(const PlayerBase& f) {
    auto* voices = engine.world().get<roster::SoundManager>(f.sound_manager);
    return voices && voices->defeat_sound != platform::kNoSound;
  }
};

TEST_F(DamageTest, HitsTakeTheirAmountAndAKnockOutStopsAtZeroWithOneVoiceAndOneHandOff) {
  ASSERT_TRUE(hasDefeatVoice(*cpu));
  struct Case {
    double hp, amount, hp_after;
    bool out;
  };
  const Case cases[] = {
      {100, 30, 70, false},
      {10, 10, 0, true},
      {10, 25, 0, true},  // not -15
      {0.5, 0.25, 0.25, false},
  };
  for (const Case& c : cases) {
    // The rows share one pair, so the last knock-out is undone first: sound stopped so that an old
    // voice is not counted, the loser out of DEFEAT, the winner out of any pause and of WINNER.
    engine.audio().stopAll();
    cpu->changeState(S::VOLANDO);
    if (human->is_paused) human->despause();
    human->changeState(S::VOLANDO);
    cpu->hp = c.hp;
    quitarHp(*cpu, c.amount);
    EXPECT_DOUBLE_EQ(cpu->hp, c.hp_after) << c.hp << " - " << c.amount;
    EXPECT_EQ(cpu->state == S::DEFEAT, c.out) << c.hp << " - " << c.amount;
    EXPECT_EQ(defeatVoices(*cpu), c.out ? 1 : 0);
    if (c.out) {
      EXPECT_EQ(human->state, S::WINNER) << "handed off with its enemigo as the winner";
    }
  }
}

TEST_F(DamageTest, AFighterAlreadyKnockedOutLosesMoreWithNoVoiceAndNoSecondHandOff) {
  cpu->hp = 5;
  quitarHp(*cpu, 5);
  ASSERT_EQ(cpu->state, S::DEFEAT);
  engine.audio().stopAll();
  const int changes = loggedCount("cambia estado de");
  quitarHp(*cpu, 20);
  // The stop at zero belongs to the hit that knocks out. Once in DEFEAT the fighter goes on
  // losing: 0 - 20 gives -20.
  EXPECT_DOUBLE_EQ(cpu->hp, -20);
  EXPECT_EQ(defeatVoices(*cpu), 0);
  EXPECT_EQ(loggedCount("cambia estado de"), changes) << "no second hand-off";
}

// A special's hits hold the victim at 0; the knock-out is handed over when the victim next returns
// to neutral, or, when the move leaves it with no return pending, when the attacker leaves SPECIAL.
TEST_F(DamageTest, TwoHitsDuringASpecialHoldTheVictimAtZeroWithOneVoiceUntilItIsHandedOver) {
  for (bool victim_returns_first : {true, false}) {
    SCOPED_TRACE(victim_returns_first ? "the victim's own return" : "the attacker leaves SPECIAL");
    engine.audio().stopAll();
    cpu->changeState(S::VOLANDO);
    if (human->is_paused) human->despause();
    human->changeState(S::VOLANDO);
    cpu->hp = 10;
    human->changeState(S::SPECIAL);
    cpu->changeState(S::PAUSE);  // held by the move, no return pending
    // The first 25 takes 10 hp to 0 and plays the voice. The second finds the victim at 0 but
    // still in PAUSE, and must neither go to -25 nor play the voice again.
    quitarHp(*cpu, 25);
    quitarHp(*cpu, 25);
    EXPECT_DOUBLE_EQ(cpu->hp, 0);
    EXPECT_EQ(cpu->state, S::PAUSE) << "not knocked out while the move holds it";
    EXPECT_EQ(defeatVoices(*cpu), 1) << "the voice plays once per knock-out";
    if (victim_returns_first) {
      // The held knock-out is collected on the return to neutral, so this call ends in DEFEAT
      // instead. The attacker leaves SPECIAL afterwards and must not hand it over again.
      cpu->toNormalstate();
      EXPECT_EQ(cpu->state, S::DEFEAT);
      human->toNormalstate();
    } else {
      human->toNormalstate();
      EXPECT_EQ(cpu->state, S::DEFEAT);
    }
    EXPECT_EQ(human->state, S::WINNER);
    // The log runs on through both passes, so one hand-over in each gives 1 after the first and 2
    // after the second.
    EXPECT_EQ(loggedCount("cambia estado de PAUSE a DEFEAT"), victim_returns_first ? 1 : 2) << "handed over once";
  }
}

TEST_F(DamageTest, TheDrainHasNoCapAndReadersSeeAFullBar) {
  human->hp = human->max_hp;
  cpu->hp = 50;
  stealHP(*human, *cpu, 5);
  // The 5 taken goes on top of a full bar. hpFraction does the limiting: above max_hp it reads 1,
  // below zero it reads 0.
  EXPECT_DOUBLE_EQ(human->hp, human->max_hp + 5);
  EXPECT_DOUBLE_EQ(cpu->hp, 45);
  EXPECT_DOUBLE_EQ(human->hpFraction(), 1);
  human->hp = -20;
  EXPECT_DOUBLE_EQ(human->hpFraction(), 0);
}

TEST_F(DamageTest, AHitGivesOneKiBelowAHundredOnly) {
  const std::pair<double, double> cases[] = {{100, 100}, {99.5, 100.5}, {0, 1}, {120, 120}};
  for (const auto& [before, after] : cases) {
    // The limit is tested before the gain, so 99.5 still gets its whole point and ends at 100.5,
    // while exactly 100 gets none.
    cpu->ki = before;
    gainKiFromHit(*cpu);
    EXPECT_DOUBLE_EQ(cpu->ki, after) << before;
  }
}

TEST_F(DamageTest, ALandedHitCountsForTheStreakAndClearsTwentyFramesAfterTheLast) {
  aumentarHitCounter(*human, 12);
  steps(10);
  aumentarHitCounter(*human, 8);
  aumentarTotalHitsSuccess(*human, 5);
  // aumentarTotalHitsSuccess adds to the total hits and damage but not to the hit counter: two
  // against three, and 12 + 8 + 5 = 25 damage.
  EXPECT_EQ(human->getHitsCounter(), 2);
  EXPECT_EQ(human->getTotalHits(), 3);
  EXPECT_DOUBLE_EQ(human->getTotalDamage(), 25);
  steps(19);
  // The first hit is 29 frames old here, so a later one must have restarted the count of 20.
  EXPECT_EQ(human->getTotalHits(), 3);
  steps(1);
  EXPECT_EQ(human->getHitsCounter(), 0);
  EXPECT_EQ(human->getTotalHits(), 0);
  EXPECT_DOUBLE_EQ(human->getTotalDamage(), 0);
}

TEST_F(DamageTest, TheKnockOutPunchIgnoresItsDirectionAndTheConditionPunchStartsItsCondition) {
  cpu->changeState(S::VOLANDO);
  human->x = cpu->x - 10;
  human->image_angle = 0;
  createKoPunch(*human, cpu, 45);
  auto* ko = engine.world().get<obj_mask_hit_2>(human->golpe);
  ASSERT_NE(ko, nullptr);
  EXPECT_EQ(ko->power_impact, HitPower::KO);
  EXPECT_EQ(ko->time_to_normal, -1);
  EXPECT_FALSE(ko->ping_pong_punch);
  ko->x = cpu->x;
  ko->y = cpu->y;
  steps(1);
  EXPECT_EQ(cpu->state, S::HURT);
  EXPECT_DOUBLE_EQ(cpu->speed(), 0) << "speed 0 whatever direction was given";
  EXPECT_DOUBLE_EQ(cpu->direction(), 0);
  EXPECT_EQ(cpu->alarm[PlayerBase::kAlarmNormal], -1) << "no timed recovery";

  // The knock-out punch left no recovery timer, so the victim is put back in VOLANDO by hand. The
  // log then holds one change from VOLANDO to HURT for each of the two punches.
  cpu->changeState(S::VOLANDO);
  createConditionPunch(*human, 1, cpu, 0);  // STUNNED
  auto* stun = engine.world().get<obj_mask_hit_2>(human->golpe);
  ASSERT_NE(stun, nullptr);
  stun->x = cpu->x;
  stun->y = cpu->y;
  steps(1);
  EXPECT_EQ(cpu->state, S::IN_CONDITION) << "through HURT into the condition";
  EXPECT_EQ(loggedCount("VOLANDO a HURT"), 2);
  steps(60);
  EXPECT_EQ(cpu->state, S::VOLANDO) << "back 60 frames later";
}

TEST_F(DamageTest, TheImpulsesSetMotionAndTheImpactShowsTheKnockedAwayPose) {
  generateImpact(*cpu, 90, 12, true);
  EXPECT_DOUBLE_EQ(cpu->speed(), 12);
  EXPECT_DOUBLE_EQ(cpu->direction(), 90);
  EXPECT_DOUBLE_EQ(cpu->image_angle, 90);
  EXPECT_EQ(cpu->sprite_index, cpu->sprite_hiper_damaged);
  EXPECT_TRUE(cpu->impactToFloor);
  // The argument order differs from generateImpact: here speed comes before direction.
  generateImpulseImpact(*human, 7, 180);
  EXPECT_DOUBLE_EQ(human->speed(), 7);
  EXPECT_DOUBLE_EQ(human->direction(), 180);
}

}  // namespace
