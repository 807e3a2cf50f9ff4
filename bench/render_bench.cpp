// One full frame (1 background + 200 scaled, turned, translucent sprites + 50 text lines at
// 1920 x 1080) through the engine's SDL backend and, in the same run, the same list drawn with
// plain SDL calls, on the software renderer and on the offscreen OpenGL renderer. Each frame
// reads one pixel back, so the GPU figures include the drawing itself.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "game/description.h"
#include "platform/engine.h"
#include "platform/sdl_renderer.h"

using namespace platform;

namespace {

// Both scenes take their counts from here, so the engine and plain SDL figures stand for the same
// amount of drawing.
constexpr int kSprites = 200, kLines = 50;
// Only the plain scene opens this file; the engine side looks its font up by name.
const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

Image backgroundImage() {
  Image im(1920, 1080);
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x) {
      // Pixels are stored row after row, four bytes each: (960, 540) starts at byte (540 * 1920 +
      // 960) * 4 = 4151040.
      uint8_t* p = &im.rgba[(static_cast<size_t>(y) * 1920 + x) * 4];
      // Integer scaling keeps each channel within a byte: x = 960 gives 127 and the last column,
      // 1919, gives 254.
      p[0] = x * 255 / 1920, p[1] = y * 255 / 1080, p[2] = 96, p[3] = 255;
    }
  return im;
}

Image spriteImage() {
  Image im(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      uint8_t* p = &im.rgba[(y * 64 + x) * 4];
      // With 64 pixels a side the middle falls between pixels 31 and 32, hence 31.5.
      double d = std::hypot(x - 31.5, y - 31.5);
      p[0] = 255, p[1] = static_cast<uint8_t>(4 * x), p[2] = static_cast<uint8_t>(4 * y);
      // An opaque disc in a transparent square, so its corners must blend away over whatever lies
      // below.
      p[3] = d < 30 ? 255 : 0;
    }
  return im;
}

struct SpriteDraw {
  double x, y, scale, angle, alpha;
};
std::vector<SpriteDraw> spriteList() {
  std::vector<SpriteDraw> v;
  // Positions come from the index and not from a random source, so each run and both scenes draw
  // the same list. Sprite 7: x = 679 + 60 = 739, y = 371 + 60 = 431, scale 1.25, angle 49, alpha
  // 0.5.
  for (int i = 0; i < kSprites; ++i)
    v.push_back({double((i * 97) % 1800 + 60), double((i * 53) % 960 + 60), 0.75 + (i % 5) * 0.25, double(i * 7 % 360),
                 0.4 + (i % 6) * 0.1});
  return v;
}
// The number makes every line a different text, and the accented letters go beyond ASCII.
std::string lineText(int i) { return "Línea " + std::to_string(i) + ": ¿Qué tal? El niño pelea con acción"; }

// The engine side: an engine whose renderer is the SDL backend, and the art it needs.
struct EngineScene {
  std::unique_ptr<Engine> engine;
  // Borrowed from the engine, which owns the renderer. It stays null when no renderer could be
  // made, and frame() reads through it unchecked, so callers test it first.
  SdlRenderer* sdl = nullptr;
  int background = -1, sprite = -1, font = -1;
  std::vector<SpriteDraw> sprites = spriteList();
  std::vector<std::string> lines;

  explicit EngineScene(std::unique_ptr<SdlRenderer> (*make)(Engine&, SDL_Renderer*), SDL_Renderer* window) {
    engine = std::make_unique<Engine>(game::engineConfig());
    engine->log().setEcho(false);
    SpriteArt bg;
    bg.info = {.name = "bgnd_bench", .width = 1920, .height = 1080};
    bg.frames.push_back(backgroundImage());
    engine->art().add(bg);
    SpriteArt spr;
    // The origin is the middle of the picture; PlainScene::frame() gets the same placement by
    // subtracting 32 * scale.
    spr.info = {.name = "spr_bench", .width = 64, .height = 64, .xorigin = 32, .yorigin = 32};
    spr.frames.push_back(spriteImage());
    engine->art().add(spr);
    auto r = make(*engine, window);
    if (!r) return;
    // Taken before the move below, which leaves r empty.
    sdl = r.get();
    engine->setRenderer(std::move(r));
    background = spriteIndex("bgnd_bench");
    sprite = spriteIndex("spr_bench");
    font = fontIndex("fnt_default");
    for (int i = 0; i < kLines; ++i) lines.push_back(lineText(i));
  }

