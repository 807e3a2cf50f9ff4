#include "battle/multi_track_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "battle/camera_fixture.h"

namespace {

using battle::MultiTrackCamera;
using testing_battle::CameraFixture;

constexpr int kSettle = 300;  // updates for any easing to finish

class CameraTest : public CameraFixture {
 protected:
  void SetUp() override {
    enter(3840, 2160, 1920, 1080);
  }
};

// The port is the 1920 x 1080 GUI, so the resting zoom 0.5 shows 960 x 540 room pixels.
TEST_F(CameraTest, ItTakesTheViewAtOnceAtItsRestingZoomAroundItsCentre) {
  EXPECT_DOUBLE_EQ(view().width, 960);
  EXPECT_DOUBLE_EQ(view().height, 540);
  EXPECT_DOUBLE_EQ(view().x, 1440);
  EXPECT_DOUBLE_EQ(view().y, 810);
  EXPECT_DOUBLE_EQ(camera->CAMERA_BORDER, 60) << "no battle controller";
  steps(3);
  EXPECT_DOUBLE_EQ(camera->view_width, 960) << "given nothing, it stays";
  EXPECT_DOUBLE_EQ(camera->x, 1920);
  EXPECT_DOUBLE_EQ(camera->y, 1080);
}

TEST_F(CameraTest, SetZoomEasesToTheNewRestingZoomAndSetsTheBorder) {
  combat::setZoom(0.1);
  EXPECT_DOUBLE_EQ(camera->CAMERA_BORDER, 10);
  steps(1);
  EXPECT_NEAR(camera->camera_zoom_factor, 0.42, 1e-9) << "a fifth of the way an update";
  EXPECT_DOUBLE_EQ(camera->zoom_factor, camera->camera_zoom_factor);
  steps(200);
  EXPECT_NEAR(camera->view_width, 192, 1e-6);
  EXPECT_NEAR(view().x, 1920 - 96, 1e-6) << "still centred";
}

TEST_F(CameraTest, ZoomsOfNoSizeOrNoNumberAreRefusedByEveryWayIn) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<std::pair<std::string, std::function<void(double)>>> ways = {
      {"setZoom", [](double z) { combat::setZoom(z); }},
      {"fijarCamara", [this](double z) { combat::fijarCamara(camera->id(), -1, z); }},
      {"fijarPosition", [](double z) { combat::fijarPosition(1000, 1000, -1, z); }},
      {"setSequenceZoom", [](double z) { combat::setSequenceZoom(z); }},
  };
  combat::setZoom(0.3);
  for (const auto& [name, way] : ways)
    for (double bad : {0.0, -1.0, nan, inf}) {
      way(bad);
      EXPECT_DOUBLE_EQ(camera->DEFAULT_ZOOM, 0.3) << name << " " << bad;
      EXPECT_DOUBLE_EQ(camera->CAMERA_BORDER, 30) << name << " " << bad;
    }
  steps(kSettle);
  EXPECT_TRUE(std::isfinite(view().x) && std::isfinite(view().width));
  EXPECT_NEAR(view().width, 1920 * 0.3, 1e-6);
}

TEST_F(CameraTest, TheNextRoomGetsTheWholeViewBack) {
  combat::setZoom(0.2);
  steps(10);
  engine.gotoRoom("next");
  steps(1);
  EXPECT_DOUBLE_EQ(view().x, 0);
  EXPECT_DOUBLE_EQ(view().width, 1920);
  EXPECT_DOUBLE_EQ(view().height, 1080);
}

