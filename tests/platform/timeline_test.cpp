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

}  // namespace
