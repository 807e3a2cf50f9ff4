#include "platform/sdl_batch.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl_scaled.h"

namespace platform {

namespace {

// One axis of an upright copy: `start` and `size` on the frame, `texels` from `first` in the
// texture. Keeps the whole texels that fall on [0, frame) and moves the copy with them, so each
// texel still lands where it did; reversed when the copy is mirrored along the axis.
bool clipAxis(double& start, double& size, double& first, double& texels, int frame, bool reversed) {
  if (size <= 0 || texels <= 0) return false;
  const double per = size / texels;  // frame pixels a texel
  if (start >= -per && start + size <= frame + per) return true;
  const double lo = std::floor(std::max(0.0, -start) / per);
  const double hi = std::ceil(std::min(size, frame - start) / per);
  if (hi <= lo) return false;
  first += reversed ? texels - hi : lo;
  start += lo * per;
  texels = hi - lo;
  size = texels * per;
  return true;
}

}  // namespace

bool GeometryBatch::clipToFrame(TexRegion& r, SDL_FRect& dst, bool flip_x, bool flip_y) const {
  if (frame_w_ <= 0 || frame_h_ <= 0) return true;
  double x = dst.x, w = dst.w, y = dst.y, h = dst.h;
  if (!clipAxis(x, w, r.x, r.w, frame_w_, flip_x) || !clipAxis(y, h, r.y, r.h, frame_h_, flip_y)) return false;
  dst = {float(x), float(y), float(w), float(h)};
  return true;
}

void GeometryBatch::use(SDL_Texture* texture, SDL_BlendMode mode) {
  if (texture == texture_ && mode == mode_) return;
  flush();
  texture_ = texture;
  mode_ = mode;
}

int GeometryBatch::vertex(Point p, float u, float v, SDL_Color c) {
  SDL_Vertex vx;
  vx.position = {static_cast<float>(p.x), static_cast<float>(p.y)};
  vx.color = c;
  vx.tex_coord = {u, v};
  vertices_.push_back(vx);
  return static_cast<int>(vertices_.size()) - 1;
}

void GeometryBatch::quad(const Point p[4], const TexRegion& r, SDL_Color c) {
  // An upright rectangle given mirrored (its right corners left of its left ones, or its bottom
  // above its top): SDL's software renderer turns such a triangle pair into a copy from the
  // wrong part of the texture, so it goes as a flipped copy instead.
  auto same = [](double a, double b) { return std::abs(a - b) < 1e-6; };
  const bool upright = same(p[0].y, p[1].y) && same(p[3].y, p[2].y) && same(p[0].x, p[3].x) && same(p[1].x, p[2].x);
  if (upright && (p[1].x < p[0].x || p[3].y < p[0].y)) {
    const bool flip_x = p[1].x < p[0].x, flip_y = p[3].y < p[0].y;
    const double left = std::min(p[0].x, p[1].x), top = std::min(p[0].y, p[3].y);
    const SDL_FRect dst{float(left), float(top), float(std::abs(p[1].x - p[0].x)), float(std::abs(p[3].y - p[0].y))};
    const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
    copy(r, dst, 0, SDL_FPoint{0, 0}, static_cast<SDL_RendererFlip>(flip), c);
    return;
  }
  if (upright && copies_) {
    const SDL_FRect dst{float(p[0].x), float(p[0].y), float(p[1].x - p[0].x), float(p[3].y - p[0].y)};
    if (copyKept(r, dst, SDL_FLIP_NONE, c)) return;
  }
  if (upright) {
    // Far past the frame, SDL's software renderer would scale the whole picture first.
    TexRegion cut = r;
    SDL_FRect dst{float(p[0].x), float(p[0].y), float(p[1].x - p[0].x), float(p[3].y - p[0].y)};
    if (!clipToFrame(cut, dst, false, false)) return;
    const Point q[4] = {{dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x + dst.w, dst.y + dst.h}, {dst.x, dst.y + dst.h}};
    addQuad(q, cut, c);
    return;
  }
  addQuad(p, r, c);
}

void GeometryBatch::addQuad(const Point p[4], const TexRegion& r, SDL_Color c) {
  float u0 = static_cast<float>(r.x / r.tex_w), v0 = static_cast<float>(r.y / r.tex_h);
  float u1 = static_cast<float>((r.x + r.w) / r.tex_w), v1 = static_cast<float>((r.y + r.h) / r.tex_h);
  int a = vertex(p[0], u0, v0, c), b = vertex(p[1], u1, v0, c), d = vertex(p[2], u1, v1, c), e = vertex(p[3], u0, v1, c);
  // Two triangles sharing the diagonal a-d: SDL's software renderer spots such pairs that form an
  // upright rectangle and copies them as a rectangle.
  indices_.insert(indices_.end(), {a, b, d, a, d, e});
}

void GeometryBatch::grid(const std::vector<Point>& pts, int rows, int cols, const TexRegion& r, SDL_Color c) {
  int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      double fu = cols > 1 ? double(j) / (cols - 1) : 0, fv = rows > 1 ? double(i) / (rows - 1) : 0;
      vertex(pts[i * cols + j], static_cast<float>((r.x + fu * r.w) / r.tex_w),
             static_cast<float>((r.y + fv * r.h) / r.tex_h), c);
    }
  for (int i = 0; i + 1 < rows; ++i)
    for (int j = 0; j + 1 < cols; ++j) {
      int a = base + i * cols + j, b = a + 1, e = a + cols, d = e + 1;
      indices_.insert(indices_.end(), {a, b, d, a, d, e});
    }
}

