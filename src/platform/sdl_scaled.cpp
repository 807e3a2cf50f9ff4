#include "platform/sdl_scaled.h"

#include <functional>

namespace platform {
namespace {

constexpr long kCopyPixels = 4L << 20;     // one copy at most (16 MB)
constexpr long kBudgetPixels = 12L << 20;  // all of them (48 MB)
constexpr long kCopyLife = 120;            // frames a copy is kept unused

}  // namespace

size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>()(k.texture);
  for (int v : {k.x, k.y, k.w, k.h, k.to_w, k.to_h, static_cast<int>(k.tint_flip)})
    h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

ScaledCopies::~ScaledCopies() {
  for (Copy& copy : copies_) SDL_DestroyTexture(copy.texture);
}

SDL_Texture* ScaledCopies::find(const TexRegion& r, int w, int h, SDL_RendererFlip flip, SDL_Color tint) {
  if (!r.texture || w <= 0 || h <= 0 || long(w) * h > kCopyPixels || broken_) return nullptr;
  const Key key{r.texture, int(r.x), int(r.y), int(r.w), int(r.h), w, h,
                uint32_t(tint.r) | uint32_t(tint.g) << 8 | uint32_t(tint.b) << 16 | uint32_t(flip) << 24};
  for (Copy& copy : copies_)
    if (copy.key == key) {
      copy.last_used = frame_;
      return copy.texture;
    }
  Seen& seen = seen_[KeyHash()(key) % seen_.size()];
  if (!(seen.key == key) || seen.frame < frame_ - 1) {
    seen = Seen{key, frame_};
    return nullptr;  // its first frame: a size met once (a zoom on its way) is not worth a copy
  }
  if (seen.frame == frame_) return nullptr;
  seen = Seen{};
  SDL_Texture* t = make(r, w, h, flip, tint);
  if (!t) return nullptr;
  copies_.push_back(Copy{key, t, frame_});
  pixels_ += long(w) * h;
  ++made_;
  return t;
}

SDL_Texture* ScaledCopies::make(const TexRegion& r, int w, int h, SDL_RendererFlip flip, SDL_Color tint) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) {
    broken_ = true;  // no target textures here: draw scaled as before
    return nullptr;
  }
  // Drawn by the renderer itself, unblended, so the copy holds the very texels a scaled draw takes.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_BlendMode draw_mode, source_mode;
  SDL_GetRenderDrawBlendMode(renderer_, &draw_mode);
  SDL_GetTextureBlendMode(r.texture, &source_mode);
  Uint8 cr, cg, cb, ca;
  SDL_GetTextureColorMod(r.texture, &cr, &cg, &cb);
  SDL_GetTextureAlphaMod(r.texture, &ca);

  SDL_SetRenderTarget(renderer_, t);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(r.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(r.texture, 255);
  const SDL_Rect src{int(r.x), int(r.y), int(r.w), int(r.h)};
  const SDL_Rect dst{0, 0, w, h};
  SDL_RenderCopyEx(renderer_, r.texture, &src, &dst, 0, nullptr, flip);

  SDL_SetTextureBlendMode(r.texture, source_mode);
  SDL_SetTextureColorMod(r.texture, cr, cg, cb);
  SDL_SetTextureAlphaMod(r.texture, ca);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_SetRenderDrawBlendMode(renderer_, draw_mode);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

void ScaledCopies::drop(long unused_since) {
  for (size_t i = 0; i < copies_.size();) {
    Copy& copy = copies_[i];
    if (copy.last_used < unused_since) {
      pixels_ -= long(copy.key.to_w) * copy.key.to_h;
      SDL_DestroyTexture(copy.texture);
      copy = copies_.back();
      copies_.pop_back();
    } else {
      ++i;
    }
  }
}

void ScaledCopies::endFrame() {
  if (pixels_ > kBudgetPixels)
    drop(frame_);  // over the budget: keep only this frame's copies
  else if (frame_ % 60 == 0)
    drop(frame_ - kCopyLife);
  ++frame_;
}

}  // namespace platform
