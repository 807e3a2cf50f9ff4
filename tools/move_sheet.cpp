// Contact prints of moves, for looking at: each move played by the sweep with its slot's starter
// against a standing opponent, one cell a moment fired: both fighters as they stood, the moment,
// its step, their states and the opponent's hit points, and the moment's statements. A miss
// sheet follows the hit one. Also writes sweep.json with the sweep's report of every move shown.
//   build/move_sheet OUT_DIR [number ...]   (no numbers: every move in the data)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "content/art_gen.h"
#include "content/art_generator.h"
#include "game/fighter_art.h"
#include "moves/move_loader.h"
#include "moves/move_sweep.h"
#include "platform/fonts.h"
#include "platform/png_file.h"
#include "roster/roster.h"

using namespace platform;
using namespace content;

namespace {

constexpr int kCellW = 360, kCellH = 300, kCols = 6;

struct Clip {
  int left, top, right, bottom;
};

void put(Image& dst, const Image& src, int x, int y, bool mirror, const Clip& clip) {
  for (int sy = 0; sy < src.height; ++sy)
    for (int sx = 0; sx < src.width; ++sx) {
      const int dx = x + sx, dy = y + sy;
      if (dx < clip.left || dx >= clip.right || dy < clip.top || dy >= clip.bottom) continue;
      const uint8_t* p = &src.rgba[(static_cast<size_t>(sy) * src.width + (mirror ? src.width - 1 - sx : sx)) * 4];
      if (p[3]) paint::blend(dst, dx, dy, {p[0], p[1], p[2], p[3]}, 1);
    }
}

// A frame scaled by (sx, sy) and turned by `angle` degrees (counter-clockwise on screen) around
// its origin (ox, oy), placed at (x, y); a negative scale mirrors.
void putScaled(Image& dst, const Image& src, int x, int y, int ox, int oy, double sx, double sy, double angle,
               double alpha, const Clip& clip) {
  if (sx == 0 || sy == 0) return;
  const double a = angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (double u : {-ox * sx, (src.width - ox) * sx})
    for (double v : {-oy * sy, (src.height - oy) * sy}) {
      const double px = u * c + v * s, py = -u * s + v * c;
      left = std::min(left, px), right = std::max(right, px), top = std::min(top, py), bottom = std::max(bottom, py);
    }
  const int x0 = std::max<int>(clip.left, static_cast<int>(std::floor(x + left)));
  const int x1 = std::min<int>(clip.right, static_cast<int>(std::ceil(x + right)));
  const int y0 = std::max<int>(clip.top, static_cast<int>(std::floor(y + top)));
  const int y1 = std::min<int>(clip.bottom, static_cast<int>(std::ceil(y + bottom)));
  for (int dy = y0; dy < y1; ++dy)
    for (int dx = x0; dx < x1; ++dx) {
      const double px = dx + 0.5 - x, py = dy + 0.5 - y;
      const double u = px * c - py * s, v = px * s + py * c;
      const int sxp = static_cast<int>(std::floor(ox + u / sx)), syp = static_cast<int>(std::floor(oy + v / sy));
      if (sxp < 0 || syp < 0 || sxp >= src.width || syp >= src.height) continue;
      const uint8_t* p = &src.rgba[(static_cast<size_t>(syp) * src.width + sxp) * 4];
      if (p[3]) paint::blend(dst, dx, dy, {p[0], p[1], p[2], static_cast<uint8_t>(p[3] * std::clamp(alpha, 0.0, 1.0))}, 1);
    }
}

struct Printer {
  GeneratedArt gen;
  GlyphSource glyphs;
  std::vector<roster::CharacterRecord> records = roster::buildCharacterTable();
  std::map<std::string, std::vector<Image>> cache;
  std::map<std::string, ArtSpec> specs;
  Printer() { game::registerFighterArt(gen, records); }