void GeometryBatch::quad(const Point p[4], SDL_Color c) {
  int a = vertex(p[0], 0, 0, c), b = vertex(p[1], 0, 0, c), d = vertex(p[2], 0, 0, c), e = vertex(p[3], 0, 0, c);
  indices_.insert(indices_.end(), {a, b, d, a, d, e});
}

void GeometryBatch::triangle(Point a, Point b, Point c, SDL_Color col) {
  int i = vertex(a, 0, 0, col), j = vertex(b, 0, 0, col), k = vertex(c, 0, 0, col);
  indices_.insert(indices_.end(), {i, j, k});
}

void GeometryBatch::copy(const TexRegion& region, const SDL_FRect& to, double clockwise_degrees, SDL_FPoint centre,
                         SDL_RendererFlip flip, SDL_Color c) {
  flush();
  if (!region.texture) return;
  if (clockwise_degrees == 0 && copies_ && copyKept(region, to, flip, c)) return;
  TexRegion r = region;
  SDL_FRect dst = to;
  // An upright copy far past the frame would be scaled whole into a picture of its own first.
  if (clockwise_degrees == 0 && !clipToFrame(r, dst, flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL)) return;
  SDL_Rect src{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
  SDL_SetTextureBlendMode(r.texture, mode_);
  SDL_SetTextureColorMod(r.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(r.texture, c.a);
  SDL_RenderCopyExF(renderer_, r.texture, &src, &dst, clockwise_degrees, &centre, flip);
  // Geometry carries its colour in the vertices; the texture's own must stay neutral.
  SDL_SetTextureColorMod(r.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(r.texture, 255);
  ++calls_;
}

bool GeometryBatch::copyKept(const TexRegion& r, const SDL_FRect& to, SDL_RendererFlip flip, SDL_Color c) {
  // Whole pixels, as the software renderer places a copy.
  const int x = int(to.x), y = int(to.y), w = int(to.w), h = int(to.h);
  if (w == int(r.w) && h == int(r.h) && flip == SDL_FLIP_NONE) return false;  // 1:1 already
  if (w <= 0 || h <= 0) return true;
  if (frame_w_ > 0 && frame_h_ > 0 && (x >= frame_w_ || y >= frame_h_ || x + w <= 0 || y + h <= 0)) return true;
  SDL_Texture* kept = copies_->find(r, w, h, flip, SDL_Color{c.r, c.g, c.b, 255});
  if (!kept) return false;
  flush();
  SDL_SetTextureBlendMode(kept, mode_);
  SDL_SetTextureAlphaMod(kept, c.a);
  const SDL_Rect src{0, 0, w, h}, dst{x, y, w, h};
  SDL_RenderCopy(renderer_, kept, &src, &dst);
  ++calls_;
  return true;
}

void GeometryBatch::flush() {
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  if (texture_)
    SDL_SetTextureBlendMode(texture_, mode_);
  else
    SDL_SetRenderDrawBlendMode(renderer_, mode_);
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  ++calls_;
  vertices_.clear();
  indices_.clear();
}

}  // namespace platform
