/*
 * Keeps a table of named fonts, opens each face the first time its metrics are needed, and
 * measures and wraps text from cached glyph advances. Entries are replaced in place and not
 * removed, so an index stays good for the object's lifetime, and entry 0, made by the constructor,
 * stands in for an index out of range. Measuring runs from layout through width and glyph to ttf,
 * the one place that starts SDL_ttf and opens files. Without an open face the same path yields
 * estimates from the point size.
 */
#include "platform/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace platform {
namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

std::u32string codePoints(const std::string& s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0, n = s.size();
  while (i < n) {
    unsigned char c = s[i];
    // The lead byte gives the number of continuation bytes, -1 for one that cannot start a
    // sequence. C3 A9 has extra 1: 3 shifted by 6 is 192, plus 0x29 gives 233, U+00E9.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= n) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = s[i + k];
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so a good character after it survives: C3 41 gives U+FFFD,
      // then 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

Fonts::Fonts() {
  define({"fnt_default", 24, false, ""});
  // The debug overlay and the labels of placeholder sprites.
  define({"fnt_debug", 14, true, ""});
}

// Faces must be closed before TTF_Quit shuts the library down.
Fonts::~Fonts() {
  for (auto& e : fonts_) close(e);
  if (ttf_started_) TTF_Quit();
}

// Clearing `tried` and the glyphs makes the next use open the new file and measure afresh.
void Fonts::close(Entry& e) {
  if (e.ttf) TTF_CloseFont(e.ttf);
  e.ttf = nullptr;
  e.tried = false;
  e.glyphs.clear();
}

// A known name keeps its index but gets a new serial and loses its open face.
int Fonts::define(FontInfo info) {
  auto it = by_name_.find(info.name);
  if (it != by_name_.end()) {
    Entry& e = fonts_[it->second];
    close(e);
    e.info = std::move(info);
    e.serial = next_serial_++;
    return it->second;
  }
  int idx = static_cast<int>(fonts_.size());
  // The name is read here because the move below empties `info`.
  by_name_[info.name] = idx;
  Entry e;
  e.info = std::move(info);
  e.serial = next_serial_++;
  fonts_.push_back(std::move(e));
  return idx;
}

// An unknown name is registered as a copy of entry 0, so it is logged once, and a later define of
// that name fills the same index.
int Fonts::index(const std::string& name) {
  auto it = by_name_.find(name);
  if (it != by_name_.end()) return it->second;
  debugLog("font not found: " + name + " (using the default font)");
  FontInfo copy = fonts_[0].info;
  copy.name = name;
  return define(copy);
}

// The reference goes stale when define grows the vector.
Fonts::Entry& Fonts::entry(int font) {
  if (font < 0 || font >= static_cast<int>(fonts_.size())) return fonts_[0];
  return fonts_[font];
}

const FontInfo* Fonts::info(int font) const {
  if (font < 0 || font >= static_cast<int>(fonts_.size())) return &fonts_[0].info;
  return &fonts_[font].info;
}

uint32_t Fonts::serial(int font) const {
  if (font < 0 || font >= static_cast<int>(fonts_.size())) return fonts_[0].serial;
  return fonts_[font].serial;
}

_TTF_Font* Fonts::ttf(int font) {
  Entry& e = entry(font);
  if (e.tried) return e.ttf;
  // Set before the attempt, so a failure is remembered until the font is redefined.
  e.tried = true;
  if (!ttf_started_) {
    if (TTF_Init() != 0) {
      debugLog(std::string("fonts: SDL_ttf did not start (") + TTF_GetError() + "); text sizes are estimated");
      return nullptr;
    }
    ttf_started_ = true;
  }
  std::string file = !e.info.file.empty() ? e.info.file : e.info.bold ? kBoldFile : kRegularFile;
  e.ttf = TTF_OpenFont(file.c_str(), std::max(1, e.info.size));
  if (!e.ttf) {
    // Fonts of several sizes can share one file; it is reported once.
    if (std::find(missing_files_.begin(), missing_files_.end(), file) == missing_files_.end()) {
      missing_files_.push_back(file);
      debugLog("font file missing: " + file + " (text sizes are estimated; install fonts-dejavu-core)");
    }
    return nullptr;
  }
  TTF_SetFontHinting(e.ttf, TTF_HINTING_NORMAL);
  return e.ttf;
}

const GlyphMetrics& Fonts::glyph(int font, char32_t code) {
  Entry& e = entry(font);
  auto it = e.glyphs.find(code);
  if (it != e.glyphs.end()) return it->second;
  GlyphMetrics g;
  TTF_Font* f = ttf(font);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (f && TTF_GlyphMetrics32(f, code, &minx, &maxx, &miny, &maxy, &advance) == 0) {
    g.advance = advance;
    // Only an overhang counts: minx 2 gives 0, minx -1 gives -1.
    g.left = std::min(0, minx);
  } else {
    // Size 24 gives 13.2, rounded to 13.
    g.advance = static_cast<int>(std::lround(e.info.size * 0.55));
  }
  return e.glyphs[code] = g;
}

int Fonts::fontHeight(int font) {
  if (TTF_Font* f = ttf(font)) return TTF_FontHeight(f);
  return static_cast<int>(std::lround(entry(font).info.size * 1.2));
}

double Fonts::width(int font, const std::string& line) {
  double w = 0;
  for (char32_t c : codePoints(line)) w += glyph(font, c).advance;
  return w;
}

double Fonts::lineHeight(int font, double separation) {
  if (separation > 0) return separation;
  if (TTF_Font* f = ttf(font)) return TTF_FontLineSkip(f);
  return entry(font).info.size * 1.2;
}

// There is at least one line, even for empty text, and "a\n" gives "a" and "".
std::vector<std::string> Fonts::layout(int font, const std::string& text, double wrap_width) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (wrap_width <= 0) {
      lines.push_back(para);
    } else {
      // Break at spaces; a word longer than the width stands alone on its line.
      std::string current;
      size_t i = 0;
      // `i` may equal the size after a trailing space; substr then yields an empty last word.
      while (i <= para.size()) {
        size_t sp = para.find(' ', i);
        std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        std::string trial = current.empty() ? word : current + " " + word;
        // With words of 60 and 50, a space of 10 and a limit of 100, the trial is 120 wide, so the
        // second word starts a new line.
        if (!current.empty() && width(font, trial) > wrap_width) {
          lines.push_back(current);
          current = word;
        } else {
          current = trial;
        }
        if (sp == std::string::npos) break;
        i = sp + 1;
      }
      lines.push_back(current);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

TextSize Fonts::measure(int font, const std::string& text, double separation, double wrap_width) {
  auto lines = layout(font, text, wrap_width);
  TextSize size;
  for (const auto& l : lines) size.width = std::max(size.width, width(font, l));
  size.height = lines.size() * lineHeight(font, separation);
  return size;
}

}  // namespace platform
