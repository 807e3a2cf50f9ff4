#pragma once
// Geometry of one frame in frame pixels, gathered while the texture and blend mode stay the same
// and handed to SDL_RenderGeometry in one call when either changes. Platform-internal.
#include <SDL.h>

#include <vector>

#include "platform/affine.h"

namespace platform {

// A rectangle of a texture, in texels, and the texture's size (for normalised coordinates).
struct TexRegion {
  SDL_Texture* texture = nullptr;
  double x = 0, y = 0, w = 0, h = 0;
  int tex_w = 1, tex_h = 1;
  bool opaque = false;  // every texel covered: drawn unblended (its padding repeats its edges)
};

class ScaledCopies;

class GeometryBatch {
 public:
  // Upright pictures reaching past a frame of that size (none: 0) are cut to the texels that can
  // show on it.
  explicit GeometryBatch(SDL_Renderer* renderer, int frame_w = 0, int frame_h = 0)
      : renderer_(renderer), frame_w_(frame_w), frame_h_(frame_h) {}

  // The size of the picture drawn into now (a room layer of its own, or the frame).
  void setFrame(int frame_w, int frame_h) {
    flush();
    frame_w_ = frame_w, frame_h_ = frame_h;
  }
  // The software renderer: upright pictures drawn scaled or mirrored take copies made at their
  // size from `copies` once they are kept there, and are drawn 1:1.
  void setScaledCopies(ScaledCopies* copies) { copies_ = copies; }
  // Flushes what was gathered when the texture or the blend mode changes.
  void use(SDL_Texture* texture, SDL_BlendMode mode);
  // Corners in order top-left, top-right, bottom-right, bottom-left (of the region).
  void quad(const Point p[4], const TexRegion& region, SDL_Color colour);
  // A region mapped onto a grid of points (rows x cols vertices, row-major): for bent quads.
  void grid(const std::vector<Point>& points, int rows, int cols, const TexRegion& region, SDL_Color colour);
  // Untextured.
  void quad(const Point p[4], SDL_Color colour);
  void triangle(Point a, Point b, Point c, SDL_Color colour);
  // One copy of a region outside the batch (after flushing it): the software renderer copies an
  // upright, scaled or turned rectangle much faster than it fills two textured triangles.
  void copy(const TexRegion& region, const SDL_FRect& dst, double clockwise_degrees, SDL_FPoint centre,
            SDL_RendererFlip flip, SDL_Color colour);
  void flush();

  long calls() const { return calls_; }
  void resetCalls() { calls_ = 0; }

 private:
  int vertex(Point p, float u, float v, SDL_Color c);
  void addQuad(const Point p[4], const TexRegion& region, SDL_Color colour);
  // Cuts an upright copy down to the whole texels that fall on the frame; false when none does.
  bool clipToFrame(TexRegion& region, SDL_FRect& dst, bool flip_x, bool flip_y) const;
  // Draws an upright copy from a kept copy at its size; false when there is none (yet).
  bool copyKept(const TexRegion& region, const SDL_FRect& dst, SDL_RendererFlip flip, SDL_Color colour);

  SDL_Renderer* renderer_;
  ScaledCopies* copies_ = nullptr;
  int frame_w_ = 0, frame_h_ = 0;
  SDL_Texture* texture_ = nullptr;
  SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  long calls_ = 0;
};

}  // namespace platform
