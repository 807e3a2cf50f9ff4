#pragma once
// Strings are UTF-8; the sprite fonts and text widths count characters, not bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace shell {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character starting at byte `at` of `text` (at < text.size()) and the bytes it takes; a
// malformed sequence reads as one U+FFFD, so bad bytes take one slot and never run past the end.
struct Utf8Char {
  char32_t code;
  std::size_t bytes;
};
Utf8Char utf8DecodeAt(std::string_view text, std::size_t at);

// Calls f(code) on each character in turn, without a buffer: what a per-frame drawer walks.
template <class F>
void forEachCodePoint(std::string_view text, F&& f) {
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Char c = utf8DecodeAt(text, i);
    f(c.code);
    i += c.bytes;
  }
}

// The code points of `text`, decoded as utf8DecodeAt reads them.
std::u32string utf8CodePoints(std::string_view text);
// The length in characters, as the callers of the sprite fonts measure a text.
std::size_t utf8Length(std::string_view text);
// The first `characters` characters of `text`, counted as utf8Length counts them.
std::string utf8Prefix(std::string_view text, std::size_t characters);

}  // namespace shell
