// The cinematic beam played from move data: a hit hands the move back to its timeline on the
// same step, a miss or a defeated target ends the move at the beam's life, and a caster hit
// while it waits has lost the move without being sent back to neutral by the beam.
#include <gtest/gtest.h>

#include "combat/special_energy_cinematic.h"
#include "fighter_fixture.h"
#include "moves/move_interpreter.h"
#include "moves/move_loader.h"
#include "moves/move_timeline.h"
#include "platform/draw.h"

namespace {

using namespace combat;
namespace S = FighterState;

// Holds the pair and one loaded move. SetUp places both fighters at y 800 and defines move 8;
// fire() plays it just far enough to create the beam and leaves the caster waiting on it. The
// tests then step the world and read the caster's image_angle: 77 is written by moment m2, after
// the beam, so seeing it proves the timeline resumed.
class CinematicBeamTest : public testing_combat::FighterTest {
 protected:
  void SetUp() override {
    spawnPair();
    human->y = cpu->y = 800;
    cpu->changeState(S::VOLANDO);
    load("move 8 tml_test_beam\n"
         "m0 @0: setImageIndex 0\n"
         "m1 @2: generateEnergyCinematic spr_spcEnergy_blue_og 35\n"
         "m2 @3: image_angle = 77\n"
         "m3 @6: toNormalstate\n");
  }
  // A parse error fails with the first message, but the assertion leaves only this helper, so the
  // calling test runs on. Call it before startMoveTimeline, which finds the move by its number.
  void load(const std::string& text) {
    moves::MoveSet set;
    ASSERT_TRUE(moves::loadMoveText("test.txt", text, set)) << set.errors.at(0).message();
    moves::defineMoveData(engine.timelines(), set);
  }
  // Played as a special: SPECIAL, the opponent paused; 3 steps bring the beam's moment.
  SpecialEnergyCinematic* fire() {
    // The hit test expects exactly this state and this zero image_speed again after the wait, so
    // both are set before the move starts.
    human->changeState(S::SPECIAL);
    human->image_speed = 0;
    cpu->pause();
    EXPECT_TRUE(moves::startMoveTimeline(*human, 8));
    // Step n plays position n - 1: three steps cover 0, 1 and 2, so the beam exists and moment m2
    // at position 3 is still to come.
    steps(3);
    EXPECT_EQ(human->state, S::TRIGGER_KI_WAIT);
    EXPECT_FALSE(human->timeline_running);
    // The newest energy is at the back of the list. Null means that no beam was made, so callers
    // assert the pointer before using it.
    return human->energy_list.empty() ? nullptr
                                      : engine.world().get<SpecialEnergyCinematic>(human->energy_list.back());
  }
};

TEST_F(CinematicBeamTest, AHitPutsTheCasterBackInItsMoveOnTheSameStepAndDealsNothing) {
  SpecialEnergyCinematic* beam = fire();
  ASSERT_TRUE(beam);
  // The beam is destroyed during the test, so its existence is asked by id; the pointer must not
  // be used after that.
  const int id = beam->id();
  EXPECT_EQ(beam->timeline_cinematic, -4);
  EXPECT_EQ(beam->alarm[obj_special_energy::kAlarmLife], 85);
  EXPECT_EQ(beam->depth, cpu->depth + 1) << "one behind the opponent";
  int frames = 0;
  // The life alarm starts at 85, so a beam gone in under 80 frames was ended by its hit and not by
  // its age.
  while (engine.world().exists(id) && frames < 80) {
    steps(1);
    ++frames;
  }
  ASSERT_LT(frames, 80) << "the beam reached the opponent";
  EXPECT_EQ(human->state, S::SPECIAL) << "on the step of the hit";
  EXPECT_TRUE(human->timeline_running);
  EXPECT_DOUBLE_EQ(human->image_speed, 0);
  EXPECT_EQ(cpu->state, S::DEFENDING_CINEMATIC);
  EXPECT_DOUBLE_EQ(cpu->hp, cpu->max_hp);
  steps(1);
  EXPECT_EQ(human->image_angle, 77) << "the next moment played";
}

TEST_F(CinematicBeamTest, APauseWhileWaitingKeepsTheWaitAndTheHitStillResumesTheMove) {
  SpecialEnergyCinematic* beam = fire();
  ASSERT_TRUE(beam);
  const int id = beam->id();
  human->pause();  // the opponent's own special freezes the caster and its energies
  steps(30);
  ASSERT_TRUE(engine.world().exists(id)) << "a paused caster still waits on its beam";
  human->despause();
  EXPECT_EQ(human->state, S::TRIGGER_KI_WAIT);
  // The loop also stops at 80 frames with the beam alive; the state after it tells the two apart,
  // since only a hit gives SPECIAL back.
  for (int n = 0; n < 80 && engine.world().exists(id); ++n) steps(1);
  EXPECT_EQ(human->state, S::SPECIAL);
  EXPECT_EQ(cpu->state, S::DEFENDING_CINEMATIC);
}

TEST_F(CinematicBeamTest, TheStarterWritesItsDebugLineAndTakesItsOptionalArguments) {
  SpecialEnergyCinematic* beam = fire();
  ASSERT_TRUE(beam);
  // Facing, id, sprite index and depth are taken from the running world, so the line matches
  // whatever values the engine hands out.
  const std::string expected = "[generateEnergyCinematic] caster x=400 y=800 image_angle=0 image_xscale=" +
                               std::string(human->image_xscale < 0 ? "-1" : "1") +
                               " | energy id=" + std::to_string(beam->id()) + " x=400 y=800 sprite=" +
                               std::to_string(platform::spriteIndex("spr_spcEnergy_blue_og")) +
                               " image_angle=0 image_xscale=1 offsetPlayer=35 depth=" +
                               std::to_string(beam->depth) + " visible=1";
  EXPECT_EQ(loggedCount(expected), 1) << "want: " << expected;
  // Takes the caster out of the wait so that a second move can start from SPECIAL.
  human->toNormalstate();
  // After the sprite and the offset 10 come the optional values: timeline 7, life 40, a sound and
  // angle 30. Left out, the first two read -4 and 85 as in move 8.
  load("move 9 tml_test_all\nm0 @0: generateEnergyCinematic spr_spcEnergy_blue_og 10 7 40 snd_buster_fire 30\n");
  human->changeState(S::SPECIAL);
  ASSERT_TRUE(moves::startMoveTimeline(*human, 9));
  steps(1);
  auto* full = engine.world().get<SpecialEnergyCinematic>(human->energy_list.back());
  ASSERT_TRUE(full);
  EXPECT_EQ(full->timeline_cinematic, 7);
  EXPECT_EQ(full->alarm[obj_special_energy::kAlarmLife], 40);
  EXPECT_DOUBLE_EQ(full->image_angle, 30);
  EXPECT_DOUBLE_EQ(full->offsetPlayer, 10);
  EXPECT_TRUE(engine.audio().isPlaying(engine.audio().sound("snd_buster_fire")));
}

// Every way the beam can fail: the move ends, the later moments never play, nobody is held.
TEST_F(CinematicBeamTest, AMissADefeatedTargetOrAHitCasterEndTheMove) {
  struct Case {
    const char* name;
    double target_x;
    bool defeated;
    bool caster_hit;
    int end_state;  // the caster's, once the beam is gone
  };
  const Case cases[] = {
      {"out of reach", 3000, false, false, S::VOLANDO},
      {"defeated target", 600, true, false, S::VOLANDO},
      {"caster hit while waiting", 600, false, true, S::HURT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one pair, so each undoes the last: the caster's state and angle, and the
    // pause that fire() put on the opponent.
    human->toNormalstate(true);
    human->image_angle = 0;
    if (cpu->is_paused) cpu->despause();
    cpu->toNormalstate(true);
    cpu->x = c.target_x;
    if (c.defeated) {
      cpu->changeState(S::DEFEAT);
      cpu->alarm[PlayerBase::kAlarmNormal] = -1;
    }
    SpecialEnergyCinematic* beam = fire();
    ASSERT_TRUE(beam);
    const int id = beam->id();
    if (c.caster_hit) human->heridaLeve(0, 0, 300);
    // The hurt caster's beam is gone within 2 steps. The other two still fly after 80, and the 10
    // steps below bring them to 90, past the life of 85.
    steps(c.caster_hit ? 2 : 80);
    EXPECT_EQ(engine.world().exists(id), !c.caster_hit) << "a caster out of the wait ends its beam at once";
    steps(10);
    EXPECT_FALSE(engine.world().exists(id));
    EXPECT_EQ(human->state, c.end_state);
    EXPECT_FALSE(human->timeline_running);
    EXPECT_NE(human->image_angle, 77) << "no later moment played";
    EXPECT_NE(cpu->state, S::DEFENDING_CINEMATIC);
    EXPECT_DOUBLE_EQ(cpu->hp, cpu->max_hp);
  }
}

}  // namespace
