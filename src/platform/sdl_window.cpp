#include <SDL.h>

#include "platform/engine.h"
#include "platform/frontend.h"
#include "platform/letterbox.h"
#include "platform/sdl_events.h"
#include "platform/sdl_renderer.h"

namespace platform {
namespace {

constexpr int kMaxCatchUp = 4;  // steps run at most per picture after a stall

class WindowFrontend : public Frontend {
 public:
  ~WindowFrontend() override {
    if (engine_) {
      engine_->setRealClock(nullptr);
      // The drawing backend's textures belong to the SDL renderer: let go of them first.
      if (drawing_ && &engine_->renderer() == drawing_) engine_->setRenderer(nullptr);
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  bool open(Engine& engine) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      engine.log().write(std::string("no window: ") + SDL_GetError());
      return false;
    }
    window_ = SDL_CreateWindow(engine.game().title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      engine.log().write(std::string("no window: ") + SDL_GetError());
      return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1,
                                   SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
      engine.log().write(std::string("no renderer: ") + SDL_GetError());
      return false;
    }
    engine_ = &engine;
    counts_ = &engine.services().get<WindowCounts>();
    if (auto drawing = SdlRenderer::createForWindow(engine, renderer_)) {
      drawing_ = drawing.get();
      engine.setRenderer(std::move(drawing));
    }
    updateDisplaySize();
    start_ = last_ = SDL_GetPerformanceCounter();
    freq_ = static_cast<double>(SDL_GetPerformanceFrequency());
    engine.setRealClock([this] { return (SDL_GetPerformanceCounter() - start_) * 1000.0 / freq_; });
    return true;
  }

  bool pumpEvents(Engine& engine) override {
    auto toGui = [this, &engine](int wx, int wy, double& gx, double& gy) {
      windowToGui(box_, wx, wy, gx, gy, engine.game().gui_width, engine.game().gui_height);
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return false;
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        updateDisplaySize();
        shown_ = false;
        continue;
      }
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) shown_ = false;
      if (e.type == SDL_KEYDOWN && !e.key.repeat &&
          (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
        toggleFullscreen();
        continue;
      }
      translateSdlEvent(e, engine.input(), toGui);
    }
    return true;
  }

  int stepsDue() override {
    uint64_t now = SDL_GetPerformanceCounter();
    accumulated_ += (now - last_) / freq_;
    last_ = now;
    constexpr double step = 1.0 / Engine::room_speed;
    int due = static_cast<int>(accumulated_ / step);
    accumulated_ -= due * step;
    if (due > kMaxCatchUp) due = kMaxCatchUp;
    if (due > 0) shown_ = false;
    return due;
  }

  void present(Engine& engine) override {
    if (shown_) {
      SDL_Delay(1);  // nothing new to show: wait for the next step rather than spin
      return;
    }
    shown_ = true;
    ++counts_->presents;
    if (engine.frame() != shown_frame_) ++counts_->pictures_shown;
    shown_frame_ = engine.frame();
    if (drawing_ && &engine.renderer() == drawing_) {
      drawing_->present();
      return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
  }

 private:
  // Fullscreen on the desktop's mode, and back to the window the player had. SDL takes the
  // window to have the display's size as soon as it asks for fullscreen, and keeps that size
  // when it leaves, whether or not anything resized the window: with no window manager to obey
  // the request, the window keeps its own size and the picture, laid out for the size SDL
  // reports, is cropped. So the window is first made to cover the display itself, and on the
  // way back given its earlier place and size again.
  void toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!full) {
      SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
      SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
      // The position is the picture's; a window manager places the frame around it from there.
      int top = 0, left = 0;
      if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) windowed_.x -= left, windowed_.y -= top;
      SDL_Rect bounds;
      const int display = SDL_GetWindowDisplayIndex(window_);
      if (display >= 0 && SDL_GetDisplayBounds(display, &bounds) == 0) {
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
      }
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      SDL_SetWindowFullscreen(window_, 0);
      if (windowed_.w > 0 && windowed_.h > 0) {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
      }
    }
    updateDisplaySize();
  }

  // Pointer events come in window coordinates, so the letterbox for them is in those too.
  void updateDisplaySize() {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    if (engine_) {
      box_ = letterboxFor(w, h, engine_->game().gui_width, engine_->game().gui_height);
      engine_->setDisplaySize(w, h);
    }
  }

  Engine* engine_ = nullptr;
  WindowCounts* counts_ = nullptr;  // the engine's
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SdlRenderer* drawing_ = nullptr;  // owned by the engine
  Letterbox box_;
  SDL_Rect windowed_{0, 0, 0, 0};  // the window's place and size before fullscreen
  uint64_t start_ = 0, last_ = 0;
  double freq_ = 1;
  double accumulated_ = 0;
  bool shown_ = false;  // the window shows the last picture composed
  long shown_frame_ = -1;  // the step count of the picture last shown
};

}  // namespace

std::unique_ptr<Frontend> makeWindowFrontend(Engine& engine) {
  auto f = std::make_unique<WindowFrontend>();
  if (!f->open(engine)) return nullptr;
  return f;
}

}  // namespace platform
