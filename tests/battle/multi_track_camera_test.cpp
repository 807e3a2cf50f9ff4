#include "battle/multi_track_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine.h"

namespace {

using battle::MultiTrackCamera;

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.rooms().add({.name = "cine", .width = 3840, .height = 2160});
    engine.rooms().add({.name = "next"});
    engine.start("cine");
    camera = engine.world().create<MultiTrackCamera>(1920, 1080);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  const platform::View& view() { return engine.view(); }
  platform::Engine engine;
  MultiTrackCamera* camera = nullptr;
};

TEST_F(CameraTest, ItTakesTheViewAtOnceAtItsRestingZoomAroundItsCentre) {
  EXPECT_DOUBLE_EQ(view().width, 1920);
  EXPECT_DOUBLE_EQ(view().height, 1080);
  EXPECT_DOUBLE_EQ(view().x, 960);
  EXPECT_DOUBLE_EQ(view().y, 540);
  steps(3);
  EXPECT_DOUBLE_EQ(camera->view_width, 1920) << "at rest it stays";
}

TEST_F(CameraTest, SetZoomEasesToTheNewRestingZoomAndSetsTheBorder) {
  battle::setZoom(0.1);
  EXPECT_DOUBLE_EQ(camera->camera_border, 10);
  steps(1);
  EXPECT_NEAR(camera->zoom, 0.46, 1e-9) << "a tenth of the way a step";
  steps(200);
  EXPECT_NEAR(camera->view_width, 384, 1e-6);
  EXPECT_NEAR(view().x, 1920 - 192, 1e-6) << "still centred";
  for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    battle::setZoom(bad);
    EXPECT_DOUBLE_EQ(camera->min_zoom, 0.1) << bad;
  }
}

TEST_F(CameraTest, AShakeLastsItsStepsWithinFivePixels) {
  battle::temblarCamara(5);
  bool moved = false;
  for (int i = 0; i < 5; ++i) {
    steps(1);
    EXPECT_LE(std::abs(view().x - 960), 5);
    EXPECT_LE(std::abs(view().y - 540), 5);
    moved = moved || view().x != 960;
  }
  EXPECT_TRUE(moved);
  steps(1);
  EXPECT_DOUBLE_EQ(view().x, 960);
  EXPECT_DOUBLE_EQ(view().y, 540);
}

TEST_F(CameraTest, TheNextRoomGetsTheWholeViewBack) {
  battle::setZoom(0.2);
  steps(10);
  engine.gotoRoom("next");
  steps(1);
  EXPECT_DOUBLE_EQ(view().x, 0);
  EXPECT_DOUBLE_EQ(view().width, 1920);
  EXPECT_DOUBLE_EQ(view().height, 1080);
  // Without a camera the helpers do nothing.
  battle::setZoom(0.3);
  battle::temblarCamara(3);
}

}  // namespace
