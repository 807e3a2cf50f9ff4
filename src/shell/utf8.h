#pragma once
// Strings are UTF-8; the sprite fonts and text widths count characters, not bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace shell {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code points of `text`; each malformed sequence reads as one U+FFFD, so bad bytes take one
// slot and never run past the end.
std::u32string utf8CodePoints(std::string_view text);
// The length in characters, as the callers of the sprite fonts measure a text.
std::size_t utf8Length(std::string_view text);
// The first `characters` characters of `text`, counted as utf8Length counts them.
std::string utf8Prefix(std::string_view text, std::size_t characters);

}  // namespace shell
