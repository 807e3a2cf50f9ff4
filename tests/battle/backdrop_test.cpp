// The backdrop controller on the draw-call recorder: the drawer of each stage id, the flash, the
// circle, the speed lines, the props and the clouds' release.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "backdrop_fixture.h"
#include "battle/background.h"
#include "battle/decoration.h"
#include "battle/stage_drawer.h"
#include "combat/background_effect.h"
#include "platform/particles.h"

namespace {

using platform::DrawCommand;
using platform::DrawKind;
using testing_battle::BackdropTest;

// A whole-room rectangle of that colour in the last frame, or nullptr.
const DrawCommand* roomCover(const std::vector<DrawCommand>& commands, uint32_t colour) {
  // The result points into the list passed in, so it has to be read before another step records a
  // new frame there.
  for (const DrawCommand& c : commands)
    if (c.kind == DrawKind::Rectangle && c.colour == colour && c.x == 0 && c.y == 0 && c.x2 == 3840 && c.y2 == 1720)
      return &c;
  return nullptr;
}

// The table pairs each id from 0 to 24 with its drawer's registered name; 25 and -1 stand for the
// ids outside that range and expect the same drawer as 15.
TEST_F(BackdropTest, EachStageIdGetsItsDrawerAndOthersTheTimeChamber) {
  const struct {
    int id;
    const char* drawer;
  } cases[] = {
      {0, "TulloHouseStageDrawer"},        {1, "GrassStageDrawer"},          {2, "MorgessaTournamentStageDrawer"},
      {3, "LavaStageDrawer"},              {4, "MartialTournamentStageDrawer"}, {5, "TrabboTournamentStageDrawer"},
      {6, "DhulvarLairStageDrawer"},       {7, "PlainsStageDrawer"},         {8, "VesharStageDrawer"},
      {9, "UstaroSamaStageDrawer"},        {10, "VesharDestroyStageDrawer"}, {11, "QuarroxStageDrawer"},
      {12, "AndroidCityStage"},            {13, "NexolGameDrawer"},          {14, "IslandStageDrawer"},
      {15, "TimeChamberStageDrawer"},      {16, "DesertStageDrawer"},        {17, "PlanetMorvashStageDrawer"},
      {18, "NeoPlanetMorvash"},            {19, "OceanStageDrawer"},         {20, "VesharNightStageDrawer"},
      {21, "WestCityStageDrawer"},         {22, "DarkForestStageDrawer"},    {23, "RuinedCityStageDrawer"},
      {24, "IceStageDrawer"},              {25, "TimeChamberStageDrawer"},   {-1, "TimeChamberStageDrawer"},
  };
  for (const auto& c : cases) {
    // The id has to be set before the backdrop is created, because creation picks the drawer: it
    // is fetched on the next line with no step between.
    scope.get().background_selected = c.id;
    auto* backdrop = engine.world().createDepth<battle::obj_background>(0, 0, battle::obj_background::kDepth);
    auto* drawer = engine.world().get<battle::StageDrawer>(backdrop->background_drawer);
    ASSERT_NE(drawer, nullptr) << c.id;
    EXPECT_EQ(std::string(drawer->kind().name), c.drawer) << c.id;
    EXPECT_EQ(drawer->depth, 100);
    EXPECT_GT(drawer->depth, backdrop->depth) << "the controller draws over its stage";
    steps(1);
    EXPECT_FALSE(commands().empty()) << c.id << " draws something";
    // Both go before the next id, so that its frame holds its own stage and nothing left from this
    // one.
    drawer->destroy();
    backdrop->destroy();
  }
}

// What a stage's first frame draws, as the art and colours it uses.
std::set<std::pair<int, uint32_t>> artOf(const std::vector<DrawCommand>& commands) {
  // A set drops order, position and repeats: one sprite drawn at ten places gives one entry.
  // Sprites are entered with colour 0, so a tint alone does not make two stages differ, while
  // other draw kinds keep their colour.
  std::set<std::pair<int, uint32_t>> art;
  for (const DrawCommand& c : commands) art.insert({c.sprite, c.kind == DrawKind::Sprite ? 0u : c.colour});
  return art;
}

TEST_F(BackdropTest, EachOfTheTwentyFiveStagesLooksItsOwnAndAnyOtherIdLooksLikeTheTimeChamber) {
  std::map<int, std::set<std::pair<int, uint32_t>>> looks;
  for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, -1}) {
    scope.get().background_selected = id;
    auto* backdrop = engine.world().createDepth<battle::obj_background>(0, 0, battle::obj_background::kDepth);
    auto* drawer = engine.world().get<battle::StageDrawer>(backdrop->background_drawer);
    ASSERT_NE(drawer, nullptr) << id;
    steps(1);
    // The look is taken after a single step, so stages are compared on their first frame, before
    // any movement can bring in other art.
    looks[id] = artOf(commands());
    drawer->destroy();
    backdrop->destroy();
  }
  // Starting b at a + 1 compares each pair once and no stage with itself: 25 * 24 / 2 = 300 pairs.
  for (int a = 0; a < 25; ++a)
    for (int b = a + 1; b < 25; ++b) EXPECT_NE(looks[a], looks[b]) << "stages " << a << " and " << b;
  EXPECT_EQ(looks[25], looks[15]);
  EXPECT_EQ(looks[-1], looks[15]);
}

