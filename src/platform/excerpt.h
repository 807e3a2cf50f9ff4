#pragma once
// Bad input quoted in a one-line reason: a few dozen characters of it, and always one line, so a
// value of ten megabytes or a name with a line break in it cannot flood or split the message.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr size_t kExcerptChars = 80;

// `text` as a reason quotes it: control characters as escapes (\n, \t, \r, \xNN), bytes that are
// not UTF-8 as '?', and past `max_chars` characters cut, ending in "...".
std::string excerpt(std::string_view text, size_t max_chars = kExcerptChars);

}  // namespace platform