  uint32_t frame() {
    // The frame is drawn directly, without engine->step(), so no game logic is timed.
    engine->renderer().beginFrame(View{});
    engine->drawState().layer = Layer::Gui;
    drawSpriteStretched(background, 0, 0, 0, 1920, 1080);
    for (const SpriteDraw& s : sprites) drawSpriteExt(sprite, 0, s.x, s.y, s.scale, s.scale, s.angle, c_white, s.alpha);
    drawSetFont(font);
    for (int i = 0; i < kLines; ++i) drawText(40 + (i % 2) * 900, 20 + (i / 2) * 42, lines[i]);
    engine->renderer().endFrame();
    return sdl->readPixel(960, 540);
  }
};

// The same list with plain SDL: textures made once (text as one texture a line), then copies.
struct PlainScene {
  // Borrowed: the destructor frees the textures but not the renderer, which must outlive the
  // scene.
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* target = nullptr;
  SDL_Texture* background = nullptr;
  SDL_Texture* sprite = nullptr;
  std::vector<SDL_Texture*> lines;
  std::vector<SDL_Rect> line_sizes;
  std::vector<SpriteDraw> sprites = spriteList();

  static SDL_Texture* texture(SDL_Renderer* r, const Image& im) {
    // The surface only points at the image's pixels, so the image must live until the texture has
    // been made from it. The const_cast is there because SDL takes a non-const pointer; the pixels
    // are only read.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(im.rgba.data()), im.width, im.height, 32,
                                                        im.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
  }

  PlainScene(SDL_Renderer* r, bool use_target) : renderer(r) {
    // Without a target the pointer stays null, and frame() then draws to the renderer's default
    // target.
    if (use_target)
      target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1920, 1080);
    background = texture(r, backgroundImage());
    sprite = texture(r, spriteImage());
    TTF_Init();
    TTF_Font* font = TTF_OpenFont(kFontFile, 24);
    // If the font did not open, the loop is skipped and the scene has no text lines.
    for (int i = 0; font && i < kLines; ++i) {
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, lineText(i).c_str(), SDL_Color{255, 255, 255, 255});
      lines.push_back(SDL_CreateTextureFromSurface(r, s));
      line_sizes.push_back({40 + (i % 2) * 900, 20 + (i / 2) * 42, s->w, s->h});
      SDL_FreeSurface(s);
    }
    if (font) TTF_CloseFont(font);
  }
  // Must run before the renderer is destroyed, since SDL frees a renderer's textures along with
  // it.
  ~PlainScene() {
    for (SDL_Texture* t : lines) SDL_DestroyTexture(t);
    SDL_DestroyTexture(sprite);
    SDL_DestroyTexture(background);
    if (target) SDL_DestroyTexture(target);
    TTF_Quit();
  }

  uint32_t frame() {
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    for (const SpriteDraw& s : sprites) {
      // The modulation stays on the shared texture, so it is set anew for each sprite; alpha 0.5
      // becomes 127.
      SDL_SetTextureAlphaMod(sprite, static_cast<Uint8>(s.alpha * 255));
      float w = 64 * s.scale, h = 64 * s.scale;
      // Top left corner from the centre: sprite 7 at scale 1.25 is 80 wide, so x = 739 - 40 = 699
      // and y = 431 - 40 = 391.
      SDL_FRect dst{float(s.x - 32 * s.scale), float(s.y - 32 * s.scale), w, h};
      // SDL turns clockwise for positive angles, hence the minus sign. The null centre means the
      // middle of dst.
      SDL_RenderCopyExF(renderer, sprite, nullptr, &dst, -s.angle, nullptr, SDL_FLIP_NONE);
    }
    for (size_t i = 0; i < lines.size(); ++i) SDL_RenderCopy(renderer, lines[i], nullptr, &line_sizes[i]);
    uint8_t px[4];
    SDL_Rect one{960, 540, 1, 1};
    // Reads from the current target, so it must come before the target is reset. It also makes SDL
    // carry out the queued drawing.
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, px, 4);
    SDL_SetRenderTarget(renderer, nullptr);
    return px[0];
  }
};