TEST_F(BackdropTest, FlashFadesByATenthAFrameOverTheWholeRoom) {
  auto* backdrop = engine.world().createDepth<battle::obj_background>(0, 0, battle::obj_background::kDepth);
  steps(3);
  // Started by a hit (in the step) or by a move (in its timeline), it is seen whole first.
  for (bool by_a_move : {false, true}) {
    // The start goes through the free function, which is given the world and not the backdrop, so
    // it also covers finding the controller there.
    auto start = [] { battle::createFlashEffect(platform::engine().world()); };
    // The two ways start the flash at different points of the step, yet both come before the
    // drawing, so the same list of alphas must hold for each.
    by_a_move ? asAMove(start) : asAHit(start);
    // The fade follows the drawing: the first frame shows 1, the tenth 0.1, and the eleventh step
    // has nothing left to draw. Repeated tenths are not exact in floating point, hence the
    // tolerance in the comparison.
    const double expected[] = {1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1};
    for (double alpha : expected) {
      steps(1);
      const DrawCommand* flash = roomCover(commands(), platform::c_white);
      ASSERT_NE(flash, nullptr) << alpha;
      EXPECT_NEAR(flash->alpha, alpha, 1e-9);
    }
    steps(1);
    EXPECT_EQ(roomCover(commands(), platform::c_white), nullptr) << "gone after ten fades";
    EXPECT_FALSE(backdrop->flashEffect);
  }
  // One restarted while it fades starts again at 1.
  backdrop->createFlashEffect();
  // Four frames show 1, 0.9, 0.8 and 0.7, so the second call finds a flash still running and must
  // reset it, not ignore it or add to it.
  steps(4);
  backdrop->createFlashEffect();
  steps(1);
  EXPECT_NEAR(roomCover(commands(), platform::c_white)->alpha, 1, 1e-9);
}

TEST_F(BackdropTest, CircleShrinksUnderTheCoverAndTheFlash) {
  auto* backdrop = engine.world().createDepth<battle::obj_background>(0, 0, battle::obj_background::kDepth);
  steps(1);
  asAMove([backdrop] {
    // All three effects start in the same moment, so one frame holds them together and their order
    // can be read from it. The circle comes first here and must also be drawn first, under the
    // other two.
    shell::dibujarCirculo(400, 500);
    backdrop->blackFor(5);
    backdrop->createFlashEffect();
  });
  steps(1);
  // Circle, then cover, then flash.
  std::vector<DrawCommand> order;
  for (const DrawCommand& c : commands())
    if (c.kind == DrawKind::Circle || c.kind == DrawKind::Rectangle) order.push_back(c);
  // Exactly three also means that the stage in use draws no circle or rectangle of its own, which
  // would shift the indices below.
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0].kind, DrawKind::Circle);
  EXPECT_EQ(order[0].x, 400);
  EXPECT_EQ(order[0].y, 500);
  EXPECT_EQ(order[0].radius, 150);
  EXPECT_EQ(order[0].colour, platform::makeColourRgb(3, 254, 22));
  EXPECT_EQ(order[1].colour, platform::c_black);
  EXPECT_EQ(order[2].colour, platform::c_white);
  // The radius loses 5 a frame after the first: one frame at 150, then 29 more leave 150 - 29 * 5
  // = 5. The next step reaches 0 and switches the circle off.
  steps(29);
  EXPECT_NEAR(backdrop->radioColor, 5, 1e-9);
  steps(1);
  EXPECT_EQ(backdrop->radioColor, 0);
  EXPECT_FALSE(backdrop->drawCircle) << "gone after 30 frames";
}

