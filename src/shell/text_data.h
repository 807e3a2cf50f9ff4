#pragma once
// The three text tables as literals, one entry a key in key order (keys 0 to 128, 134, 135).
#include <cstddef>
#include <span>

namespace shell {

struct TextEntry {
  int key;
  const char* text;
};

inline constexpr std::size_t kTextCount = 131;

std::span<const TextEntry> textsEsp();
std::span<const TextEntry> textsEng();
std::span<const TextEntry> textsPor();

}  // namespace shell
