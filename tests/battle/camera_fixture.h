#pragma once
// A room with figures standing in for fighters (any instance with a box can be tracked) and
// the battle camera in it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/controller_hook.h"
#include "battle/multi_track_camera.h"
#include "game/description.h"
#include "platform/draw.h"
#include "platform/engine.h"

namespace testing_battle {

// A 100 x 200 box standing on its point, drawn filled in its colour.
struct Figure : platform::Instance {
  GAME_OBJECT(Figure, platform::Instance)
  uint32_t colour = platform::c_white;
  void onDraw() override {
    const platform::BBox b = bbox();
    platform::drawRectangleColour(b.left, b.top, b.right, b.bottom, colour, 1, false);
  }
};

// Makes the battle controller seem to stand in the room for the test's lifetime, with these
// fighters as player1 and player2.
class FakeController {
 public:
  explicit FakeController(int player1 = platform::noone, int player2 = platform::noone) {
    players_[0] = player1;
    players_[1] = player2;
    battle::setControllerQueries({.exists = [] { return true; },
                                  .player = [](int side) { return side == 0 || side == 1 ? players_[side] : platform::noone; }});
  }
  ~FakeController() { battle::setControllerQueries({}); }
  FakeController(const FakeController&) = delete;
  FakeController& operator=(const FakeController&) = delete;

 private:
  static inline int players_[2] = {platform::noone, platform::noone};
};

// An engine of its own, so a table of cases can make one per case.
struct CameraStage {
  CameraStage() { engine.log().setEcho(false); }

  // Enters a room of that size with the camera at (cx, cy).
  void enter(int width, int height, double cx, double cy) {
    engine.sprites().define({.name = "spr_camera_figure",
                             .width = 100,
                             .height = 200,
                             .xorigin = 50,
                             .yorigin = 200,
                             .bbox_right = 99,
                             .bbox_bottom = 199});
    engine.rooms().add({.name = "arena", .width = width, .height = height});
    engine.rooms().add({.name = "next"});
    engine.start("arena");
    camera = engine.world().create<battle::MultiTrackCamera>(cx, cy);
  }
  Figure* figure(double x, double y, uint32_t colour = platform::c_white) {
    Figure* f = engine.world().create<Figure>(x, y);
    f->mask_index = *engine.sprites().find("spr_camera_figure");
    f->colour = colour;
    return f;
  }
  // Figures standing on the floor at y, given to the camera as its resting set.
  std::vector<int> fighters(const std::vector<double>& xs, double y) {
    std::vector<int> ids;
    for (double x : xs) ids.push_back(figure(x, y)->id());
    camera->init(ids);
    return ids;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  const platform::View& view() { return engine.view(); }

  platform::Engine engine{game::engineConfig()};
  battle::MultiTrackCamera* camera = nullptr;
};

class CameraFixture : public ::testing::Test, public CameraStage {};

}  // namespace testing_battle
