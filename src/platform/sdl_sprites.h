#pragma once
// Sprite pixels as textures: each sprite's frames from the art library are uploaded on first use
// into one texture (a grid of frames; more pages only when a texture would pass the size limit)
// and kept for the run. A sprite without art gets a labelled placeholder. Platform-internal.
#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "platform/sdl_batch.h"

namespace platform {

class Engine;

class SpriteTextures {
 public:
  SpriteTextures(SDL_Renderer* renderer, Engine& engine, Uint32 format, int max_width, int max_height);
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // The frame's region; its texture is null only when even a placeholder could not be made.
  const TexRegion& frame(int sprite, int frame);
  int uploads() const { return uploads_; }

 private:
  struct Entry {
    std::vector<SDL_Texture*> pages;
    std::vector<TexRegion> frames;
  };
  Entry build(int sprite);
  Entry placeholder(int sprite, const char* why);
  SDL_Texture* upload(SDL_Surface* rgba);

  SDL_Renderer* renderer_;
  Engine& engine_;
  Uint32 format_;
  int max_w_, max_h_;
  std::unordered_map<int, Entry> cache_;
  TexRegion none_;
  int uploads_ = 0;
};

}  // namespace platform
