#include "platform/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/affine.h"
#include "platform/engine.h"
#include "platform/letterbox.h"
#include "platform/png_file.h"
#include "platform/sdl_batch.h"
#include "platform/sdl_scaled.h"
#include "platform/sdl_shapes.h"
#include "platform/sdl_sprites.h"
#include "platform/sdl_text.h"

namespace platform {
namespace {

constexpr int kMaxTiles = 40000;  // a tiled 1-pixel sprite must not stall a frame
constexpr const char* kBlendNames[] = {"normal", "add", "subtract", "max"};

SDL_Color colourOf(uint32_t colour, double alpha) {
  double a = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 0.0;
  return SDL_Color{static_cast<Uint8>(colour & 255), static_cast<Uint8>((colour >> 8) & 255),
                   static_cast<Uint8>((colour >> 16) & 255), static_cast<Uint8>(std::lround(a * 255))};
}

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

struct SdlRenderer::Impl {
  Engine& engine;
  const int gui_w, gui_h;  // the game's GUI size: every picture's, and every screenshot's
  SDL_Renderer* renderer = nullptr;
  bool owns_renderer = false;
  SDL_Surface* surface = nullptr;  // the software renderer's picture
  SDL_Texture* target = nullptr;   // the window's picture
  std::string backend;
  GeometryBatch batch;
  std::unique_ptr<SpriteTextures> sprites;
  std::unique_ptr<GlyphAtlas> glyphs;
  std::unique_ptr<LineCache> lines;
  std::unique_ptr<ScaledCopies> scaled;  // the software renderer's
  SDL_BlendMode modes[4] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_BLEND};
  bool supported[4] = {true, true, false, false};
  bool warned[4] = {false, false, false, false};
  Affine room;
  Affine gui;
  int frame_w = gui_w, frame_h = gui_h;  // the picture composed
  // A window smaller than the GUI gets a picture composed at its own size: cheaper than a
  // full one scaled down at every present. Screenshots still come out at the GUI size.
  int wanted_w = gui_w, wanted_h = gui_h;
  // A view much smaller than the frame (a battle at rest shows 960 x 540 of its room): the room
  // layer is drawn 1:1 into a picture of the view's size, scaled onto the frame once.
  SDL_Texture* room_target = nullptr;
  bool room_target_failed = false;
  bool room_pass = false;  // this frame's room layer goes to room_target, room_w x room_h of it
  int room_w = 0, room_h = 0;
  View frame_view;
  bool clear_pending = false;  // the picture drawn into now is cleared at its first draw, unless that covers it
  bool in_frame = false;
  bool composing = true;  // what frames begun from now on do
  bool dropping = false;  // this frame's picture is not shown: its commands are only counted
  long calls = 0, last_batches = 0;
  bool overlay = false;
  uint64_t begin_counter = 0, prev_begin = 0;
  double freq = 1, interval_ms = 0, work_ms = 0;
  bool tiles_logged = false;
  bool copy_sprites = false;  // the software renderer: sprites as copies, not triangles
  std::vector<Point> grid_points;  // kept from frame to frame

  Impl(Engine& e, SDL_Renderer* r)
      : engine(e), gui_w(e.game().gui_width), gui_h(e.game().gui_height), renderer(r), batch(r, gui_w, gui_h) {}

