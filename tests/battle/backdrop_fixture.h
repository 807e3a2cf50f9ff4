#pragma once
// A battle-sized room with no camera (the drawers then read the engine's view, which a test sets
// by hand) and the draw-call recorder, for the backdrop controller and the stage drawers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/draw.h"
#include "game/description.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/timeline.h"
#include "shell/globals.h"

namespace testing_battle {

struct Caller : platform::Instance {
  GAME_OBJECT(Caller, platform::Instance)
  std::function<void()> on_step;
  void onStep() override {
    if (!on_step) return;
    on_step();
    destroy();
  }
};

class BackdropTest : public ::testing::Test {
 protected:
  static constexpr int kRoomW = 3840, kRoomH = 1720;
  static constexpr int kMoveTimeline = 900;
  BackdropTest() {
    engine.log().setEcho(false);
    auto rec = std::make_unique<platform::RecordingRenderer>();
    recorder = rec.get();
    engine.setRenderer(std::move(rec));
    engine.rooms().add({.name = "arena", .width = kRoomW, .height = kRoomH});
    engine.start("arena");
    look(960, 320);
  }
  // The view's top-left, 1920 x 1080.
  void look(double left, double top, double width = 1920, double height = 1080) {
    engine.view() = {left, top, width, height};
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  // Runs `action` in the next step where a move's timeline would (after the alarms, before the
  // drawing), or in the step event, as a hit mask would.
  void asAMove(std::function<void()> action) {
    platform::Timeline& t = engine.timelines().define(kMoveTimeline, "test_move");
    t.moments.clear();
    t.at(0, [action](platform::Instance& self) {
      action();
      self.destroy();
    });
    auto* mover = engine.world().create<Caller>(0, 0);
    mover->timeline_index = kMoveTimeline;
    mover->timeline_running = true;
  }
  void asAHit(std::function<void()> action) { engine.world().create<Caller>(0, 0)->on_step = std::move(action); }
  static int sprite(const char* name) { return platform::spriteIndex(name); }
  // Last frame's commands with that sprite, in drawing order.
  std::vector<platform::DrawCommand> drawnWith(int sprite_index) const {
    std::vector<platform::DrawCommand> out;
    for (const auto& c : recorder->commands())
      if (c.sprite == sprite_index) out.push_back(c);
    return out;
  }
  const std::vector<platform::DrawCommand>& commands() const { return recorder->commands(); }

  shell::GlobalsScope scope;
  platform::Engine engine{game::engineConfig()};
  platform::RecordingRenderer* recorder = nullptr;
};

}  // namespace testing_battle
