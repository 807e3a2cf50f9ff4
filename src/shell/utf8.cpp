/*
 * Decodes UTF-8 one character at a time; counting, converting and cutting all step through
 * utf8DecodeAt, so they agree on where each character ends.
 */
#include "shell/utf8.h"

namespace shell {

Utf8Char utf8DecodeAt(std::string_view text, std::size_t i) {
  // Where char is signed, a byte such as 0xC3 would be negative without the cast and pass the
  // ASCII test.
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) return {lead, 1};
  std::size_t len = 0;
  char32_t cp = 0, smallest = 0;
  if ((lead & 0xE0) == 0xC0) len = 2, cp = lead & 0x1F, smallest = 0x80;
  else if ((lead & 0xF0) == 0xE0) len = 3, cp = lead & 0x0F, smallest = 0x800;
  else if ((lead & 0xF8) == 0xF0) len = 4, cp = lead & 0x07, smallest = 0x10000;
  if (len == 0) return {kReplacementCharacter, 1};  // a stray continuation byte or an invalid lead byte
  std::size_t n = 1;
  while (n < len && i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) {
    cp = (cp << 6) | (static_cast<unsigned char>(text[i + n]) & 0x3F);
    ++n;
  }
  // The bytes C0 80 give 0, below the two-byte minimum 0x80, so this overlong form becomes one
  // replacement of two bytes.
  const bool valid = n == len && cp >= smallest && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
  return {valid ? cp : kReplacementCharacter, n};  // a cut-short sequence resumes at the byte that broke it
}

std::u32string utf8CodePoints(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  forEachCodePoint(text, [&](char32_t c) { out += c; });
  return out;
}

std::size_t utf8Length(std::string_view text) {
  std::size_t n = 0;
  forEachCodePoint(text, [&](char32_t) { ++n; });
  return n;
}

std::string utf8Prefix(std::string_view text, std::size_t characters) {
  std::size_t i = 0;
  // Whole steps keep the cut from splitting a sequence; a count past the end yields the full text.
  for (std::size_t n = 0; n < characters && i < text.size(); ++n) i += utf8DecodeAt(text, i).bytes;
  return std::string(text.substr(0, i));
}

}  // namespace shell
