// The run's frame loop: a window that falls behind runs every step, draw events included, but
// only the step whose picture is shown next (or one a screenshot follows) is composed.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/app.h"
#include "platform/draw.h"
#include "platform/engine.h"

using namespace platform;

namespace {

int draws = 0;

class Drawer : public Instance {
  GAME_OBJECT(Drawer, Instance)
  void onDraw() override {
    ++draws;
    drawRectangleColour(0, 0, 10, 10, c_red, 1, false);
  }
};

// Notes, for each frame begun, whether it was to be composed, and the frames screenshots took.
class ComposeLog : public Renderer {
 public:
  void setComposing(bool on) override { composing_ = on; }
  void beginFrame(const View&) override { composed.push_back(composing_); }
  void submit(const DrawCommand&) override {}
  long drawCalls() const override { return 0; }
  bool screenshot(const std::string&) override {
    shots.push_back(static_cast<int>(composed.size()) - 1);
    return true;
  }
  std::vector<bool> composed;
  std::vector<int> shots;

 private:
  bool composing_ = true;
};

// Three steps due before every picture: a window running at a third of the pace.
class BehindFrontend : public Frontend {
 public:
  bool pumpEvents(Engine&) override { return true; }
  int stepsDue() override { return 3; }
  void present(Engine&) override { ++presents; }
  int presents = 0;
};

class FrameLoop : public ::testing::Test {
 protected:
  FrameLoop() {
    draws = 0;
    engine.log().setEcho(false);
    engine.objects().add<Drawer>();
    engine.rooms().add({.name = "room", .creation_code = [] { platform::engine().world().create<Drawer>(0, 0); }});
    auto r = std::make_unique<ComposeLog>();
    log = r.get();
    engine.setRenderer(std::move(r));
    engine.start("room");
    options.frames = 9;
  }
  Engine engine;
  ComposeLog* log = nullptr;
  BehindFrontend frontend;
  Options options;
};

TEST_F(FrameLoop, OnlyTheLastStepBeforeEachPictureIsComposedButEveryStepDraws) {
  runFrames(engine, frontend, options, nullptr);
  EXPECT_EQ(engine.frame(), 9);
  EXPECT_EQ(draws, 9);
  EXPECT_EQ(log->composed, (std::vector<bool>{false, false, true, false, false, true, false, false, true}));
  EXPECT_GE(frontend.presents, 3);
}

TEST_F(FrameLoop, AStepAScreenshotFollowsIsComposedToo) {
  auto parsed = Script::parse("4 screenshot shot.png\n", "test.script");
  ASSERT_TRUE(std::holds_alternative<Script>(parsed));
  Script script = std::get<Script>(std::move(parsed));
  runFrames(engine, frontend, options, &script);
  EXPECT_EQ(log->composed, (std::vector<bool>{false, false, true, false, true, true, false, false, true}));
  EXPECT_EQ(log->shots, (std::vector<int>{4}));
  EXPECT_EQ(draws, 9);
}

TEST_F(FrameLoop, TheStepAFrameLimitEndsOnIsComposed) {
  options.frames = 7;
  runFrames(engine, frontend, options, nullptr);
  EXPECT_EQ(log->composed, (std::vector<bool>{false, false, true, false, false, true, true}));
}

}  // namespace