// Where the view settles for what is framed.
TEST(CameraUpdate, FramesTheBoxPaddedWidenedAndKeptInTheRoom) {
  struct Case {
    const char* name;
    std::vector<double> fighters;  // x of each, standing at y 1000
    std::function<void(MultiTrackCamera&)> setup;
    double cx, cy, width, height;  // the view it settles on
  };
  const auto none = [](MultiTrackCamera&) {};
  const double wide = 1200 * 16.0 / 9;  // the view at the room's full height
  const std::vector<Case> cases = {
      // Joined boxes 400 x 200 and the border fit well inside the resting view.
      {"300 px apart", {1800, 2100}, none, 1950, 900, 960, 540},
      // 2160 x 1215 padded: too tall for the room, so it shrinks to the room's height.
      {"2,000 px apart", {1000, 3000}, none, 2000, 600, wide, 1200},
      {"3,000 px apart: no wider", {500, 3500}, none, 2000, 600, wide, 1200},
      {"one at the left edge", {50, 400}, none, 480, 900, 960, 540},
      {"nothing tracked", {}, none, 2000, 600, 960, 540},
      {"a tracked instance gone", {1800, 2100},
       [](MultiTrackCamera& c) { platform::engine().world().find(c.to_track[1])->destroy(); }, 1800, 900, 960,
       540},
      {"a point focus", {1800, 2100}, [](MultiTrackCamera& c) { c.fijarPosition(1000, 700, -1, 0.3, true); }, 1000,
       700, 576, 324},
      // 1.8 would show 3456 x 1944: held at the room's height, 1200, and as wide as 16:9 makes it.
      {"a zoom past the room", {1800, 2100}, [](MultiTrackCamera& c) { c.setZoom(1.8); }, 1950, 600, wide, 1200},
      // A port counted as 1 x 1: the view is just the padded box, 16:9.
      {"a zero-size port", {1800, 2100},
       [](MultiTrackCamera& c) { c.port_width = c.port_height = 0; }, 1950, 900, 260 * 16.0 / 9, 260},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    testing_battle::CameraStage run;
    run.enter(4000, 1200, 2000, 600);
    run.fighters(k.fighters, 1000);
    k.setup(*run.camera);
    run.steps(kSettle);
    const MultiTrackCamera& c = *run.camera;
    EXPECT_NEAR(c.x, k.cx, 1e-6);
    EXPECT_NEAR(c.y, k.cy, 1e-6);
    EXPECT_NEAR(c.view_width, k.width, 1e-6);
    EXPECT_NEAR(c.view_height, k.height, 1e-6);
    // The published view is the camera rectangle, inside the room.
    const platform::View& v = run.view();
    EXPECT_DOUBLE_EQ(v.x, c.x - c.view_width / 2);
    EXPECT_DOUBLE_EQ(v.y, c.y - c.view_height / 2);
    EXPECT_GE(v.x, -1e-9);
    EXPECT_LE(v.x + v.width, 4000 + 1e-9);
    EXPECT_GE(v.y, -1e-9);
    EXPECT_LE(v.y + v.height, 1200 + 1e-9);
  }
}

// The arena keeps a fighter's whole box inside the room; at a wall, the view stops at that wall
// and the fighter is whole on screen.
TEST(CameraUpdate, AFighterAtEachWallIsWholeOnScreen) {
  struct Case {
    const char* wall;
    double x0, x1, y;  // the two figures stand on their point, 100 x 200
    double left, top;  // where the view settles
  };
  // The battle room, 3840 x 1720; the resting view 960 x 540.
  // Boxes 1000 to 1200 high, padded by 30, centre on 1100: the view's top is 1100 - 270.
  // Boxes 1750 to 2050 across, centre on 1900: its left is 1900 - 480.
  const Case cases[] = {{"left", 50, 400, 1200, 0, 830},
                        {"right", 3790, 3400, 1200, 3840 - 960, 830},
                        {"ceiling", 1800, 2000, 200, 1420, 0},
                        {"floor", 1800, 2000, 1720, 1420, 1720 - 540}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.wall);
    testing_battle::CameraStage run;
    run.enter(3840, 1720, 1920, 860);
    const std::vector<int> ids = run.fighters({k.x0, k.x1}, k.y);
    run.steps(kSettle);
    const combat::CameraRect v = run.camera->rect();
    EXPECT_NEAR(v.left, k.left, 1e-6);
    EXPECT_NEAR(v.top, k.top, 1e-6);
    EXPECT_NEAR(v.width, 960, 1e-6);
    for (int id : ids) {
      const platform::BBox b = run.engine.world().find(id)->bbox();
      EXPECT_GE(b.left, v.left);
      EXPECT_LE(b.right, v.left + v.width);
      EXPECT_GE(b.top, v.top);
      EXPECT_LE(b.bottom, v.top + v.height);
    }
  }
}

