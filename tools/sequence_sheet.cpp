// Contact prints of sequence assets, for looking at: one sheet a sequence, a cell every few
// frames, the asset's sprites as the element draws them (unmirrored, at scale 1) with a stand-in
// opponent where the target track holds it, the caster's carried spot (cyan), the camera's
// point (yellow) and the messages sent up to that frame.
//   build/sequence_sheet OUT_DIR [number ...]   (no numbers: every number a move plays)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/art_gen.h"
#include "content/art_generator.h"
#include "content/content.h"
#include "game/fighter_art.h"
#include "moves/move_loader.h"
#include "moves/move_sequence_uses.h"
#include "platform/art_paint.h"
#include "platform/fonts.h"
#include "platform/png_file.h"
#include "platform/sequence.h"
#include "roster/roster.h"

using namespace platform;
using namespace content;

namespace {

// With kMaxCells at 24 and six columns, a sheet grows to four rows at most, however long the
// sequence runs.
constexpr int kCellW = 300, kCellH = 260, kCols = 6, kMaxCells = 24;
constexpr double kZoom = 1.5;  // print pixels a room pixel
const char* kOpponent = "spr_brennalt_inicio_hurt";

// The key in force at a frame and the way to the next, as the element eases them.
bool keyAt(const std::vector<SequenceKey>& keys, double head, SequenceKey& out) {
  // A track counts as absent before its first key and after its last. The caller must then skip
  // it, because out is left as it was.
  if (keys.empty() || head < keys.front().frame || head > keys.back().frame) return false;
  // The search stops at the second-last key so that a next key remains to ease towards. With keys
  // at 0, 10 and 20 and head 20, i stays at 1 and t comes to 1, which gives the last key's
  // position.
  size_t i = 0;
  while (i + 2 < keys.size() && keys[i + 1].frame <= head) ++i;
  const SequenceKey& k = keys[i];
  const SequenceKey& n = i + 1 < keys.size() ? keys[i + 1] : k;
  // A lone key is its own neighbour, so this test also prevents a division by zero.
  const double t = n.frame > k.frame ? (head - k.frame) / (n.frame - k.frame) : 0;
  out = k;
  out.x = k.x + (n.x - k.x) * t, out.y = k.y + (n.y - k.y) * t;
  out.xscale = k.xscale + (n.xscale - k.xscale) * t, out.yscale = k.yscale + (n.yscale - k.yscale) * t;
  out.alpha = k.alpha + (n.alpha - k.alpha) * t;
  // The image is counted on from the key, not eased: at speed 0.25, ten frames after the key, it
  // has advanced by 2. It can pass the sprite's frame count, and draw wraps it.
  out.image = k.image + static_cast<int>(std::floor(k.image_speed * (head - k.frame)));
  return true;
}

struct Printer {
  GeneratedArt gen;
  GlyphSource glyphs;
  std::vector<roster::CharacterRecord> records = roster::buildCharacterTable();
  Printer() { game::registerFighterArt(gen, records); }