std::unique_ptr<SdlRenderer> makeSoftware(Engine& e, SDL_Renderer*) { return SdlRenderer::createSoftware(e); }
std::unique_ptr<SdlRenderer> makeWindow(Engine& e, SDL_Renderer* r) { return SdlRenderer::createForWindow(e, r); }

// The offscreen OpenGL renderer (llvmpipe), made once for the run.
SDL_Renderer* offscreenGl() {
  // The initialiser runs on the first call only, and a failure is remembered as null too. Both
  // OpenGL benchmarks share this renderer, so neither may destroy it.
  static SDL_Renderer* renderer = [] {
    // SDL picks its video driver at initialisation, so the variable has to be set first.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return static_cast<SDL_Renderer*>(nullptr);
    SDL_Window* w = SDL_CreateWindow("bench", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
    return w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
  }();
  return renderer;
}

void BM_FrameEngineSoftware(benchmark::State& state) {
  EngineScene scene(makeSoftware, nullptr);
  if (!scene.sdl) return state.SkipWithError("no software renderer");
  scene.frame();  // uploads and glyphs
  for (auto _ : state) benchmark::DoNotOptimize(scene.frame());
  state.SetLabel(std::to_string(scene.sdl->batches()) + " SDL draw calls a frame");
}
BENCHMARK(BM_FrameEngineSoftware)->Unit(benchmark::kMillisecond);

void BM_FramePlainSdlSoftware(benchmark::State& state) {
  // The software renderer draws straight into this surface, so the surface is freed last.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  {
    // The enclosing block ends the scene, and with it the textures, before the renderer goes.
    PlainScene scene(r, false);
    scene.frame();
    for (auto _ : state) benchmark::DoNotOptimize(scene.frame());
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_FramePlainSdlSoftware)->Unit(benchmark::kMillisecond);

void BM_FrameEngineOffscreenGl(benchmark::State& state) {
  SDL_Renderer* gl = offscreenGl();
  if (!gl) return state.SkipWithError("no offscreen OpenGL renderer");
  EngineScene scene(makeWindow, gl);
  if (!scene.sdl) return state.SkipWithError("no render target");
  scene.frame();
  for (auto _ : state) benchmark::DoNotOptimize(scene.frame());
  state.SetLabel(scene.sdl->backendName() + ", " + std::to_string(scene.sdl->batches()) + " SDL draw calls a frame");
}
// llvmpipe draws on threads of its own: the CPU of the whole process, beside the wall time.
BENCHMARK(BM_FrameEngineOffscreenGl)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_FramePlainSdlOffscreenGl(benchmark::State& state) {
  SDL_Renderer* gl = offscreenGl();
  if (!gl) return state.SkipWithError("no offscreen OpenGL renderer");
  // Draws into a target texture instead of the hidden window's own buffer.
  PlainScene scene(gl, true);
  scene.frame();
  for (auto _ : state) benchmark::DoNotOptimize(scene.frame());
}
BENCHMARK(BM_FramePlainSdlOffscreenGl)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// A whole headless process up to its first frame (and out again): start-up, the software
// renderer, the first room, one frame, composed as a picture and written as a screenshot.
void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
  // The game refuses a screenshot into a directory that does not exist.
  std::filesystem::create_directories("/tmp/game_bench_data");
  std::string cmd = std::string(GAME_BINARY) +
                    " --headless --frames 1 --data-dir /tmp/game_bench_data --screenshot /tmp/game_bench_data/first.png"
                    " >/dev/null 2>&1";
  // Each pass starts a shell and the game in turn, and a non-zero exit status marks the benchmark
  // as failed.
  for (auto _ : state)
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("game run failed");
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