// A room narrower than the resting view's 960 px is shown across its whole width, never past it:
// 800 x 450, standing on the room's floor where the fighters are.
TEST(CameraUpdate, AViewLargerThanTheRoomIsHeldAtTheRoomsSize) {
  testing_battle::CameraStage run;
  run.enter(800, 600, 100, 100);
  run.fighters({100, 700}, 590);
  run.steps(kSettle);
  EXPECT_DOUBLE_EQ(run.view().width, 800);
  EXPECT_DOUBLE_EQ(run.view().height, 450);
  EXPECT_DOUBLE_EQ(run.camera->x, 400);
  EXPECT_DOUBLE_EQ(run.camera->y, 375);
}

// At rest a battle keeps the fight clear of the HUD and the dialogue line: the framed box (with
// its resting border) is padded by the band's insets in screen pixels, 60 left and right, 262
// above and 100 below on the 1920 x 1080 screen, at the scale the view shows it. A move's
// fixation frames on the whole screen as before.
TEST(CameraUpdate, AtRestTheFramedBoxLandsInsideTheBandAtEveryZoom) {
  struct Case {
    const char* name;
    double x0, y0, x1, y1;  // the two figures, 100 x 200, standing on their points
    bool fixed;             // fixed on both at the resting zoom, eased
    double cx, cy, width;   // the view it settles on
  };
  // Close: boxes 1750..2150 by 800..1000, padded by 30: the resting zoom 0.5 shows 960 x 540,
  // half a room pixel a screen pixel, so the box is padded 131 above and 50 below.
  const double close_cy = ((800 - 30 - 131) + (1000 + 30 + 50)) / 2.0;
  // Parted: padded box 460 x 860 (770..1630), taller than the 718 px band allows at 0.5: the view
  // shows 860 / 718 room pixels a screen pixel and its centre stands 81 screen pixels above the
  // box's, the band's middle being 621 of 1080.
  const double k = 860.0 / 718;
  const Case cases[] = {
      {"close", 1800, 1000, 2100, 1000, false, 1950, close_cy, 960},
      {"parted vertically", 1800, 1000, 2100, 1600, false, 1950, 1200 - 81 * k, 1920 * k},
      {"fixed on both", 1800, 1000, 2100, 1000, true, 1950, 900, 960},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_battle::CameraStage run;
    run.enter(4000, 2400, 2000, 1200);
    run.camera->rest_band = {60, 262, 60, 100};
    std::vector<int> ids = {run.figure(c.x0, c.y0)->id(), run.figure(c.x1, c.y1)->id()};
    run.camera->init(ids);
    if (c.fixed) run.camera->fijarCamera(ids, -1, 0.5);
    run.steps(kSettle);
    const combat::CameraRect v = run.camera->rect();
    EXPECT_NEAR(run.camera->x, c.cx, 1e-6);
    EXPECT_NEAR(run.camera->y, c.cy, 1e-6);
    EXPECT_NEAR(v.width, c.width, 1e-6);
    EXPECT_NEAR(v.height, c.width * 9 / 16, 1e-6);
    if (c.fixed) continue;
    for (int id : ids) {
      // Where the box is drawn on the 1920 x 1080 screen.
      const platform::BBox b = run.engine.world().find(id)->bbox();
      const double s = 1920 / v.width;
      EXPECT_GE((b.left - v.left) * s, 60 - 1e-6);
      EXPECT_LE((b.right - v.left) * s, 1860 + 1e-6);
      EXPECT_GE((b.top - v.top) * s, 262 - 1e-6);
      EXPECT_LE((b.bottom - v.top) * s, 980 + 1e-6);
    }
  }
}

// The arena's insets: the resting border (60 without a battle's preferences), or its half plus the
// band's inset at the largest view the room allows, held against the room's edge, whichever is
// more. The battle room, 3840 x 1720, shows at most 1720 rows: 1720 / 1080 room pixels a screen
// pixel.
TEST(CameraUpdate, TheArenaKeepsFightersWhereTheLargestViewShowsThemInTheBand) {
  testing_battle::CameraStage run;
  run.enter(3840, 1720, 1920, 860);
  const double k = 1720.0 / 1080;
  {
    const MultiTrackCamera::ScreenInsets in = run.camera->arenaInsets();
    EXPECT_DOUBLE_EQ(in.left, 60) << "no band: the resting border";
    EXPECT_DOUBLE_EQ(in.top, 60);
  }
  run.camera->rest_band = {60, 262, 60, 100};
  const MultiTrackCamera::ScreenInsets in = run.camera->arenaInsets();
  EXPECT_NEAR(in.left, 30 + 60 * k, 1e-9);
  EXPECT_NEAR(in.right, 30 + 60 * k, 1e-9);
  EXPECT_NEAR(in.top, 30 + 262 * k, 1e-9);
  EXPECT_NEAR(in.bottom, 30 + 100 * k, 1e-9);
  run.camera->fijarCamera(run.camera->id(), -1, 0.3);
  EXPECT_NEAR(run.camera->arenaInsets().top, 30 + 262 * k, 1e-9) << "the arena does not change with a move";
}

