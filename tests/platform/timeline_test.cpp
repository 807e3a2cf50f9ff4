/*
 * Steps an engine frame by frame and checks which timeline moments fire, and when. The fixture
 * defines timeline 7 with moments at 0, 3 and 5, whose actions append a (frame, moment) pair to
 * the instance they run for. A test calls play to put a player at position 0 of it, then run to
 * step the engine. Both players share the one definition, so position and added actions show up as
 * state of the instance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine.h"

using namespace platform;

namespace {

struct Player : Instance {
  GAME_OBJECT(Player, Instance)
  std::vector<std::pair<long, int>> hits;  // (frame, moment)
};

class TimelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.rooms().add({.name = "r"});
    engine.start();
    Timeline& tl = engine.timelines().define(7, "tml_test");
    // step is captured by value because the action outlives the loop. The cast holds because only
    // Player instances play timeline 7.
    for (int step : {0, 3, 5}) tl.at(step, [step](Instance& self) {
      static_cast<Player&>(self).hits.push_back({Engine::current()->frame(), step});
    });
    a = engine.world().create<Player>(0, 0);
    b = engine.world().create<Player>(0, 0);
  }
  static void play(Player* p) {
    p->timeline_index = 7;
    p->timeline_position = 0;
    p->timeline_running = true;
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine.step();
  }
  Engine engine;
  Player* a = nullptr;
  Player* b = nullptr;
};

TEST_F(TimelineTest, MomentsFireAtTheirSteps) {
  play(a);
  run(8);
  EXPECT_EQ(a->hits, (std::vector<std::pair<long, int>>{{0, 0}, {3, 3}, {5, 5}}));
  EXPECT_TRUE(b->hits.empty());
  EXPECT_EQ(engine.timelines().find("tml_test"), 7);
  EXPECT_FALSE(engine.timelines().find("nope"));
}

TEST_F(TimelineTest, PositionSetAtRunTimeSkipsAhead) {
  play(a);
  run(1);
  // Frame 0 has fired moment 0. Moving from there to 5 passes over moment 3, and 5 fires on frame
  // 1.
  a->timeline_position = 5;
  run(2);
  EXPECT_EQ(a->hits, (std::vector<std::pair<long, int>>{{0, 0}, {1, 5}}));
}

TEST_F(TimelineTest, ActionAddedForOneInstanceOnly) {
  a->addTimelineMoment(7, 2, [](Instance& self) { static_cast<Player&>(self).hits.push_back({-1, 2}); });
  play(a);
  play(b);
  run(4);
  EXPECT_EQ(a->hits, (std::vector<std::pair<long, int>>{{0, 0}, {-1, 2}, {3, 3}}));
  EXPECT_EQ(b->hits, (std::vector<std::pair<long, int>>{{0, 0}, {3, 3}}));
}

TEST_F(TimelineTest, LoopRestartsAndAMomentCanTakeOver) {
  play(a);
  a->timeline_loop = true;
  run(12);  // period of 6 steps: moments at 0, 3, 5, 6, 9, 11
  ASSERT_EQ(a->hits.size(), 6u);
  EXPECT_EQ(a->hits[3], (std::pair<long, int>{6, 0}));

  // A moment that stops its own timeline leaves the position where it put it.
  engine.timelines().define(8, "tml_stop").at(1, [](Instance& self) {
    self.timeline_running = false;
    self.timeline_position = 0;
  });
  b->timeline_index = 8;
  b->timeline_running = true;
  run(3);
  EXPECT_FALSE(b->timeline_running);
  EXPECT_EQ(b->timeline_position, 0);
}

TEST_F(TimelineTest, AMomentThatStopsItsTimelineResumesAtTheNextMoment) {
  // Moments at 2 and 4 (and a second action at 2 that the stop skips); speeds 1 and 0.5.
  for (double speed : {1.0, 0.5}) {
    Timeline& tl = engine.timelines().define(9, "tml_pause");
    std::vector<int> seen;
    tl.at(2, [&seen](Instance& self) {
      seen.push_back(2);
      self.timeline_running = false;
    });
    tl.at(2, [&seen](Instance&) { seen.push_back(-2); });
    tl.at(4, [&seen](Instance&) { seen.push_back(4); });
    Player* p = engine.world().create<Player>(0, 0);
    p->timeline_index = 9;
    p->timeline_speed = speed;
    p->timeline_running = true;
    run(10);
    EXPECT_EQ(seen, std::vector<int>{2}) << speed;
    // The position has moved past 2, so resuming does not fire moment 2 again, and it is at most
    // 3, so moment 4 is not lost.
    EXPECT_GT(p->timeline_position, 2);
    EXPECT_LE(p->timeline_position, 3);
    p->timeline_running = true;
    run(static_cast<int>(1 / speed));  // one step of timeline time: moment 4 is still ahead
    EXPECT_EQ(seen, std::vector<int>{2}) << speed;
    // Two more steps of timeline time, 2 frames at speed 1 or 4 frames at speed 0.5, reach moment
    // 4.
    run(static_cast<int>(2 / speed));
    EXPECT_EQ(seen, (std::vector<int>{2, 4})) << speed;
    // The actions refer to this round's seen, so the player must not play on into the next round.
    p->destroy();
  }
}

}  // namespace
