/*
 * Gives each sprite name a fixed index into a list of metadata. Entries come from define, or at
 * the first look-up from the describer; index adds a placeholder when neither knows the name, so
 * its callers get a usable index either way.
 */
#include "platform/sprites.h"

#include "platform/log.h"

namespace platform {

int SpriteRegistry::define(SpriteInfo info) {
  if (info.frames < 1) info.frames = 1;
  auto it = by_name_.find(info.name);
  if (it != by_name_.end()) {
    // Overwriting in place keeps the index, so numbers already handed out show the new metadata.
    sprites_[it->second] = std::move(info);
    return it->second;
  }
  int idx = static_cast<int>(sprites_.size());
  by_name_[info.name] = idx;
  sprites_.push_back(std::move(info));
  return idx;
}

std::optional<int> SpriteRegistry::find(std::string_view name) {
  auto it = by_name_.find(name);
  if (it != by_name_.end()) return it->second;
  if (describe_) {
    if (auto info = describe_(std::string(name))) {
      // The asked name replaces the describer's; if they differed, the next look-up would miss and
      // describe it again.
      info->name = name;
      return define(std::move(*info));
    }
  }
  return std::nullopt;
}

int SpriteRegistry::index(std::string_view name) {
  if (auto idx = find(name)) return *idx;
  debugLog("sprite not found: " + std::string(name) + " (drawn as a placeholder)");
  SpriteInfo info;
  info.name = name;
  info.width = info.height = 64;
  info.xorigin = info.yorigin = 32;
  info.bbox_right = info.bbox_bottom = 63;
  info.placeholder = true;
  return define(std::move(info));
}

const SpriteInfo* SpriteRegistry::info(int index) const {
  if (index < 0 || index >= size()) return nullptr;
  return &sprites_[index];
}

int SpriteRegistry::frameCount(int index) const {
  const SpriteInfo* i = info(index);
  return i ? i->frames : 0;
}

}  // namespace platform