class CameraInArena : public CameraFixture {
 protected:
  void SetUp() override {
    enter(4000, 2400, 2000, 1200);
    players = fighters({1800, 2300}, 1500);
    steps(kSettle);
  }
  // The offset this update added beyond the easing of the mode.
  std::pair<double, double> stepOffset() {
    const double x0 = camera->x, y0 = camera->y;
    steps(1);
    return {camera->x - x0 - (camera->xTo - x0) / camera->SMOOTHING_FACTOR,
            camera->y - y0 - (camera->yTo - y0) / camera->SMOOTHING_FACTOR};
  }
  std::vector<int> players;
};

// The padded box of what the camera frames, as the rule pads it: half the border on each side.
struct Framed {
  double left, top, right, bottom;
};
Framed framedBox(const MultiTrackCamera& camera) {
  Framed f{1e9, 1e9, -1e9, -1e9};
  for (int id : camera.to_track) {
    const platform::BBox b = platform::engine().world().find(id)->bbox();
    f = {std::min(f.left, b.left), std::min(f.top, b.top), std::max(f.right, b.right), std::max(f.bottom, b.bottom)};
  }
  const double pad = camera.CAMERA_BORDER / 2;
  return {f.left - pad, f.top - pad, f.right + pad, f.bottom + pad};
}
bool onScreen(const MultiTrackCamera& camera) {
  const Framed f = framedBox(camera);
  const combat::CameraRect v = camera.rect();
  constexpr double e = 1e-6;
  return f.left >= v.left - e && f.right <= v.left + v.width + e && f.top >= v.top - e &&
         f.bottom <= v.top + v.height + e;
}

