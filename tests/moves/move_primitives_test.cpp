// The move primitives the melee timelines call: the animation pacing and lining two fighters up.
#include "combat/move_primitives.h"

#include <gtest/gtest.h>

#include "../combat/fighter_fixture.h"
#include "platform/draw.h"

namespace {

using testing_combat::FighterTest;
using namespace combat;

class PrimitivesTest : public FighterTest {
 protected:
  void SetUp() override { spawnPair(); }
};

TEST_F(PrimitivesTest, TheAnimationPaceSpreadsTheFramesOverTheSteps) {
  const int frames = platform::spriteFrames(human->sprite_punch_1);
  // With no frames the pace below would be 0 for any number of steps and the comparison would
  // prove nothing.
  ASSERT_GT(frames, 0);
  EXPECT_DOUBLE_EQ(combat::timeForanimationWithAlarm(human->sprite_punch_1, 8), frames / 8.0);
  EXPECT_DOUBLE_EQ(combat::timeForanimationWithAlarm(human->sprite_punch_1, 0), 0) << "no steps, no motion";
  // Set away from 0 so that the restart by playOver shows.
  human->image_index = 3;
  combat::playOver(*human, human->sprite_punch_2, 5);
  EXPECT_EQ(human->sprite_index, human->sprite_punch_2);
  EXPECT_DOUBLE_EQ(human->image_index, 0);
}

TEST_F(PrimitivesTest, LiningUpPutsTheAttackerOnItsSideFacingTheTarget) {
  struct Case {
    double attacker_x, target_x, distance, expected_x;
    bool attacker_faces_left;
  };
  // The attacker stops the given distance short of the target, on the side it came from: from 300
  // it goes to 500 - 15 = 485, from 700 to 500 + 15 = 515. At equal x it counts as being on the
  // left.
  const Case cases[] = {{500, 500, 0, 500, false}, {300, 500, 15, 485, false}, {700, 500, 15, 515, true}};
  for (const Case& c : cases) {
    human->x = c.attacker_x;
    cpu->x = c.target_x;
    // Height and angle start out wrong so that the checks see them corrected.
    human->y = 700;
    cpu->y = 900;
    human->image_angle = 30;
    combat::posicionateForSpecial(*human, *cpu, c.distance);
    EXPECT_DOUBLE_EQ(human->x, c.expected_x) << c.attacker_x;
    EXPECT_DOUBLE_EQ(human->y, 900);
    EXPECT_DOUBLE_EQ(human->image_angle, 0);
    EXPECT_EQ(human->image_xscale < 0, c.attacker_faces_left) << c.attacker_x;
    // The target is turned too, to face the attacker.
    EXPECT_EQ(cpu->image_xscale < 0, !c.attacker_faces_left) << c.attacker_x;
  }
}

}  // namespace
