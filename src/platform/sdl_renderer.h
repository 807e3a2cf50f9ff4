#pragma once
// The SDL drawing backend. Every frame is composed into a picture of the game's GUI size: the
// room layer through the view, the GUI layer over it. Headless, the picture is a software surface (no
// display, deterministic pixels); in a window it is a target texture that present() copies to the
// window, letterboxed. Screenshots always show the picture at the GUI size.
#include <memory>
#include <string>
#include <utility>

#include "platform/art.h"
#include "platform/render.h"

struct SDL_Renderer;

namespace platform {

class Engine;

class SdlRenderer : public Renderer {
 public:
  // Draws with SDL's software renderer on a surface of its own. nullptr (and one log line) when
  // SDL cannot make one.
  static std::unique_ptr<SdlRenderer> createSoftware(Engine& engine);
  // Draws into a target texture of `renderer` (a window's); the caller keeps the SDL renderer
  // and destroys it after this.
  static std::unique_ptr<SdlRenderer> createForWindow(Engine& engine, SDL_Renderer* renderer);
  ~SdlRenderer() override;

  void beginFrame(const View& view) override;
  void beginGui() override;
  void endFrame() override;
  void submit(const DrawCommand& command) override;
  void setComposing(bool on) override;
  void prepareSprite(int sprite) override;
  bool screenshot(const std::string& path) override;
  long drawCalls() const override;

  // Copies the last picture to the window, letterboxed on black, and shows it.
  void present();
  // The last composed picture, RGBA (tests, screenshots).
  Image capture();
  // One pixel of the last picture as 0xRRGGBB (benchmarks read one back so the GPU really draws).
  uint32_t readPixel(int x, int y);
  // SDL calls of the last frame: draw calls that share a texture and blend mode batch into one
  // geometry call (the software renderer copies plain sprites one by one instead).
  long batches() const;
  // The size of the picture composed: the GUI size, or a smaller window's own size.
  std::pair<int, int> pictureSize() const;
  // Scaled or mirrored pictures kept as copies at their size (the software renderer's).
  int scaledCopies() const;
  void setOverlay(bool on);
  bool overlay() const;
  // The name of SDL's backend ("software", "opengl" ...).
  std::string backendName() const;

  struct Impl;

 private:
  explicit SdlRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
