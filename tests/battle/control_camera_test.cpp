/*
 * Takes one camera object through a single scenario whose parts build on each other: its
 * registration with the game, the framing of two figures, a timed hold on one of them and an
 * open-ended hold on a point. After each step the view is read back, as that is where the camera's
 * work shows. The order matters, because each part starts from the zoom and the hold the one
 * before it left.
 */
#include "battle/control_camera.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/camera_fixture.h"
#include "game/game.h"
#include "shell/globals.h"

namespace {

using battle::obj_control_camera;

// The older camera: known by name to the game, placed in no room, framing the controller's two
// fighters, then a fixed target whose zoom steps in and whose hold runs out.
TEST(ControlCamera, RegisteredInNoRoomAndFramesTheTwoFightersOrItsFixation) {
  shell::GlobalsScope scope;
  {
    platform::Engine game;
    game.log().setEcho(false);
    game::setup(game);
    EXPECT_NE(game.objects().find("obj_control_camera"), nullptr);
    EXPECT_NE(game.objects().find("MultiTrackCamera"), nullptr);
    for (const std::string& name : game.rooms().names())
      for (const auto& placed : game.rooms().find(name)->instances)
        EXPECT_NE(placed.object, "obj_control_camera") << name;
  }

  testing_battle::CameraStage stage;
  stage.enter(4000, 2400, 2000, 1200);
  // The stage's own camera would also write to the view, so it goes first.
  stage.camera->destroy();
  const int left = stage.figure(1000, 1500)->id(), right = stage.figure(1400, 1500)->id();
  obj_control_camera* old = stage.engine.world().create<obj_control_camera>(0, 0);
  EXPECT_EQ(old->depth, obj_control_camera::kDepth);
  EXPECT_DOUBLE_EQ(old->HEIGHT_CAMERA, 180);
  stage.steps(1);
  EXPECT_DOUBLE_EQ(stage.view().width, 1920) << "no controller, no fighters: the view is left alone";

  testing_battle::FakeController controller(left, right);
  stage.steps(1);
  // Halfway between the figures at 1000 and 1400, whose distance of 400 also becomes the view's
  // height.
  EXPECT_DOUBLE_EQ(old->x, 1200);
  EXPECT_DOUBLE_EQ(old->distance_total, 400);
  EXPECT_DOUBLE_EQ(stage.view().height, 400);
  EXPECT_DOUBLE_EQ(stage.view().width, 520);
  EXPECT_DOUBLE_EQ(stage.view().x, 1200 - 260);

  old->fijarCamera(right, 2, 0.5);
  stage.steps(1);  // both alarms fire: the hold counts down, the scales step once
  EXPECT_DOUBLE_EQ(old->x, 1400);
  EXPECT_NEAR(old->scale_focus_x, 0.9, 1e-12);
  EXPECT_EQ(old->fijarTime, 1);
  stage.steps(1);
  EXPECT_TRUE(old->fijar);
  EXPECT_EQ(old->fijarTime, 0);
  stage.steps(1);
  EXPECT_FALSE(old->fijar) << "the hold ran out";
  EXPECT_DOUBLE_EQ(old->scale_focus_x, 1);

  // A hold of -1 does not run out: the point is still fixed 30 steps later. At a zoom of 0.4 the
  // view is 144 by 96, so its left side is 72 from the point.
  old->fijarPosition(300, 200, -1, 0.4, true);
  stage.steps(30);
  EXPECT_TRUE(old->focus_position);
  EXPECT_DOUBLE_EQ(stage.view().height, 240 * 0.4);
  EXPECT_DOUBLE_EQ(stage.view().width, 360 * 0.4);
  EXPECT_DOUBLE_EQ(stage.view().x, 300 - 72);

  old->fijarPosition(300, 200, -1, 0, true);
  stage.steps(1);
  EXPECT_DOUBLE_EQ(stage.view().width, 360 * 0.4) << "a zoom of 0 keeps the last view";
  old->destroy();
  EXPECT_DOUBLE_EQ(stage.view().width, 1920) << "given back";
}

}  // namespace