  // A sprite frame with its origin at (x, y), scaled (a negative x scale mirrors), faded.
  void draw(Image& img, const std::string& name, int image, double x, double y, double sx, double sy, double alpha,
            bool centred, int left, int top, int right, int bottom) {
    auto spec = gen.spec(name);
    if (!spec) return;
    const std::vector<Image> frames = gen.draw(*spec);
    if (frames.empty()) return;
    // A count past the end starts over: with 4 frames, image 9 shows frame 1.
    const Image& f = frames[((image % frames.size()) + frames.size()) % frames.size()];
    double ox = spec->xorigin, oy = spec->yorigin;
    if (centred) ox = f.width / 2.0, oy = f.height / 2.0;
    const double kx = sx * kZoom, ky = sy * kZoom;
    // A zero scale gives an empty size, so the loops below never reach their divisions by the
    // scale.
    const int w = static_cast<int>(std::abs(kx) * f.width), h = static_cast<int>(std::abs(ky) * f.height);
    // Walks the print's pixels and looks up the source pixel for each, so enlarging by kZoom
    // leaves no gaps.
    for (int dy = 0; dy < h; ++dy)
      for (int dx = 0; dx < w; ++dx) {
        const int u = std::clamp(static_cast<int>(dx / std::abs(kx)), 0, f.width - 1);
        const int v = std::clamp(static_cast<int>(dy / std::abs(ky)), 0, f.height - 1);
        const int su = kx < 0 ? f.width - 1 - u : u;
        const uint8_t* p = &f.rgba[(static_cast<size_t>(v) * f.width + su) * 4];
        if (!p[3]) continue;
        const int px = static_cast<int>(x - ox * std::abs(kx)) + dx, py = static_cast<int>(y - oy * ky) + dy;
        // Clipping to the cell stops a large or distant sprite from painting over its neighbours.
        if (px < left || px >= right || py < top || py >= bottom) continue;
        paint::blend(img, px, py, {p[0], p[1], p[2], p[3]}, alpha);
      }
  }
  void label(Image& img, const std::string& text, int x, int y, int w, int h, paint::Rgba colour) {
    paintLabel(img, glyphs, text, x, y, x + w, y + h, colour, colour, {0, 0, 0, 255}, 1, GlyphSource::Face::Sans);
  }
};

// Returns false both for a number without an asset and for a failed write; main reports the two
// alike.
bool sheet(Printer& p, int number, const std::string& path) {
  const SequenceAsset* a = sequenceAsset(number);
  if (!a) return false;
  // Rounds up so the cells fit in kMaxCells: 100 frames give a step of 5 and 20 cells, while 25
  // frames give a step of 2 and 13 cells.
  const int every = std::max(1, (a->length + kMaxCells - 1) / kMaxCells);
  const int cells = (a->length - 1) / every + 1;
  const int rows = (cells + kCols - 1) / kCols;
  Image img(kCols * kCellW, 50 + rows * kCellH);
  paint::verticalGradient(img, 0, 0, img.width, img.height, {60, 90, 140, 255}, {140, 170, 200, 255});
  char head[200];
  std::snprintf(head, sizeof head, "%d %s  %d frames, %zu sprite tracks", number, a->name.c_str(), a->length,
                a->tracks.size());
  p.label(img, head, 8, 8, img.width - 16, 34, {255, 255, 255, 255});
  for (int c = 0; c < cells; ++c) {
    const int frame = std::min(c * every, a->length - 1);
    const int x0 = (c % kCols) * kCellW, y0 = 50 + (c / kCols) * kCellH;
    const int left = x0 + 2, top = y0 + 2, right = x0 + kCellW - 2, bottom = y0 + kCellH - 2;
    paint::fillRect(img, left, top, right, bottom, {30, 40, 60, 90});
    // The sequence's own origin sits mid-cell, a little below half height, and keys are offsets
    // from it. Nothing is scaled to fit, so about 100 room pixels to either side are visible.
    const double cx = x0 + kCellW / 2.0, cy = y0 + kCellH * 0.6;
    paint::line(img, left, cy + 48 * kZoom, right, cy + 48 * kZoom, 1, {255, 255, 255, 60});
    auto room = [&](const SequenceKey& k, double& x, double& y) { x = cx + k.x * kZoom, y = cy + k.y * kZoom; };
    SequenceKey k;
    // The opponent goes down first, so the sprite tracks paint over it.
    for (const auto& t : a->instances)
      if (t.object == "SequenceTarget" && keyAt(t.keys, frame, k)) {
        double x, y;
        room(k, x, y);
        p.draw(img, kOpponent, 0, x, y, -1, 1, 1, false, left, top, right, bottom);
      }
    // Tracks are painted in list order, a later one covering an earlier one.
    for (const auto& t : a->tracks)
      if (keyAt(t.keys, frame, k)) {
        double x, y;
        room(k, x, y);
        p.draw(img, t.sprite, k.image, x, y, k.xscale, k.yscale, k.alpha, t.centred, left, top, right, bottom);
      }
    // Markers come after the sprites so that they stay visible on top.
    for (const auto& t : a->instances) {
      if (!keyAt(t.keys, frame, k)) continue;
      double x, y;
      room(k, x, y);
      const bool camera = t.object == "SequenceTrackCamera";
      if (t.object != "SequencePlayerReset" && !camera) continue;
      const paint::Rgba colour = camera ? paint::Rgba{255, 230, 60, 255} : paint::Rgba{60, 230, 255, 255};
      paint::line(img, x - 6, y, x + 6, y, 2, colour);
      paint::line(img, x, y - 6, x, y + 6, 2, colour);
    }
    // Gathers what fell after the previous cell's frame, up to and including this one: with a step
    // of 5, the cell at frame 10 lists frames 6 to 10. Neighbouring windows do not overlap, so no
    // entry is printed twice.
    std::string sent;
    for (const auto& m : a->messages)
      if (m.frame <= frame && m.frame > frame - every) sent += m.text + " ";
    for (const auto& m : a->moments)
      if (m.frame <= frame && m.frame > frame - every) sent += m.function + " ";
    p.label(img, "frame " + std::to_string(frame), x0 + 6, y0 + 6, kCellW - 12, 20, {255, 255, 255, 255});
    if (!sent.empty()) p.label(img, sent, x0 + 6, y0 + 28, kCellW - 12, 18, {255, 230, 150, 255});
  }
  return writePng(path, img);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: sequence_sheet OUT_DIR [number ...]\n");
    return 2;
  }
  std::vector<int> numbers;
  for (int i = 2; i < argc; ++i) numbers.push_back(std::atoi(argv[i]));
  if (numbers.empty()) {
    for (const moves::MoveDef& m : moves::builtInMoves().moves)
      for (const moves::MomentDef& moment : m.moments)
        for (const moves::Statement& s : moment.statements)
          if (s.op && std::string(s.op->name).rfind("start_sequence", 0) == 0)
            numbers.push_back(static_cast<int>(s.args[0].number));
    // Sorting must come first, since unique drops only adjacent duplicates.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  }
  // Must stay alive while the sheets are made, because sheet looks its assets up by number.
  platform::Engine engine{content::contentConfig()};  // the sequence assets are an engine's
  content::setMoveSequenceUses(moves::sequenceUses());
  Printer printer;
  bool failed = false;
  for (int n : numbers) {
    char path[512];
    std::snprintf(path, sizeof path, "%s/sequence_%02d.png", argv[1], n);
    // A failed sheet does not stop the others; it only turns the exit code to 1.
    if (!sheet(printer, n, path)) {
      std::fprintf(stderr, "no sheet for sequence %d\n", n);
      failed = true;
    }
  }
  return failed ? 1 : 0;
}
