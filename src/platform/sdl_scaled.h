#pragma once
// Scaled, mirrored or tinted copies of texture regions, made once and drawn 1:1 afterwards. SDL's
// software renderer blends a scaled copy through a slow generic blitter every frame, yet a layer,
// a sky or a HUD piece is drawn at the same size frame after frame: a copy at that size joins on
// its second frame and is kept while it is used. Platform-internal.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/sdl_batch.h"

namespace platform {

class ScaledCopies {
 public:
  ScaledCopies(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {
    copies_.reserve(kReserved);
  }
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // The region as a w x h texture, mirrored by `flip` and its colour multiplied by `tint`; nullptr
  // when this is its first frame, when it is larger than copies may be, or when none can be made.
  SDL_Texture* find(const TexRegion& region, int w, int h, SDL_RendererFlip flip, SDL_Color tint);
  // Counts frames and lets go of copies unused for a while.
  void endFrame();
  int size() const { return static_cast<int>(copies_.size()); }
  long made() const { return made_; }

 private:
  struct Key {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0, w = 0, h = 0;  // the region's texels
    int to_w = 0, to_h = 0;          // the copy's size
    uint32_t tint_flip = 0;  // rgb of the tint and the flip bits
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Seen {
    Key key{};
    long frame = 0;
  };
  struct Copy {
    Key key{};
    SDL_Texture* texture = nullptr;
    long last_used = 0;
  };
  // Copies sit in a reserved array rather than a map, so that keeping a new one allocates nothing;
  // they are few, and a look-up through them is cheap beside the blit it spares.
  static constexpr size_t kReserved = 512;
  SDL_Texture* make(const TexRegion& region, int w, int h, SDL_RendererFlip flip, SDL_Color tint);
  void drop(long unused_since);

  SDL_Renderer* renderer_;
  Uint32 format_;
  std::vector<Copy> copies_;
  std::array<Seen, 256> seen_{};  // asked for lately, by the frame (a clash forgets one: no matter)
  long frame_ = 1;
  long pixels_ = 0;
  long made_ = 0;
  bool broken_ = false;
};

}  // namespace platform
