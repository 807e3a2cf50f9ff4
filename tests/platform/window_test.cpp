// The window front end on SDL's dummy video driver (a window with a software renderer and no
// display): its size, the letterbox the pointer goes back through, and the fullscreen key.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/frontend.h"
#include "platform/sdl_renderer.h"

using namespace platform;

namespace {

constexpr const char* kTitle = "A Game of Tests";

SDL_Window* gameWindow() {
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id); w && std::strcmp(SDL_GetWindowTitle(w), kTitle) == 0) return w;
  return nullptr;
}

void pushMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
}

void pushKey(SDL_Keycode key, Uint16 mod, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (!driver || std::strcmp(driver, "dummy") != 0) GTEST_SKIP() << "runs on the dummy video driver only";
    auto game = std::make_shared<GameDescription>();
    game->title = kTitle;  // the window is found by the game's title
    engine_ = std::make_unique<Engine>(EngineConfig{.game = game});
    engine_->log().setEcho(false);
    frontend_ = makeWindowFrontend(*engine_);
    ASSERT_TRUE(frontend_) << (engine_->log().lines().empty() ? "" : engine_->log().lines().back());
    window_ = gameWindow();
    ASSERT_TRUE(window_);
  }
  void TearDown() override {
    frontend_.reset();
    engine_.reset();
  }
  // Events in, then one input step so they show.
  void pump() {
    ASSERT_TRUE(frontend_->pumpEvents(*engine_));
    engine_->input().beginStep();
  }
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Frontend> frontend_;
  SDL_Window* window_ = nullptr;
};

TEST_F(Window, OpensResizableAt1280x720AndMapsThePointerThroughTheLetterbox) {
  EXPECT_TRUE(SDL_GetWindowFlags(window_) & SDL_WINDOW_RESIZABLE);
  EXPECT_EQ(engine_->displaySize(), (std::pair{1280, 720}));
  pushMotion(640, 360);
  pump();
  EXPECT_DOUBLE_EQ(engine_->input().mouseX(), 960);
  EXPECT_DOUBLE_EQ(engine_->input().mouseY(), 540);

  // Taller than 16:9: bars above and below (1280 x 720 of picture from y = 152).
  SDL_SetWindowSize(window_, 1280, 1024);
  pushMotion(1280, 152);
  pump();
  EXPECT_EQ(engine_->displaySize(), (std::pair{1280, 1024}));
  EXPECT_DOUBLE_EQ(engine_->input().mouseX(), 1920);
  EXPECT_DOUBLE_EQ(engine_->input().mouseY(), 0);
  frontend_->present(*engine_);  // the 1920 x 1080 picture, scaled into the new size
}

TEST_F(Window, F11AndAltEnterToggleFullscreenWithoutReachingTheGame) {
  pushKey(SDLK_F11, KMOD_NONE, true);
  pump();
  EXPECT_TRUE(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  EXPECT_FALSE(engine_->input().keyPressed(vk::f11));
  pushKey(SDLK_F11, KMOD_NONE, false);
  pushKey(SDLK_RETURN, KMOD_LALT, true);
  pump();
  EXPECT_FALSE(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  EXPECT_FALSE(engine_->input().keyPressed(vk::enter));
}

// The toggle fills the display, and a second one gives back the window as it was, the size the
// game lays its picture out for included: SDL keeps reporting the display's size after leaving
// fullscreen unless the window is given its own again.
TEST_F(Window, ASecondToggleGivesBackTheEarlierWindow) {
  SDL_SetWindowPosition(window_, 40, 30);
  SDL_Rect bounds;
  ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds), 0);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    pushKey(SDLK_F11, KMOD_NONE, true);
    pump();
    EXPECT_EQ(engine_->displaySize(), (std::pair{bounds.w, bounds.h}));
    pushKey(SDLK_F11, KMOD_NONE, false);
    pushKey(SDLK_F11, KMOD_NONE, true);
    pump();
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowPosition(window_, &x, &y);
    EXPECT_EQ(std::pair(w, h), (std::pair{1280, 720}));
    EXPECT_EQ(std::pair(x, y), (std::pair{40, 30}));
    EXPECT_EQ(engine_->displaySize(), (std::pair{1280, 720}));
    pushKey(SDLK_F11, KMOD_NONE, false);
    pump();
  }
}

// A window smaller than 1920 x 1080 is composed at its own size (no picture scaled down at every
// present); a larger one at 1920 x 1080. Screenshots are 1920 x 1080 either way.
TEST_F(Window, ASmallerWindowIsComposedAtItsOwnSizeAndScreenshotsStayFull) {
  auto* sdl = dynamic_cast<SdlRenderer*>(&engine_->renderer());
  ASSERT_TRUE(sdl);
  auto frame = [&] {
    sdl->beginFrame(View{});
    engine_->drawState().layer = Layer::Gui;
    drawRectangleColour(0, 0, 960, 540, c_red, 1, false);
    sdl->endFrame();
    frontend_->present(*engine_);
  };
  frame();
  EXPECT_EQ(sdl->pictureSize(), (std::pair{1280, 720}));
  Image shot = sdl->capture();
  ASSERT_EQ(shot.width, 1920);
  ASSERT_EQ(shot.height, 1080);
  auto red = [&](int x, int y) { return shot.rgba[(static_cast<size_t>(y) * 1920 + x) * 4]; };
  EXPECT_EQ(red(10, 10), 255);
  EXPECT_EQ(red(950, 530), 255);
  EXPECT_EQ(red(980, 560), 0);
  EXPECT_EQ(sdl->readPixel(950, 530), 0xFF0000u);

  SDL_SetWindowSize(window_, 2560, 1440);
  pump();
  frame();  // shown at the new size; the next one is composed for it
  frame();
  EXPECT_EQ(sdl->pictureSize(), (std::pair{1920, 1080}));
  shot = sdl->capture();
  EXPECT_EQ(red(959, 539), 255);
  EXPECT_EQ(red(961, 541), 0);
}

}  // namespace
