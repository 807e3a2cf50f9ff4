#pragma once
// Sprite metadata by name: frames, size, origin and bounding box. The pixels live with the
// renderer; game logic (animation, collisions) needs only this.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

struct SpriteInfo {
  std::string name;
  int frames = 1;
  int width = 1, height = 1;
  int xorigin = 0, yorigin = 0;
  int bbox_left = 0, bbox_top = 0, bbox_right = 0, bbox_bottom = 0;  // inclusive pixels
  bool placeholder = false;  // no file and no known kind: drawn as a labelled box
};

class SpriteRegistry {
 public:
  // Asked for the metadata of a name the registry has not seen (the art library).
  void setDescriber(std::function<std::optional<SpriteInfo>(const std::string&)> describe) {
    describe_ = std::move(describe);
  }
  // Registers or replaces a sprite's metadata; returns its index.
  int define(SpriteInfo info);
  // The index of a known sprite; nullopt for an unknown name (the asset "exists" test). A name
  // seen before is found without making a string of it.
  std::optional<int> find(std::string_view name);
  bool exists(std::string_view name) { return find(name).has_value(); }
  // The index of a sprite, defining a labelled placeholder (and logging one line) when unknown.
  int index(std::string_view name);
  const SpriteInfo* info(int index) const;
  int frameCount(int index) const;
  int size() const { return static_cast<int>(sprites_.size()); }

 private:
  std::function<std::optional<SpriteInfo>(const std::string&)> describe_;
  std::vector<SpriteInfo> sprites_;
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> by_name_;
};

}  // namespace platform