  ~Impl() {
    sprites.reset();
    lines.reset();
    glyphs.reset();
    scaled.reset();
    if (room_target) SDL_DestroyTexture(room_target);
    if (target) SDL_DestroyTexture(target);
    if (owns_renderer && renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }

  bool setUp() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    backend = info.name ? info.name : "?";
    copy_sprites = backend == "software";
    Uint32 format = info.num_texture_formats > 0 ? info.texture_formats[0] : Uint32(SDL_PIXELFORMAT_ARGB8888);
    int max_w = info.max_texture_width > 0 ? std::min(info.max_texture_width, 8192) : 8192;
    int max_h = info.max_texture_height > 0 ? std::min(info.max_texture_height, 8192) : 8192;
    sprites = std::make_unique<SpriteTextures>(renderer, engine, format, max_w, max_h);
    glyphs = std::make_unique<GlyphAtlas>(renderer);
    lines = std::make_unique<LineCache>(renderer, *glyphs);
    if (copy_sprites) {
      scaled = std::make_unique<ScaledCopies>(renderer, format);
      batch.setScaledCopies(scaled.get());
    }
    freq = static_cast<double>(SDL_GetPerformanceFrequency());

    // What SDL lacks as a preset: subtract takes the source from the destination; max lightens
    // (the source by its alpha, plus the destination by the source's inverse colour).
    modes[2] = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT,
                                          SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    modes[3] = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                          SDL_BLENDOPERATION_ADD);
    SDL_Texture* probe = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, 1, 1);
    for (int i = 0; i < 4; ++i)
      supported[i] = probe && SDL_SetTextureBlendMode(probe, modes[i]) == 0 &&
                     SDL_SetRenderDrawBlendMode(renderer, modes[i]) == 0;
    if (probe) SDL_DestroyTexture(probe);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return true;
  }

  SDL_BlendMode blend(BlendMode m) {
    int i = std::clamp(static_cast<int>(m), 0, 3);
    if (supported[i]) return modes[i];
    if (!warned[i]) {
      warned[i] = true;
      engine.log().write(std::string("blend mode ") + kBlendNames[i] + " is not available on the " + backend +
                         " renderer; drawn as normal");
    }
    return SDL_BLENDMODE_BLEND;
  }

  // By reference: a copy would copy the name, an allocation a sprite drawn.
  const SpriteInfo& originOf(int sprite) {
    static const SpriteInfo none;
    const SpriteInfo* info = engine.sprites().info(sprite);
    return info ? *info : none;
  }

  void beginFrame(const View& view) {
    if (in_frame) endFrame();
    if (engine.input().keyPressed(vk::f3)) overlay = !overlay;
    calls = 0;
    in_frame = true;
    dropping = !composing;
    if (dropping) return;
    uint64_t now = SDL_GetPerformanceCounter();
    if (prev_begin) interval_ms = (now - prev_begin) * 1000.0 / freq;
    prev_begin = begin_counter = now;
    if (target && (wanted_w != frame_w || wanted_h != frame_h)) fitFrame();
    frame_view = view;
    room = viewTransform(view, frame_w, frame_h);
    room_pass = startRoomPass(view);
    if (!room_pass) {
      SDL_SetRenderTarget(renderer, target);
      batch.setFrame(frame_w, frame_h);
    }
    clear_pending = true;
    batch.resetCalls();
  }

  // The window's picture at the size present() asked for (a failure keeps the old one).
  void fitFrame() {
    SDL_Texture* fresh = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, wanted_w, wanted_h);
    if (!fresh) {
      wanted_w = frame_w, wanted_h = frame_h;
      return;
    }
    SDL_SetTextureScaleMode(fresh, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(target);
    target = fresh;
    if (room_target) SDL_DestroyTexture(room_target);
    room_target = nullptr;
    room_target_failed = false;
    frame_w = wanted_w, frame_h = wanted_h;
    gui = Affine::scaling(double(frame_w) / gui_w, double(frame_h) / gui_h);
  }

  void wantFrameFor(int window_w, int window_h) {
    const Letterbox box = letterboxFor(window_w, window_h, gui_w, gui_h);
    const int w = static_cast<int>(std::lround(box.width)), h = static_cast<int>(std::lround(box.height));
    const bool smaller = w < gui_w && h < gui_h && w >= 16 && h >= 9;
    wanted_w = smaller ? w : gui_w;
    wanted_h = smaller ? h : gui_h;
  }

  bool startRoomPass(const View& v) {
    if (v.angle != 0 || !(v.width >= 16 && v.height >= 9) || v.width > 0.75 * frame_w || v.height > 0.75 * frame_h)
      return false;
    if (!room_target && !room_target_failed) {
      room_target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, frame_w, frame_h);
      room_target_failed = !room_target;
      if (room_target) SDL_SetTextureBlendMode(room_target, SDL_BLENDMODE_NONE);
    }
    if (!room_target || SDL_SetRenderTarget(renderer, room_target) != 0) return false;
    // A view a hair over whole pixels (a zoom easing to rest) keeps to those pixels.
    room_w = static_cast<int>(std::ceil(v.width - 0.01));
    room_h = static_cast<int>(std::ceil(v.height - 0.01));
    const SDL_Rect part{0, 0, room_w, room_h};
    SDL_RenderSetViewport(renderer, &part);
    room = Affine::translate(-v.x, -v.y);
    batch.setFrame(room_w, room_h);
    return true;
  }

  // The room layer is done: its picture scaled onto the frame, which it covers.
  void endRoomPass() {
    if (!room_pass) return;
    settleClear(false);
    batch.flush();
    room_pass = false;
    SDL_SetRenderTarget(renderer, target);
    batch.setFrame(frame_w, frame_h);
    const double sx = frame_w / frame_view.width, sy = frame_h / frame_view.height;
    const SDL_Rect src{0, 0, room_w, room_h};
    const SDL_FRect dst{0, 0, float(std::ceil(room_w * sx)), float(std::ceil(room_h * sy))};
    SDL_RenderCopyF(renderer, room_target, &src, &dst);
    room = viewTransform(frame_view, frame_w, frame_h);  // room drawing after the GUI's goes straight on
    clear_pending = false;
  }

  // Before the first draw into a picture: black, unless that draw is an opaque one over all of it.
  void settleClear(bool covered) {
    if (!clear_pending) return;
    clear_pending = false;
    if (covered) return;
    batch.flush();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer, nullptr);
  }

  int drawnWidth() const { return room_pass ? room_w : frame_w; }
  int drawnHeight() const { return room_pass ? room_h : frame_h; }

  void endFrame() {
    if (!in_frame) return;
    if (dropping) {
      in_frame = dropping = false;
      return;
    }
    endRoomPass();
    settleClear(false);
    if (overlay) drawOverlay();
    batch.flush();
    lines->endFrame();
    if (scaled) scaled->endFrame();
    last_batches = batch.calls();
    if (target) SDL_SetRenderTarget(renderer, nullptr);
    in_frame = false;
    work_ms = (SDL_GetPerformanceCounter() - begin_counter) * 1000.0 / freq;
  }

  void submit(const DrawCommand& c) {
    if (!in_frame) beginFrame(engine.view());
    ++calls;
    if (dropping) return;
    if (room_pass && c.layer != Layer::Room) endRoomPass();
    draw(c);
  }

  void draw(const DrawCommand& c) {
    const Affine& layer = c.layer == Layer::Room ? room : gui;
    switch (c.kind) {
      case DrawKind::Sprite:
      case DrawKind::SpriteStretched:
      case DrawKind::SpritePart:
      case DrawKind::SpriteCorners:
      case DrawKind::SpriteTiled:
        drawSprite(c, layer);
        break;
      case DrawKind::Text: {
        settleClear(false);
        SDL_Color col = colourOf(c.colour, c.alpha);
        drawTextCommand(batch, *glyphs, lines.get(), engine.fonts(), c, layer, blend(c.blend), col);
        break;
      }
      default: {
        SDL_Color col = colourOf(c.colour, c.alpha);
        if (col.a == 0) return;
        settleClear(false);
        batch.use(nullptr, blend(c.blend));
        drawShapeCommand(batch, c, layer, col);
        break;
      }
    }
  }

  void drawSprite(const DrawCommand& c, const Affine& layer) {
    SDL_Color col = colourOf(c.colour, c.alpha);
    if (col.a == 0) return;
    const TexRegion& f = sprites->frame(c.sprite, c.frame);
    if (!f.texture) return;
    // Opaque pictures (backgrounds, mostly) need no blending, which spares the rasteriser a read
    // of every pixel underneath. (SDL's software copy masks the corners of a turned one.)
    bool unblended = f.opaque && col.a == 255 && c.blend == BlendMode::Normal;
    if (clear_pending) settleClear(unblended && coversDrawn(c, layer));
    batch.use(f.texture, unblended ? SDL_BLENDMODE_NONE : blend(c.blend));
    const SpriteInfo& info = originOf(c.sprite);
    switch (c.kind) {
      case DrawKind::Sprite: {
        if (copy_sprites && copySprite(c, layer, f, col, info)) break;
        Affine m = layer * Affine::translate(c.x, c.y) * Affine::rotation(c.angle) *
                   Affine::scaling(c.xscale, c.yscale) * Affine::translate(-info.xorigin, -info.yorigin);
        Point p[4] = {m.apply(0, 0), m.apply(f.w, 0), m.apply(f.w, f.h), m.apply(0, f.h)};
        batch.quad(p, f, col);
        break;
      }
      case DrawKind::SpriteStretched: {
        Point p[4] = {layer.apply(c.x, c.y), layer.apply(c.x2, c.y), layer.apply(c.x2, c.y2), layer.apply(c.x, c.y2)};
        batch.quad(p, f, col);
        break;
      }
      case DrawKind::SpritePart: {
        double l = std::max(0.0, c.part_left), t = std::max(0.0, c.part_top);
        double r = std::min(f.w, c.part_left + c.part_width), b = std::min(f.h, c.part_top + c.part_height);
        if (r <= l || b <= t) return;
        TexRegion part = f;
        part.x += l, part.y += t, part.w = r - l, part.h = b - t;
        double x0 = c.x + (l - c.part_left) * c.xscale, y0 = c.y + (t - c.part_top) * c.yscale;
        double x1 = x0 + part.w * c.xscale, y1 = y0 + part.h * c.yscale;
        Point p[4] = {layer.apply(x0, y0), layer.apply(x1, y0), layer.apply(x1, y1), layer.apply(x0, y1)};
        batch.quad(p, part, col);
        break;
      }
      case DrawKind::SpriteCorners:
        drawCorners(c, layer, f, col);
        break;
      case DrawKind::SpriteTiled:
        drawTiled(c, layer, f, col, info);
        break;
      default:
        break;
    }
  }

  // A stretched picture over all of the picture drawn into (a sky).
  bool coversDrawn(const DrawCommand& c, const Affine& layer) const {
    if (c.kind != DrawKind::SpriteStretched || layer.b != 0 || layer.c != 0) return false;
    const Point a = layer.apply(c.x, c.y), b = layer.apply(c.x2, c.y2);
    return std::min(a.x, b.x) <= 0 && std::min(a.y, b.y) <= 0 && std::max(a.x, b.x) >= drawnWidth() &&
           std::max(a.y, b.y) >= drawnHeight();
  }

  // A sprite as one SDL copy, when the layer keeps rectangles upright and square (the GUI layer,
  // an unturned view of the frame's shape); false when it does not.
  bool copySprite(const DrawCommand& c, const Affine& layer, const TexRegion& f, SDL_Color col, const SpriteInfo& info) {
    // (A window's picture may be a pixel off 16:9: a hair of difference turns nothing visibly.)
    if (layer.b != 0 || layer.c != 0 || layer.a <= 0 || std::abs(layer.a - layer.d) > 1e-3 * layer.a) return false;
    if (c.xscale == 0 || c.yscale == 0) return true;
    double sx = std::abs(c.xscale) * layer.a, sy = std::abs(c.yscale) * layer.d;
    bool flip_x = c.xscale < 0, flip_y = c.yscale < 0;
    // The origin inside the (mirrored) picture, in frame pixels from the copy's top-left.
    double ox = (flip_x ? f.w - info.xorigin : info.xorigin) * sx, oy = (flip_y ? f.h - info.yorigin : info.yorigin) * sy;
    Point at = layer.apply(c.x, c.y);
    SDL_FRect dst{float(at.x - ox), float(at.y - oy), float(f.w * sx), float(f.h * sy)};
    int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
    batch.copy(f, dst, -c.angle, SDL_FPoint{float(ox), float(oy)}, static_cast<SDL_RendererFlip>(flip), col);
    return true;
  }

  // A frame on four free corners. Two triangles would bend the picture along their shared
  // diagonal unless the corners form a parallelogram, so other shapes are split into a grid.
  void drawCorners(const DrawCommand& c, const Affine& layer, const TexRegion& f, SDL_Color col) {
    Point q[4] = {layer.apply(c.x, c.y), layer.apply(c.x2, c.y2), layer.apply(c.x3, c.y3), layer.apply(c.x4, c.y4)};
    double skew = std::hypot(q[0].x + q[2].x - q[1].x - q[3].x, q[0].y + q[2].y - q[1].y - q[3].y);
    if (skew < 0.5) {
      batch.quad(q, f, col);
      return;
    }
    double longest = 0;
    for (int i = 0; i < 4; ++i)
      longest = std::max(longest, std::hypot(q[(i + 1) % 4].x - q[i].x, q[(i + 1) % 4].y - q[i].y));
    int n = std::clamp(static_cast<int>(std::ceil(longest / 16)), 2, 32);
    std::vector<Point>& pts = grid_points;
    pts.clear();
    for (int i = 0; i <= n; ++i) {
      double v = double(i) / n;
      Point left = lerp(q[0], q[3], v), right = lerp(q[1], q[2], v);
      for (int j = 0; j <= n; ++j) pts.push_back(lerp(left, right, double(j) / n));
    }
    batch.grid(pts, n + 1, n + 1, f, col);
  }

  // Copies over the whole visible part of the layer, one of them with its origin at (x, y).
  void drawTiled(const DrawCommand& c, const Affine& layer, const TexRegion& f, SDL_Color col, const SpriteInfo& info) {
    Affine inv = layer.inverse();
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    const double fw = drawnWidth(), fh = drawnHeight();
    for (Point corner : {Point{0, 0}, Point{fw, 0}, Point{fw, fh}, Point{0, fh}}) {
      Point p = inv.apply(corner);
      left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    double w = f.w, h = f.h;
    double ox = c.x - info.xorigin, oy = c.y - info.yorigin;
    double first_x = ox + std::floor((left - ox) / w) * w, first_y = oy + std::floor((top - oy) / h) * h;
    double cols = std::ceil((right - first_x) / w), rows = std::ceil((bottom - first_y) / h);
    if (cols * rows > kMaxTiles && !tiles_logged) {
      tiles_logged = true;
      engine.log().write("tiled sprite " + info.name + ": too many tiles, drawing the first " + std::to_string(kMaxTiles));
    }
    long drawn = 0;
    for (double y = first_y; y < bottom && drawn < kMaxTiles; y += h)
      for (double x = first_x; x < right && drawn < kMaxTiles; x += w, ++drawn) {
        Point p[4] = {layer.apply(x, y), layer.apply(x + w, y), layer.apply(x + w, y + h), layer.apply(x, y + h)};
        batch.quad(p, f, col);
      }
  }

  void drawOverlay() {
    char line[160];
    std::snprintf(line, sizeof line, "%.2f ms a frame (%.2f ms drawing)   %ld draw calls   %ld batches   %s",
                  interval_ms, work_ms, calls, last_batches, backend.c_str());
    DrawCommand text;
    text.kind = DrawKind::Text;
    text.layer = Layer::Gui;
    text.font = engine.fonts().index("fnt_debug");
    text.text = line;
    text.x = 14;
    text.y = 10;
    double w = engine.fonts().width(text.font, line) + 12, h = engine.fonts().lineHeight(text.font, -1) + 8;
    batch.use(nullptr, SDL_BLENDMODE_BLEND);
    fillRect(batch, gui, 8, 6, 8 + w, 6 + h, SDL_Color{0, 0, 0, 170});
    // Its figures change every frame: glyph by glyph.
    drawTextCommand(batch, *glyphs, nullptr, engine.fonts(), text, gui, SDL_BLENDMODE_BLEND, SDL_Color{255, 255, 160, 255});
  }

  bool read(SDL_Rect* rect, void* pixels, int pitch) {
    batch.flush();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    bool ok = SDL_RenderReadPixels(renderer, rect, SDL_PIXELFORMAT_RGBA32, pixels, pitch) == 0;
    SDL_SetRenderTarget(renderer, previous);
    return ok;
  }
};

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::createSoftware(Engine& engine) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, engine.game().gui_width, engine.game().gui_height, 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!r) {
    engine.log().write(std::string("no software renderer: ") + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  auto impl = std::make_unique<Impl>(engine, r);
  impl->owns_renderer = true;
  impl->surface = surface;
  impl->setUp();
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(Engine& engine, SDL_Renderer* renderer) {
  if (!renderer) return nullptr;
  const int gui_w = engine.game().gui_width, gui_h = engine.game().gui_height;
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, gui_w, gui_h);
  if (!target) {
    engine.log().write("no " + std::to_string(gui_w) + " x " + std::to_string(gui_h) + " render target: " +
                       SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);  // smooth when the window is not the GUI's size
  auto impl = std::make_unique<Impl>(engine, renderer);
  impl->target = target;
  impl->setUp();
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0) impl->wantFrameFor(w, h);
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

void SdlRenderer::beginFrame(const View& view) { impl_->beginFrame(view); }
void SdlRenderer::beginGui() {}
void SdlRenderer::endFrame() { impl_->endFrame(); }
void SdlRenderer::submit(const DrawCommand& command) { impl_->submit(command); }
void SdlRenderer::setComposing(bool on) { impl_->composing = on; }
void SdlRenderer::prepareSprite(int sprite) { impl_->sprites->frame(sprite, 0); }
long SdlRenderer::drawCalls() const { return impl_->calls; }
long SdlRenderer::batches() const { return impl_->in_frame ? impl_->batch.calls() : impl_->last_batches; }
std::pair<int, int> SdlRenderer::pictureSize() const { return {impl_->frame_w, impl_->frame_h}; }
int SdlRenderer::scaledCopies() const { return impl_->scaled ? impl_->scaled->size() : 0; }
void SdlRenderer::setOverlay(bool on) { impl_->overlay = on; }
bool SdlRenderer::overlay() const { return impl_->overlay; }
std::string SdlRenderer::backendName() const { return impl_->backend; }

Image SdlRenderer::capture() {
  const int w = impl_->frame_w, h = impl_->frame_h;
  const int gui_w = impl_->gui_w, gui_h = impl_->gui_h;
  Image image(w, h);
  if (!impl_->read(nullptr, image.rgba.data(), w * 4)) return Image();
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // the picture is opaque
  if (w == gui_w && h == gui_h) return image;
  Image full(gui_w, gui_h);  // a window's smaller picture, as large as every screenshot
  for (int y = 0; y < gui_h; ++y) {
    const uint8_t* row = &image.rgba[static_cast<size_t>(y * h / gui_h) * w * 4];
    uint8_t* out = &full.rgba[static_cast<size_t>(y) * gui_w * 4];
    for (int x = 0; x < gui_w; ++x) std::copy_n(row + (x * w / gui_w) * 4, 4, out + x * 4);
  }
  return full;
}

bool SdlRenderer::screenshot(const std::string& path) {
  Image image = capture();
  if (image.width == 0) {
    impl_->engine.log().write(std::string("screenshot: cannot read the picture: ") + SDL_GetError());
    return false;
  }
  return writePng(path, image);
}

uint32_t SdlRenderer::readPixel(int x, int y) {
  uint8_t px[4] = {0, 0, 0, 0};
  const int fw = impl_->frame_w, fh = impl_->frame_h;
  const int gui_w = impl_->gui_w, gui_h = impl_->gui_h;
  SDL_Rect rect{std::clamp(x, 0, gui_w - 1) * fw / gui_w, std::clamp(y, 0, gui_h - 1) * fh / gui_h, 1, 1};
  impl_->read(&rect, px, 4);
  return (uint32_t(px[0]) << 16) | (uint32_t(px[1]) << 8) | px[2];
}

void SdlRenderer::present() {
  Impl& m = *impl_;
  if (!m.target) return;
  if (m.in_frame) m.endFrame();
  int w = 0, h = 0;
  SDL_SetRenderTarget(m.renderer, nullptr);
  SDL_GetRendererOutputSize(m.renderer, &w, &h);
  Letterbox box = letterboxFor(w, h, m.gui_w, m.gui_h);
  SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
  SDL_RenderClear(m.renderer);
  SDL_FRect dst{float(box.x), float(box.y), float(box.width), float(box.height)};
  SDL_SetTextureBlendMode(m.target, SDL_BLENDMODE_NONE);
  SDL_RenderCopyF(m.renderer, m.target, nullptr, &dst);
  SDL_RenderPresent(m.renderer);
  m.wantFrameFor(w, h);  // from the next frame on
}

}  // namespace platform
