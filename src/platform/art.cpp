/*
 * Resolves sprites by name, with art added in memory first, then pixels already made, then the
 * sources in order.
 */
#include "platform/art.h"

namespace platform {

void ArtLibrary::addSource(std::unique_ptr<ArtSource> source) { sources_.push_back(std::move(source)); }

void ArtLibrary::add(SpriteArt art) {
  std::string name = art.info.name;
  // Pointers that art returned to the cached copy of this name become invalid here.
  cache_.erase(name);
  added_[name] = std::move(art);
}

std::optional<SpriteInfo> ArtLibrary::describe(const std::string& name) {
  if (auto it = added_.find(name); it != added_.end()) return it->second.info;
  for (auto& s : sources_)
    if (auto info = s->describe(name)) return info;
  return std::nullopt;
}

const SpriteArt* ArtLibrary::art(const std::string& name) {
  if (auto it = added_.find(name); it != added_.end()) return &it->second;
  if (auto it = cache_.find(name); it != cache_.end()) return &it->second;
  for (auto& s : sources_) {
    if (!s->describe(name)) continue;
    // A source that knows the name but fails to make it is passed over for the next, and the
    // failure is not remembered.
    if (auto made = s->make(name)) return &(cache_[name] = std::move(*made));
  }
  return nullptr;
}

int prepareArt(ArtLibrary& library, const std::vector<std::string>& names) {
  int made = 0;
  for (const std::string& n : names)
    if (library.art(n)) ++made;
  return made;
}

}  // namespace platform