  const std::vector<Image>* frames(const std::string& name) {
    if (auto it = cache.find(name); it != cache.end()) return &it->second;
    auto s = gen.spec(name);
    if (!s) return nullptr;
    specs[name] = *s;
    return &(cache[name] = gen.draw(*s));
  }
  void label(Image& img, const std::string& text, int x, int y, int w, int h, paint::Rgba colour = {255, 255, 255, 255}) {
    paintLabel(img, glyphs, text, x, y, x + w, y + h, colour, colour, {0, 0, 0, 255}, 1, GlyphSource::Face::Sans);
  }
  // What else the move put on show, at its room point, with its object's name beside it.
  void prop(Image& img, const moves::PropShot& p, int cx, int cy, double ox, double oy, double k, const Clip& clip) {
    const int px = cx + static_cast<int>((p.x - ox) * k), py = cy + static_cast<int>((p.y - oy) * k);
    if (const auto* fr = frames(p.sprite); fr && !fr->empty()) {
      const Image& frame = (*fr)[static_cast<size_t>(p.frame) % fr->size()];
      const ArtSpec& spec = specs[p.sprite];
      putScaled(img, frame, px, py, spec.xorigin, spec.yorigin, p.xscale, p.yscale, p.angle,
                std::max(p.alpha, 0.35), clip);
    }
    if (px >= clip.left && px < clip.right && py >= clip.top && py < clip.bottom) {
      paint::fillRect(img, px - 2, py - 2, px + 3, py + 3, {255, 80, 200, 255});
      label(img, p.object, std::min(px + 4, clip.right - 120), std::min(py + 2, clip.bottom - 16), 116, 14,
            {255, 170, 230, 255});
    }
  }
  // A backdrop stretched over the view fills the cell behind the fighters.
  void backdrop(Image& img, const moves::PropShot& p, const Clip& clip) {
    const auto* fr = frames(p.sprite);
    if (!fr || fr->empty()) return;
    const Image& frame = (*fr)[static_cast<size_t>(p.frame) % fr->size()];
    const double w = clip.right - clip.left, h = clip.bottom - clip.top;
    putScaled(img, frame, clip.left, clip.top, 0, 0, w / frame.width, h / frame.height, 0, std::max(p.alpha, 0.35), clip);
    label(img, p.object + " (over the view)", clip.left + 4, clip.bottom - 18, 240, 14, {255, 170, 230, 255});
  }
  // Which of the two is which: a tag over its head.
  void tag(Image& img, const moves::FighterShot& f, const char* text, paint::Rgba colour, int cx, int cy, double ox,
           double oy, double k, const Clip& clip) {
    if (!f.visible) return;
    const int px = cx + static_cast<int>((f.x - ox) * k), py = cy + static_cast<int>((f.y - oy) * k) - 70;
    if (px < clip.left || px >= clip.right || py < clip.top || py >= clip.bottom) return;
    label(img, text, px - 30, py, 60, 14, colour);
  }
  // A fighter at its room point relative to the cell's centre point, distances scaled by k.
  void fighter(Image& img, const moves::FighterShot& f, int cx, int cy, double ox, double oy, double k,
               const Clip& clip) {
    if (!f.visible || f.sprite.empty()) return;
    const auto* fr = frames(f.sprite);
    if (!fr || fr->empty()) return;
    const Image& frame = (*fr)[static_cast<size_t>(f.frame) % fr->size()];
    const ArtSpec& spec = specs[f.sprite];
    const bool mirror = f.xscale < 0;
    const int xo = mirror ? frame.width - spec.xorigin : spec.xorigin;
    put(img, frame, cx + static_cast<int>((f.x - ox) * k) - xo, cy + static_cast<int>((f.y - oy) * k) - spec.yorigin,
        mirror, clip);
  }
};

bool failed = false;

void sheet(Printer& p, const moves::MoveDef* def, const moves::SweepResult& r, const std::string& path,
           const char* note) {
  const int cells = std::max<int>(1, static_cast<int>(r.shots.size()));
  const int rows = (cells + kCols - 1) / kCols;
  Image img(kCols * kCellW, 50 + rows * kCellH);
  paint::verticalGradient(img, 0, 0, img.width, img.height, {60, 90, 140, 255}, {140, 170, 200, 255});
  char head[256];
  std::snprintf(head, sizeof head, "%d %s  (%s, fighter %d, %s%s)  damage %.0f  moments %d of %d  end %s / %s%s",
                r.number, def ? def->name.c_str() : "(no data)", moves::moveSlotName(r.slot), r.fighter,
                moves::sweepVariantName(r.variant), note, r.damage, r.moments_fired, r.moment_count, r.caster_state.c_str(),
                r.enemy_state.c_str(), r.ended ? "" : "  NOT ENDED");
  p.label(img, head, 8, 8, img.width - 16, 34);
  for (size_t i = 0; i < r.shots.size(); ++i) {
    const moves::MomentShot& s = r.shots[i];
    const int x0 = static_cast<int>(i % kCols) * kCellW, y0 = 50 + static_cast<int>(i / kCols) * kCellH;
    paint::fillRect(img, x0 + 2, y0 + 2, x0 + kCellW - 2, y0 + kCellH - 2, {30, 40, 60, 90});
    const double ox = (s.caster.x + s.enemy.x) / 2, oy = (s.caster.y + s.enemy.y) / 2;
    // Far apart, the two come closer on the print (their sprites keep their size).
    const double dx = std::abs(s.caster.x - s.enemy.x), dy = std::abs(s.caster.y - s.enemy.y);
    const double k = std::min({1.0, dx > 0 ? 240 / dx : 1.0, dy > 0 ? 110 / dy : 1.0});
    const Clip clip{x0 + 2, y0 + 2, x0 + kCellW - 2, y0 + kCellH - 2};
    for (const moves::PropShot& pr : s.props)
      if (pr.over_view) p.backdrop(img, pr, clip);
    p.fighter(img, s.enemy, x0 + kCellW / 2, y0 + 150, ox, oy, k, clip);
    p.fighter(img, s.caster, x0 + kCellW / 2, y0 + 150, ox, oy, k, clip);
    for (const moves::PropShot& pr : s.props)
      if (!pr.over_view) p.prop(img, pr, x0 + kCellW / 2, y0 + 150, ox, oy, k, clip);
    p.tag(img, s.caster, "caster", {255, 230, 120, 255}, x0 + kCellW / 2, y0 + 150, ox, oy, k, clip);
    p.tag(img, s.enemy, "opponent", {150, 230, 255, 255}, x0 + kCellW / 2, y0 + 150, ox, oy, k, clip);
    const int step = def && s.moment < static_cast<int>(def->moments.size()) ? def->moments[s.moment].step : -1;
    char line[160];
    std::snprintf(line, sizeof line, "m%d @%d  frame %d  hp %.0f", s.moment, step, s.frame, s.enemy.hp);
    p.label(img, line, x0 + 6, y0 + 6, kCellW - 12, 22);
    p.label(img, s.caster.state + " / " + s.enemy.state, x0 + 6, y0 + 30, kCellW - 12, 20, {255, 230, 150, 255});
    if (def && s.moment < static_cast<int>(def->moments.size())) {
      // Up to five lines; a longer moment says how many it left out.
      const std::vector<moves::Statement>& sts = def->moments[s.moment].statements;
      int y = y0 + 204;
      for (size_t k = 0; k < sts.size(); ++k) {
        const bool last_line = y + 2 * 18 > y0 + kCellH - 2;
        if (last_line && k + 1 < sts.size()) {
          char more[64];
          std::snprintf(more, sizeof more, "... %zu more", sts.size() - k);
          p.label(img, more, x0 + 6, y, kCellW - 12, 16, {210, 230, 255, 255});
          break;
        }
        p.label(img, sts[k].text.substr(0, 52), x0 + 6, y, kCellW - 12, 16, {210, 230, 255, 255});
        y += 18;
      }
    }
  }
  if (!writePng(path, img)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    failed = true;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: move_sheet OUT_DIR [number ...]\n");
    return 2;
  }
  const std::string dir = argv[1];
  const moves::MoveSet& set = moves::builtInMoves();
  for (const moves::LoadError& e : set.errors) std::fprintf(stderr, "move data: %s\n", e.message().c_str());
  std::map<int, const moves::MoveDef*> defs;
  for (const moves::MoveDef& m : set.moves) defs[m.number] = &m;
  std::vector<int> numbers;
  for (int i = 2; i < argc; ++i) numbers.push_back(std::atoi(argv[i]));
  if (numbers.empty())
    for (const auto& [n, def] : defs) numbers.push_back(n);

  moves::MoveSweep sweep;
  // The report lists what a move left behind, not what ends by itself soon after, as the
  // catalogue sweeps do.
  moves::SweepOptions options;
  options.linger = 300;
  Printer printer;
  std::vector<moves::SweepResult> all;
  for (int n : numbers) {
    auto it = defs.find(n);
    const moves::MoveDef* def = it == defs.end() ? nullptr : it->second;
    for (moves::SweepVariant v : {moves::SweepVariant::Connect, moves::SweepVariant::Miss}) {
      moves::SweepResult r = sweep.run(n, v, options);
      const char* note = "";
      // A trigger punch only lands on an opponent within arm's reach: print it from close by.
      if (v == moves::SweepVariant::Connect && r.damage == 0 && r.moments_fired < r.moment_count) {
        moves::SweepOptions close = options;
        close.distance = 60;
        moves::SweepResult near = sweep.run(n, v, close);
        if (near.moments_fired > r.moments_fired) {
          r = std::move(near);
          note = " at 60 px";
        }
      }
      char path[512];
      std::snprintf(path, sizeof path, "%s/move_%03d_%s.png", dir.c_str(), n, moves::sweepVariantName(v));
      sheet(printer, def, r, path, note);
      all.push_back(std::move(r));
    }
    all.push_back(sweep.run(n, moves::SweepVariant::LowHp, options));
  }
  std::ofstream(dir + "/sweep.json") << moves::sweepResultJson(all) << "\n";
  return failed ? 1 : 0;
}
