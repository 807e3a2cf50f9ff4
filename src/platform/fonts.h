#pragma once
// TTF fonts by name (font_map_detail and the others the screens draw with), their metrics and
// line layout. Works without a window. Metrics come from the font files (DejaVu); when a file is
// missing, one line is logged and widths are estimated from the size.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;  // SDL_ttf's font, opaque here

namespace platform {

struct FontInfo {
  std::string name;
  int size = 24;  // point size at 72 dpi, about the pixel height of a capital plus accents
  bool bold = false;
  std::string file;  // empty: DejaVu Sans (bold or regular)
};

struct TextSize {
  double width = 0, height = 0;
};

// One glyph's metrics in pixels, from the pen position on the line's top edge.
struct GlyphMetrics {
  int advance = 0;
  int left = 0;  // where the glyph's picture starts, relative to the pen (negative: it overhangs left)
};

// UTF-8 to code points; a malformed byte becomes U+FFFD and decoding goes on.
std::u32string codePoints(const std::string& utf8);

class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  int define(FontInfo info);
  // Index of a font by name; an unknown name gets the default font and one log line.
  int index(const std::string& name);
  const FontInfo* info(int font) const;
  int count() const { return static_cast<int>(fonts_.size()); }

  // Lines of `text` as drawn: split at '\n', wrapped at `wrap_width` pixels when it is > 0.
  std::vector<std::string> layout(int font, const std::string& text, double wrap_width);
  double lineHeight(int font, double separation);
  double width(int font, const std::string& line);
  TextSize measure(int font, const std::string& text, double separation, double wrap_width);

  // For the renderer: the open font (nullptr when its file could not be opened), its glyphs'
  // metrics, and a number that changes whenever the font is redefined (so glyph caches renew).
  _TTF_Font* ttf(int font);
  const GlyphMetrics& glyph(int font, char32_t code);
  int fontHeight(int font);
  uint32_t serial(int font) const;

 private:
  struct Entry {
    FontInfo info;
    uint32_t serial = 0;
    bool tried = false;
    _TTF_Font* ttf = nullptr;
    std::unordered_map<char32_t, GlyphMetrics> glyphs;
  };
  Entry& entry(int font);
  void close(Entry& e);

  std::vector<Entry> fonts_;
  std::unordered_map<std::string, int> by_name_;
  std::vector<std::string> missing_files_;  // logged once each
  uint32_t next_serial_ = 1;
  bool ttf_started_ = false;
};

}  // namespace platform
