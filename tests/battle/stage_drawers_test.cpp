// The stage drawers' moving parts on the draw-call recorder.
#include <algorithm>
#include <map>

#include "backdrop_fixture.h"
#include "battle/stage_drawers.h"
#include "game/curves.h"
#include "platform/particles.h"

namespace {

using platform::DrawCommand;
using testing_battle::BackdropTest;

TEST_F(BackdropTest, PlainsSkyMeetsTheViewAtBothRoomEdges) {
  engine.world().create<battle::PlainsStageDrawer>(0, 0);
  const int sky = sprite("bgnd_stage_plains_layer_2");
  const struct {
    double left;
    double sky_left;  // where the sky's left edge lies
  } cases[] = {
      {0, 1920 - 1.2 * 1920},  // its right edge on the view's right edge
      {3840 - 1920, 3840 - 1920},  // left edges together
      {960, 960 - 192},        // half way: centred on the view
  };
  for (const auto& c : cases) {
    look(c.left, 640);
    steps(1);
    const auto drawn = drawnWith(sky);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].x, c.sky_left, 1e-9) << c.left;
    EXPECT_NEAR(drawn[0].x2 - drawn[0].x, 1.2 * 1920, 1e-9);
    EXPECT_NEAR(drawn[0].y2 - drawn[0].y, 1.2 * 1080, 1e-9);
  }
  // The mountains slide at 45 % of the camera's travel.
  look(1000, 640);
  steps(1);
  EXPECT_NEAR(drawnWith(sprite("bgnd_stage_plains_layer_3"))[0].x, 450, 1e-9);
}

// The x of every copy of a row sprite, sorted.
std::vector<double> rowXs(const std::vector<DrawCommand>& drawn) {
  // Sorting frees the checks from the order of drawing: front() is the leftmost copy, back() the
  // rightmost, and neighbours in the list are neighbours on screen.
  std::vector<double> xs;
  for (const DrawCommand& c : drawn) xs.push_back(c.x);
  std::sort(xs.begin(), xs.end());
  return xs;
}

// Runs 600 frames, which is two whole periods of 256 and part of a third, so that both the repeat
// and the jump back are met more than once.
TEST_F(BackdropTest, FogAndLavaRowsRepeatEvery256FramesWithoutAGap) {
  const struct {
    int stage;
    const char* sprite;
  } cases[] = {{6, "bgnd_stage_dhulvar_lair_fog"}, {10, "bgnd_veshardestr_lava"}};
  for (const auto& c : cases) {
    battle::StageDrawer* drawer = nullptr;
    if (c.stage == 6) drawer = engine.world().create<battle::DhulvarLairStageDrawer>(0, 0);
    else drawer = engine.world().create<battle::VesharDestroyStageDrawer>(0, 0);
    const int row = sprite(c.sprite);
    std::map<int, std::vector<double>> seen;
    for (int frame = 1; frame <= 600; ++frame) {
      steps(1);
      const std::vector<double> xs = rowXs(drawnWith(row));
      ASSERT_FALSE(xs.empty());
      EXPECT_LE(xs.front(), 0) << "no gap at the left edge, frame " << frame;
      // A copy is taken as 256 px wide, so the last one ends at its x plus 256. Together with the
      // exact spacing checked below, this proves the whole row is covered.
      EXPECT_GE(xs.back() + 256, kRoomW) << "no gap at the right edge, frame " << frame;
      for (size_t i = 1; i < xs.size(); ++i) ASSERT_EQ(xs[i] - xs[i - 1], 256);
      seen[frame] = xs;
      // The first frame with a partner one period earlier is 257, which is compared with frame 1.
      if (frame > 256) {
        EXPECT_EQ(seen[frame - 256], xs) << c.sprite << " frame " << frame;
      }
      // On frames 256 and 512 the row may jump back to its start, so the one-pixel step is not
      // asked for there. Frame 1 has no frame before it.
      if (frame > 1 && frame % 256 != 0) {
        EXPECT_EQ(xs.front() - seen[frame - 1].front(), 1) << "1 px right a frame";
      }
    }
    drawer->destroy();
  }
}

TEST_F(BackdropTest, PlanetLayerBobsOnACycleOf100Steps) {
  // The curves are defined before the drawer exists, so that they are there from its first step.
  game::defineCurves();
  auto* drawer = engine.world().create<battle::PlanetMorvashStageDrawer>(0, 0);
  const int layer = sprite("bgnd_stage_planet_morvash_4");
  std::vector<double> ys;
  for (int i = 0; i < 300; ++i) {
    steps(1);
    const auto drawn = drawnWith(layer);
    ASSERT_EQ(drawn.size(), 1u);
    ys.push_back(drawn[0].y);
  }
  const double rest = kRoomH - 310;
  // y grows downwards, so the layer may only sink below its rest position, by 50 px at most. The
  // comparison with the sample 100 steps earlier starts at index 100 and covers two full cycles of
  // the 300 samples.
  for (size_t i = 0; i < ys.size(); ++i) {
    EXPECT_GE(ys[i], rest);
    EXPECT_LE(ys[i], rest + 50);
    if (i >= 100) {
      EXPECT_NEAR(ys[i], ys[i - 100], 1e-9) << i;
    }
  }
  // A layer that stood still would pass the range and the repeat checks, so the swing itself is
  // measured too.
  EXPECT_GT(*std::max_element(ys.begin(), ys.end()) - rest, 45) << "it does move";
  EXPECT_LE(drawer->percent, 1);
}