TEST_F(BackdropTest, CloudSystemEndsWithTheBackdrop) {
  auto* backdrop = engine.world().createDepth<battle::obj_background>(0, 0, battle::obj_background::kDepth);
  auto* clouds = engine.world().get<platform::ParticleSystem>(backdrop->partSystemClouds);
  ASSERT_NE(clouds, nullptr);
  EXPECT_EQ(clouds->depth, -50);
  // The cloud is looked at before any step, so life, speed and direction are its starting values.
  // 300 frames at speed 4 towards 180 degrees carry it 1200 to the left. Its size varies from
  // cloud to cloud, so only the range 4 to 10 is checked.
  backdrop->createCloud(2000, 300);
  ASSERT_EQ(clouds->count(), 1);
  const platform::Particle& p = clouds->particles()[0];
  EXPECT_EQ(p.life, 300);
  EXPECT_EQ(p.speed, 4);
  EXPECT_EQ(p.direction, 180);
  EXPECT_GE(p.size, 4);
  EXPECT_LE(p.size, 10);
  // The id is copied first because the backdrop must not be read once it is destroyed; the world
  // can still be asked about the id.
  const int system = backdrop->partSystemClouds;
  backdrop->destroy();
  steps(1);
  EXPECT_FALSE(engine.world().exists(system)) << "released with the backdrop, not left to the room";
}

TEST_F(BackdropTest, SpeedLinesShowEachFrameForThreeFramesAfterTheFirst) {
  const int lines = sprite("spr_anime_lines");
  // The expected list below wraps from frame 3 to 0, which holds only for a strip of four frames.
  ASSERT_EQ(platform::spriteFrames(lines), 4);
  int made = platform::noone;
  // made is captured by reference, which works because the action runs in the first step of the
  // loop, while this test's locals are still alive.
  asAMove([&made, lines] {
    auto* overlay = platform::engine().world().create<combat::BackgroundEffect>(0, 0);
    overlay->init(-1, lines, 14, 0.3);
    made = overlay->id();
  });
  // Frame 0 shows once, then each frame holds for three steps and 3 wraps to 0. The fourteen
  // entries match the life of 14 given to init, so the step after the loop must find the overlay
  // gone.
  const int expected[] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0, 0, 1};
  for (int frame : expected) {
    steps(1);
    const auto drawn = drawnWith(lines);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].frame, frame);
    // Stretched over the whole view.
    EXPECT_NEAR(drawn[0].x, 960, 1e-9);
    // Scale times the sprite's width gives the drawn width, 1920 for the view the fixture sets at
    // 960, 320, whatever the size of the art.
    EXPECT_NEAR(drawn[0].xscale * platform::spriteWidth(lines), 1920, 1e-9);
  }
  steps(1);
  EXPECT_TRUE(drawnWith(lines).empty());
  EXPECT_FALSE(engine.world().exists(made));
}

TEST_F(BackdropTest, OverlayWithoutASpriteDrawsNothingAndEndsOnItsLife) {
  // A life of 5 gives four steps alive and the end on the fifth, for an overlay at rest and for a
  // moving one alike.
  for (double speed : {0.0, 3.0}) {
    auto* overlay = engine.world().create<combat::BackgroundEffect>(0, 0);
    overlay->init(0, -1, 5);
    overlay->setHorizontalSpeed(speed);
    const int id = overlay->id();
    for (int i = 0; i < 4; ++i) {
      steps(1);
      // No backdrop is created in this test, so the whole command list must be empty and not just
      // the overlay's part of it.
      EXPECT_TRUE(commands().empty());
    }
    steps(1);
    EXPECT_FALSE(engine.world().exists(id)) << speed;
  }
}

TEST_F(BackdropTest, DecorationFollowsTheViewOrRestsOnItsLastFrame) {
  auto* prop = engine.world().create<battle::Decoration>(100, 100);
  prop->sprite_index = sprite("spr_anime_lines");
  prop->draw_as_background = true;
  const struct {
    double left, top, width, height;
  } views[] = {{0, 0, 1920, 1080}, {700, 300, 960, 540}, {1920, 640, 1920, 1080}};
  // The prop stands at 100, 100, but as a background it takes the view's corners. The second view
  // is half the size, so the prop has to shrink with the view as well as move.
  for (const auto& v : views) {
    look(v.left, v.top, v.width, v.height);
    steps(1);
    const auto drawn = drawnWith(prop->sprite_index);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x, v.left);
    EXPECT_EQ(drawn[0].y, v.top);
    EXPECT_EQ(drawn[0].x2, v.left + v.width);
    EXPECT_EQ(drawn[0].y2, v.top + v.height);
  }
  prop->draw_as_background = false;
  prop->end_animation = true;
  prop->image_speed = 1;
  // Ten steps at one image a step are more than two passes over the four images, so a prop that
  // looped would have gone past its last one; this one stops at index 3 and sets its own speed to
  // 0.
  steps(10);
  EXPECT_EQ(prop->image_speed, 0);
  EXPECT_EQ(prop->image_index, 3) << "stays on its last frame";
}

}  // namespace
