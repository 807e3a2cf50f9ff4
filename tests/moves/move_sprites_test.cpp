// A move's timeline lists the sprites its statements name, each once: a fighter who may play it
// looks them up as it loads, so that their art is made with the room and not at the move's start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "moves/move_interpreter.h"
#include "game/description.h"
#include "moves/move_loader.h"
#include "platform/engine.h"
#include "platform/timeline.h"

namespace {

TEST(MoveSprites, AMoveTimelineListsTheSpritesItsStatementsName) {
  platform::Engine engine{game::engineConfig()};
  engine.log().setEcho(false);
  moves::MoveSet set;
  ASSERT_TRUE(moves::loadMoveText("test_moves.txt",
                                  "move 405 tml_calvext_spc2\n"
                                  "m0 @0: sprite spr_calvext_spc2; setImageIndex 0\n"
                                  "m1 @4: changeToDashTml spr_zorrith4_dash 0.3 20 10\n"
                                  "m2 @5: sprite spr_calvext_spc2; sound_play snd_basicbeam_fire\n",
                                  set))
      << (set.errors.empty() ? "" : set.errors[0].message());
  moves::defineMoveData(engine.timelines(), set);
  const platform::Timeline* timeline = engine.timelines().get(405);
  ASSERT_NE(timeline, nullptr);
  EXPECT_EQ(timeline->sprites, (std::vector<std::string>{"spr_calvext_spc2", "spr_zorrith4_dash"}));
}

}  // namespace