TEST_F(BackdropTest, RuinedCityRainsOneDropAFrameAlongTheTopOfTheView) {
  auto* drawer = engine.world().create<battle::RuinedCityStageDrawer>(0, 0);
  auto* rain = engine.world().get<platform::ParticleSystem>(drawer->rain_system);
  ASSERT_NE(rain, nullptr);
  EXPECT_EQ(rain->depth, -40);
  const struct {
    double left, top;
  } views[] = {{0, 0}, {1500, 640}, {1920, 200}};
  for (const auto& v : views) {
    look(v.left, v.top);
    // Emptying the system for each view makes the particle count equal to the frame number, and
    // keeps drops born over the previous view out of the checks.
    rain->clear();
    for (int frame = 1; frame <= 20; ++frame) {
      steps(1);
      ASSERT_EQ(rain->count(), frame) << "one drop a frame, none dead yet";
    }
    // The newest was born inside the band over the view's top and has not moved yet.
    const platform::Particle& newest = rain->particles().back();
    EXPECT_GE(newest.x, v.left);
    EXPECT_LE(newest.x, v.left + 1920);
    EXPECT_GE(newest.y, v.top - 40);
    EXPECT_LE(newest.y, v.top + 10);
    EXPECT_GE(newest.speed, 10);
    EXPECT_LE(newest.speed, 14);
  }
  // The id is copied first because the drawer must not be read once it has been destroyed.
  const int system = drawer->rain_system;
  drawer->destroy();
  steps(1);
  EXPECT_FALSE(engine.world().exists(system)) << "the drawer releases its rain";
}

TEST_F(BackdropTest, GrassCloudsReachTheRightEdgeAndStartAgain) {
  auto* drawer = engine.world().create<battle::GrassStageDrawer>(0, 0);
  const int cloud = sprite("bgnd_grass_cloud");
  // Starts below any x from 0 up, so that the first frame is not mistaken for a fresh start.
  double last_first = -1;
  bool wrapped = false;
  // Two frames more than the room is wide are enough only if the clouds move about one pixel a
  // frame; a slower drift would leave wrapped false.
  for (int frame = 1; frame <= kRoomW + 2; ++frame) {
    steps(1);
    const auto drawn = drawnWith(cloud);
    ASSERT_EQ(drawn.size(), 6u);
    if (drawn[0].x < last_first) {
      wrapped = true;
      EXPECT_EQ(last_first, kRoomW) << "it reached the right edge";
      EXPECT_EQ(drawn[0].x, 0) << "and started again from its offset";
      EXPECT_EQ(drawn[1].x, -150);
    }
    last_first = drawn[0].x;
  }
  EXPECT_TRUE(wrapped);
  EXPECT_LE(drawer->clouds.time_x_offset, kRoomW);
}

TEST_F(BackdropTest, FarLayerAndRockStepsSurviveEmptySprites) {
  // Zero-sized art: the tiles and rock steps are still at least 1 px, so the loops end.
  engine.sprites().define({.name = "bgnd_stage_island_2", .width = 0, .height = 0});
  engine.sprites().define({.name = "_1_1_2", .width = 0, .height = 0});
  engine.sprites().define({.name = "_1_1_4", .width = 0, .height = 0});
  auto* nexol = engine.world().create<battle::NexolGameDrawer>(0, 0);
  engine.world().create<battle::DarkForestStageDrawer>(0, 0);
  steps(2);
  EXPECT_GE(nexol->tileWidth({0, 0, 1920, 1080}), 1);
  // Steps of 1 px end the loops but can still draw a great deal, so the number of draw calls is
  // bounded as well.
  EXPECT_LT(commands().size(), 20000u);
}

TEST_F(BackdropTest, NexolFarLayerCreepsLeftAcrossTheView) {
  auto* drawer = engine.world().create<battle::NexolGameDrawer>(0, 0);
  const int far = sprite("bgnd_stage_island_2");
  steps(1);
  const double first = drawnWith(far)[0].x;
  steps(20);
  const auto drawn = drawnWith(far);
  // The layer moves 0.05 px a step, so 20 steps must give 1 px to the left.
  EXPECT_NEAR(first - drawn[0].x, 20 * 0.05, 1e-9);
  // A tile is as tall as the view and keeps the picture's proportions, so its width is 1080 times
  // the sprite's width over its height.
  const double tile = drawer->tileWidth({960, 320, 1920, 1080});
  EXPECT_NEAR(tile, 1080.0 * platform::spriteWidth(far) / platform::spriteHeight(far), 1e-9);
  // The tiles are not sorted here: back() is the rightmost one only because they are drawn from
  // left to right.
  EXPECT_GE(drawn.back().x + tile, 960 + 1920) << "tiles cover the view";
}

}  // namespace
