#include "platform/excerpt.h"

#include <cstdio>
#include <vector>

namespace platform {
namespace {

// The length of the UTF-8 character at `i`, or 0 when the bytes there are not one.
size_t utf8Length(std::string_view s, size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  const size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

// One character as the reason shows it.
std::string shown(std::string_view s, size_t i, size_t n) {
  if (n == 0) return "?";
  const auto c = static_cast<unsigned char>(s[i]);
  if (n > 1 || (c >= 0x20 && c != 0x7F)) return std::string(s.substr(i, n));
  if (c == '\n') return "\\n";
  if (c == '\t') return "\\t";
  if (c == '\r') return "\\r";
  char hex[5];
  std::snprintf(hex, sizeof hex, "\\x%02X", c);
  return hex;
}

}  // namespace

std::string excerpt(std::string_view text, size_t max_chars) {
  constexpr std::string_view kCut = "...";
  std::string out;
  std::vector<size_t> starts;  // where each shown character begins in `out`
  size_t i = 0;
  while (i < text.size() && starts.size() < max_chars) {
    const size_t n = utf8Length(text, i);
    starts.push_back(out.size());
    out += shown(text, i, n);
    i += n == 0 ? 1 : n;
  }
  if (i < text.size()) {
    // Room for the cut mark within the same count.
    const size_t keep = starts.size() > kCut.size() ? starts.size() - kCut.size() : 0;
    out.resize(keep < starts.size() ? starts[keep] : out.size());
    out += kCut;
  }
  return out;
}

}  // namespace platform
