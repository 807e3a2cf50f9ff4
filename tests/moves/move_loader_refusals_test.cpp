// The loader refuses what a move could not play, at load, with the file, the line and the reason:
// states past the last, buff stats it does not know, a cinematic beam's sound and angle, whole
// numbers out of their range. What each of them may take still loads and plays as written.
#include <gtest/gtest.h>

#include <string>

#include "../combat/fighter_fixture.h"
#include "combat/buffs.h"
#include "combat/stats_manager.h"
#include "moves/move_interpreter.h"
#include "moves/move_loader.h"
#include "moves/move_timeline.h"

namespace {

using moves::MoveSet;

struct Refused {
  const char* statement;
  const char* reason;  // a fragment of the reason
};

TEST(MoveLoaderRefusals, EachIsRefusedAtLoadWithItsLineAndReason) {
  // A fragment may match anywhere in the reason, so some cases give the operation and parameter
  // too and others just the tail. Values one past a limit pin that limit: colour 16777216 fails
  // where 16777215 is the highest taken. The cinematic beam's timeline has a gap in its range: -4
  // is allowed, -1 is not.
  const Refused cases[] = {
      // 67 states: 0 to 66.
      {"changeState 67", "\"67\" is not a fighter state"},
      {"enemy.changeState -1", "\"-1\" is not a fighter state"},
      // The ten buff stats by name or code.
      {"crearBufferPower POWER 5 300", "crearBufferPower stat: \"POWER\" is not a buff stat"},
      {"crearBufferPower atk 5 300", "\"atk\" is not a buff stat"},
      {"crearBufferPower 10 5 300", "\"10\" is not a buff stat"},
      {"crearBufferPower 1.5 5 300", "\"1.5\" is not a buff stat"},
      // The cinematic beam: a sound or none, an angle or self.
      {"generateEnergyCinematic spr_spcKi_blue_small sound=snd_no_such_sound",
       "generateEnergyCinematic sound: unknown sound \"snd_no_such_sound\""},
      {"generateEnergyCinematic spr_spcKi_blue_small angle=up",
       "generateEnergyCinematic angle: \"up\" is not a number, aim, facing or self"},
      {"generateEnergyCinematic spr_spcKi_blue_small timeline=457", "timeline: 457 is outside -4 or 0 to 456"},
      {"generateEnergyCinematic spr_spcKi_blue_small timeline=-1", "timeline: -1 is outside -4 or 0 to 456"},
      // Whole numbers in their ranges.
      {"repeatAnimations [0,1] 0", "repeatAnimations steps: 0 is outside 1 or more"},
      {"timeForanimationWithAlarm spr_kollup_stand 0", "steps: 0 is outside 1 or more"},
      {"playOver spr_kollup_stand -2", "steps: -2 is outside 1 or more"},
      {"changeStateToNormalRetarded 0", "steps: 0 is outside 1 or more"},
      {"executeTimeline 457", "executeTimeline number: 457 is outside 0 to 456"},
      {"hurtInCinematic 5 0 0 9", "hurtInCinematic type: 9 is outside 1 to 8"},
      {"hurtInCinematic 5 0 0 2 -2", "hurtInCinematic time: -2 is outside -1 or more"},
      {"createConditionPunch 3", "condition: 3 is outside 0 to 2"},
      {"changeToDashTml spr_kollup_front 0 0", "life: 0 is outside 1 or more"},
      {"activateSpecialCounterPhysic 0", "wait: 0 is outside 1 or more"},
      {"crearBufferPower DEF 5 -2", "time: -2 is outside -1 or more"},
      {"dispararKiSpecial spr_bigKi_1 impact=12", "impact: 12 is outside 0 to 11"},
      {"last.setColor 16777216", "setColor colour: 16777216 is outside 0 to 16777215"},
      {"last.setColor -1", "colour: -1 is outside 0 to 16777215"},
      {"last.setStaticKi 50 8 0", "setStaticKi every: 0 is outside 1 or more"},
      {"last.addCondition 5", "condition: 5 is outside 0 to 2"},
      {"dispararEnergiaEspecial spr_spcKi_blue_small 0 3", "type: 3 is outside 0 to 2"},
      {"generateTriggerPunch 6", "type: 6 is outside 1 to 5"},
      {"generateTriggerKi spr_bigKi_1 6 -3", "life: -3 is outside -1 or more"},
      {"temblarCamara -1", "frames: -1 is outside 0 or more"},
      {"sound_play snd_dash -1", "priority: -1 is outside 0 or more"},
      {"createGFXImpact 0", "kind: 0 is outside 1 to 9"},
      {"setIndex -1", "frame: -1 is outside 0 or more"},
      {"oscurecerFondoHasta 0", "steps: 0 is outside 1 or more"},
      // Past what a whole number holds: refused, not cut.
      {"hurtInCinematic 5 0 0 2 1e12", "\"1e12\" is not a whole number"},
      {"start_sequence_depth 51 enemy -3e10", "\"-3e10\" is not a whole number"},
  };
  for (const Refused& c : cases) {
    MoveSet set;
    const std::string text = std::string("move 8 a\n# a note\nm0 @0: toNormalstate; ") + c.statement + "\n";
    EXPECT_FALSE(moves::loadMoveText("t.txt", text, set)) << c.statement;
    // The checks below read errors[0], so any other count has to end the test here; the cases
    // after it are then not run.
    ASSERT_EQ(set.errors.size(), 1u) << c.statement;
    EXPECT_TRUE(set.moves.empty()) << c.statement;
    EXPECT_EQ(set.errors[0].file, "t.txt") << c.statement;
    EXPECT_EQ(set.errors[0].line, 3) << c.statement;
    EXPECT_NE(set.errors[0].reason.find(c.reason), std::string::npos) << c.statement << ": " << set.errors[0].message();
  }
}

// The edges of the same ranges load.
TEST(MoveLoaderRefusals, TheEdgesOfEachRangeLoad) {
  // Many of these are the last value taken beside a refused neighbour, such as state 66 against
  // 67. Others show where a negative is allowed: in crearBufferPower ATK_SPD -2 the -2 is the
  // amount and the time is left to its default, while -2 as the time is refused above.
  const char* const accepted[] = {
      "changeState 66",
      "enemy.changeState CHANGING_PLAYER",
      "crearBufferPower ULT 5 300",
      "crearBufferPower 9 5 300",
      "crearBufferPower ATK_SPD -2",
      "generateEnergyCinematic spr_spcKi_blue_small sound=snd_dash angle=-30",
      "generateEnergyCinematic spr_spcKi_blue_small sound=none angle=self timeline=456",
      "generateEnergyCinematic spr_spcKi_blue_small angle=aim",
      "repeatAnimations [0,1] 1",
      "hurtInCinematic 5 0 0 8 -1",
      "hurtInCinematic 5 0 0 1 0",
      "executeTimeline 0",
      "last.setColor 16777215",
      "last.setColor 0",
      "dispararKiSpecial spr_bigKi_1 impact=0",
      "generateTriggerKi spr_bigKi_1 6 -1",
      "temblarCamara 0",
      "start_sequence_depth 51 enemy -100",
      "createDecoration spr_kollup_stand self 0 0 -5",
  };
  for (const char* statement : accepted) {
    // Each statement needs a fresh set: all the texts define move 8, and a second 8 in one set is
    // refused as a repeat.
    MoveSet set;
    EXPECT_TRUE(moves::loadMoveText("t.txt", std::string("move 8 a\nm0 @0: ") + statement + "\n", set))
        << statement << ": " << (set.errors.empty() ? "" : set.errors[0].message());
  }
}

class BuffMoveTest : public testing_combat::FighterTest {
 protected:
  void SetUp() override {
    spawnPair();
    human->y = cpu->y = 800;
  }
  // Looks the manager up through the fighter on each call, so it may be used only after SetUp has
  // spawned the pair.
  combat::StatsManager& stats() { return *engine.world().get<combat::StatsManager>(human->stats_manager); }
};

// ULT is the tenth stat: a move's ULT buff raises that stat and leaves ATK alone.
TEST_F(BuffMoveTest, AnUltBuffRaisesUltAndNotAttack) {
  MoveSet set;
  // Code 1 is DEF, so one stat is given by name and one by code, with different amounts (5 and 2)
  // so that a mix-up shows.
  ASSERT_TRUE(moves::loadMoveText("t.txt", "move 8 a\nm0 @0: crearBufferPower ULT 5 300; crearBufferPower 1 2 300\n",
                                  set))
      << set.errors.at(0).message();
  // The set has to be defined in this engine before the timeline starts, so that number 8 plays
  // these two buffs.
  moves::defineMoveData(engine.timelines(), set);
  // Taken before the move runs, because ATK is checked for no change whatever its starting value.
  // ULT and DEF are compared with the whole amounts 5 and 2, which holds only while both totals
  // start at zero.
  const double attack = stats().getStatTotal(combat::BuffStat::ATK);
  human->changeState(combat::FighterState::IN_TECH);
  ASSERT_TRUE(moves::startMoveTimeline(*human, 8));
  // Enough for the moment at step 0 to play, and far short of the buffs' time of 300.
  steps(2);
  EXPECT_DOUBLE_EQ(stats().getStatTotal(combat::BuffStat::ULT), 5);
  EXPECT_DOUBLE_EQ(stats().getStatTotal(combat::BuffStat::DEF), 2) << "a stat by its code";
  EXPECT_DOUBLE_EQ(stats().getStatTotal(combat::BuffStat::ATK), attack);
}

}  // namespace