// The easing at rest closes a fifth of the gap an update, slower than a dash: what is on screen
// is kept there, the view pushed along, or widened at once when the fighters part faster than the
// zoom eases.
TEST_F(CameraInArena, AtRestWhatIsOnScreenStaysOnScreenHoweverFastItMoves) {
  struct Case {
    const char* name;
    double dx0, dx1, dy0;  // each update's motion of the two fighters
  };
  const std::vector<Case> cases = {{"a dash to the right", 60, 60, 0},
                                   {"a climb", 0, 0, -40},
                                   {"parting fast", -45, 45, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    camera->stopFijacion();
    auto* a = engine.world().find(players[0]);
    auto* b = engine.world().find(players[1]);
    a->x = 1800, b->x = 2000, a->y = b->y = 1500;
    steps(kSettle);
    ASSERT_TRUE(onScreen(*camera));
    for (int i = 0; i < 12; ++i) {
      a->x += k.dx0, b->x += k.dx1, a->y += k.dy0, b->y += k.dy0;
      steps(1);
      EXPECT_TRUE(onScreen(*camera)) << "update " << i;
    }
  }
}

// Easing back from a close-up lags a fighter that keeps moving, so the border may never be
// caught up with; the fighters themselves, once on screen, still stay there.
TEST_F(CameraInArena, AfterAReleaseTheFightersOnceOnScreenStayThereBeforeTheBorderIs) {
  auto* a = engine.world().find(players[0]);
  auto* b = engine.world().find(players[1]);
  combat::fijarCamara(players[0], -1, 0.3, true);
  steps(5);
  combat::desfijarCamara();
  auto bareShown = [&] {
    const combat::CameraRect v = camera->rect();
    for (auto* f : {a, b}) {
      const platform::BBox box = f->bbox();
      if (box.left < v.left - 1e-6 || box.right > v.left + v.width + 1e-6) return false;
    }
    return true;
  };
  // Flung away while the camera eases back out, then still: the fighters come on screen a few
  // updates before their border does.
  for (int i = 0; i < 10; ++i) {
    b->x += 25;
    steps(1);
  }
  int waited = 0;
  for (; waited < 60 && !bareShown(); ++waited) steps(1);
  ASSERT_TRUE(bareShown());
  ASSERT_FALSE(onScreen(*camera)) << "the border not yet";
  for (int i = 0; i < 20; ++i) {
    b->x += 40;
    steps(1);
    EXPECT_TRUE(bareShown()) << "update " << i;
  }
}

TEST_F(CameraInArena, ANewTargetOffScreenIsEasedToNotJumpedTo) {
  auto* far = figure(3700, 600);
  combat::fijarCamara(far->id(), -1, 0.5);
  const double x0 = camera->x;
  steps(1);
  EXPECT_NEAR(camera->x - x0, (camera->xTo - x0) / 10, 1e-9) << "a tenth of the way";
  EXPECT_FALSE(onScreen(*camera));
}

TEST_F(CameraInArena, AnEasedFixationClosesATenthAndAFifthAnUpdateAnInstantOneJumps) {
  struct Case {
    bool instant;
    double position_share, zoom_share;
  };
  for (const Case& k : {Case{false, 0.1, 0.2}, Case{true, 1, 1}}) {
    SCOPED_TRACE(k.instant ? "instant" : "eased");
    camera->stopFijacion();
    steps(kSettle);
    combat::fijarCamara(players[0], -1, 0.4, k.instant);
    const double x0 = camera->x, y0 = camera->y, z0 = camera->camera_zoom_factor;
    steps(1);
    EXPECT_NEAR(camera->x - x0, (camera->xTo - x0) * k.position_share, 1e-9);
    EXPECT_NEAR(camera->y - y0, (camera->yTo - y0) * k.position_share, 1e-9);
    EXPECT_NEAR(camera->camera_zoom_factor - z0, (0.4 - z0) * k.zoom_share, 1e-9);
    EXPECT_NEAR(camera->xTo, 1800, 1e-9) << "on the one fighter";
    EXPECT_DOUBLE_EQ(camera->CAMERA_BORDER, 40);
  }
}

TEST_F(CameraInArena, AFixationOutlastsItsDurationUntilReleased) {
  platform::engine().log().clear();
  combat::fijarCamara(players[1], 25);
  steps(kSettle);
  EXPECT_EQ(camera->to_track, std::vector<int>{players[1]});
  EXPECT_DOUBLE_EQ(camera->DEFAULT_ZOOM, 0.5) << "the helper's own default";
  EXPECT_NEAR(camera->x, 2300, 1e-6);
  combat::desfijarCamara();
  combat::desfijarCamara();
  EXPECT_EQ(camera->to_track, players);
  EXPECT_DOUBLE_EQ(camera->SMOOTHING_FACTOR, 5);
  int lines = 0;
  for (const auto& line : platform::engine().log().lines()) lines += line == "Desfijar";
  EXPECT_EQ(lines, 2) << "every release writes its line";
  steps(kSettle);
  EXPECT_NEAR(camera->x, 2050, 1e-6) << "back between both";
}

TEST_F(CameraInArena, AFixedPointReleasesAfterItsFramesOrHoldsWithoutThem) {
  struct Case {
    int frames;
    int held;  // updates it stays on the point
  };
  for (const Case& k : {Case{60, 60}, Case{-1, 600}}) {
    SCOPED_TRACE(k.frames);
    combat::fijarPosition(500, 400, k.frames, 1);
    steps(k.held - 1);
    EXPECT_EQ(camera->focus_type, 1);
    EXPECT_DOUBLE_EQ(camera->xTo, 500);
    EXPECT_DOUBLE_EQ(camera->yTo, 400);
    EXPECT_GE(camera->x, camera->view_width / 2 - 1e-9) << "the view stays in the room";
    steps(1);
    EXPECT_EQ(camera->focus_type, k.frames > 0 ? 0 : 1);
    if (k.frames > 0) {
      EXPECT_EQ(camera->to_track, players);
      EXPECT_DOUBLE_EQ(camera->DEFAULT_ZOOM, 0.5);
      steps(kSettle);
      EXPECT_NEAR(camera->x, 2050, 1e-6) << "at rest on every fighter";
    }
    camera->stopFijacion();
  }
}

TEST_F(CameraInArena, AShakeOfNDisturbsNPlusOneUpdatesWithinFivePixels) {
  struct Case {
    const char* mode;
    int frames, disturbed;
    bool release;  // to rest first, where the position eases by a fifth
  };
  const std::vector<Case> cases = {
      {"jumping", 10, 11, false}, {"eased by a fifth", 10, 11, true}, {"no frames", 0, 1, false},
      {"fewer than none", -3, 0, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mode);
    if (k.release) camera->stopFijacion();
    steps(kSettle);
    combat::temblarCamara(k.frames);
    for (int i = 0; i < k.disturbed; ++i) {
      auto [dx, dy] = stepOffset();
      EXPECT_LE(std::abs(dx), 5);
      EXPECT_LE(std::abs(dy), 5);
      EXPECT_TRUE(dx != 0 || dy != 0) << "update " << i;
    }
    auto [dx, dy] = stepOffset();
    EXPECT_NEAR(dx, 0, 1e-9);
    EXPECT_NEAR(dy, 0, 1e-9);
    EXPECT_DOUBLE_EQ(camera->_shake_magnitude, 0) << "cleared";
    steps(kSettle);
    EXPECT_NEAR(camera->x, 2050, 1e-6) << "eased back";
  }
}

TEST_F(CameraInArena, AShakeCurveGivesTheOffsetsByChannelsZeroAndOne) {
  platform::AnimationCurve curve{"shake", {{"x", platform::CurveInterpolation::Linear, {{0, 1}, {1, 0}}},
                                           {"y", platform::CurveInterpolation::Linear, {{0, -1}, {1, -1}}}}};
  camera->Shake_Camera(8, 4, &curve);
  for (int i = 0; i <= 4; ++i) {
    auto [dx, dy] = stepOffset();
    EXPECT_NEAR(dx, 8 * (1 - i / 4.0), 1e-9) << i;
    EXPECT_NEAR(dy, -8, 1e-9) << i;
  }
  auto [still_x, still_y] = stepOffset();
  EXPECT_NEAR(still_x, 0, 1e-9);
  EXPECT_NEAR(still_y, 0, 1e-9);
  EXPECT_FALSE(camera->_curve.has_value()) << "cleared with the shake";
  platform::AnimationCurve one_channel{"x only", {{"x", platform::CurveInterpolation::Linear, {{0, 1}}}}};
  camera->Shake_Camera(8, 0, &one_channel);
  auto [dx, dy] = stepOffset();
  EXPECT_NEAR(dx, 8, 1e-9);
  EXPECT_DOUBLE_EQ(dy, 0) << "a missing channel gives no offset";
}

TEST_F(CameraInArena, SetZoomDuringAFixationKeepsItsTargetAndEasing) {
  combat::fijarCamara(players[0], -1, 0.5);
  combat::setZoom(0.3);
  EXPECT_EQ(camera->to_track, std::vector<int>{players[0]});
  EXPECT_DOUBLE_EQ(camera->SMOOTHING_FACTOR, 10);
  EXPECT_DOUBLE_EQ(camera->ZOOM_SMOOTHING, 0.2);
  EXPECT_DOUBLE_EQ(camera->DEFAULT_ZOOM, 0.3);
  EXPECT_DOUBLE_EQ(camera->CAMERA_BORDER, 30);
  steps(kSettle);
  EXPECT_NEAR(camera->view_width, 1920 * 0.3, 1e-6);
  EXPECT_NEAR(camera->x, 1800, 1e-6);
}

TEST_F(CameraInArena, SequenceZoomsStoreTheirValueAndApplyIt) {
  struct Case {
    std::function<void(double)> call;
    bool forced;
    double smoothing, zoom_smoothing;
  };
  const std::vector<Case> cases = {{combat::setSequenceZoom, false, 10, 0.2},
                                   {combat::setSequenceZoomForced, true, 1, 1}};
  for (const Case& k : cases) {
    k.call(0.35);
    EXPECT_DOUBLE_EQ(camera->sequence_zoom, 0.35);
    EXPECT_EQ(camera->sequence_zoom_forced, k.forced);
    EXPECT_DOUBLE_EQ(camera->DEFAULT_ZOOM, 0.35);
    EXPECT_DOUBLE_EQ(camera->CAMERA_BORDER, 35);
    EXPECT_DOUBLE_EQ(camera->SMOOTHING_FACTOR, k.smoothing);
    EXPECT_DOUBLE_EQ(camera->ZOOM_SMOOTHING, k.zoom_smoothing);
    EXPECT_EQ(camera->to_track, players) << "the framed set stays";
  }
}

}  // namespace
