// Contact prints of the generated art, for looking at: every pose of a few fighters side by
// side, two fighters trading blows, the sprite fonts, and a sample of effects, HUD and stages.
//   build/art_sheet OUT_DIR [fighter id ...]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/art_fighter.h"
#include "content/art_gen.h"
#include "content/art_generator.h"
#include "game/fighter_art.h"
#include "platform/fonts.h"
#include "platform/png_file.h"
#include "roster/roster.h"

using namespace platform;
using namespace content;

namespace {

// src onto dst at (x, y), each pixel a k x k block, optionally mirrored.
void put(Image& dst, const Image& src, int x, int y, int k, bool mirror = false) {
  for (int sy = 0; sy < src.height; ++sy)
    for (int sx = 0; sx < src.width; ++sx) {
      // Mirroring changes only the column that is read, not where it lands: in a 10-pixel-wide
      // image the first column drawn is taken from source column 9.
      const uint8_t* p = &src.rgba[(static_cast<size_t>(sy) * src.width + (mirror ? src.width - 1 - sx : sx)) * 4];
      // Fully transparent pixels are skipped; the rest are blended with their own alpha, so soft
      // edges let the background through.
      if (!p[3]) continue;
      for (int dy = 0; dy < k; ++dy)
        for (int dx = 0; dx < k; ++dx) paint::blend(dst, x + sx * k + dx, y + sy * k + dy, {p[0], p[1], p[2], p[3]}, 1);
    }
}

// Set by the first failed write and never cleared. The remaining sheets are still made, and main
// turns the flag into its exit code.
bool failed = false;
void save(const Image& img, const std::string& path) {
  if (writePng(path, img)) return;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  failed = true;
}

void background(Image& img, paint::Rgba a, paint::Rgba b) { paint::verticalGradient(img, 0, 0, img.width, img.height, a, b); }

// What the sheets share: the generator that finds and draws sprites by name, the glyphs for labels
// and the fighter table, whose index is the fighter id.
struct Sheet {
  GeneratedArt gen;
  GlyphSource glyphs;
  std::vector<roster::CharacterRecord> records = roster::buildCharacterTable();
  // The members, records among them, are built before this body runs, so the table is complete
  // when the fighters' sprites are registered with the generator.
  Sheet() { game::registerFighterArt(gen, records); }

  // Draws all the sprite's frames anew on each call, so callers keep the result when they need
  // several. An unknown name prints a message and gives an empty vector; it doesn't count as a
  // failed write.
  std::vector<Image> frames(const std::string& name) {
    auto s = gen.spec(name);
    if (!s) {
      std::fprintf(stderr, "no art for %s\n", name.c_str());
      return {};
    }
    return gen.draw(*s);
  }
  // Frame `frame` of a sprite placed with its origin at (ox, oy), each pixel k x k; a mirrored
  // one faces left about its origin, as a fighter with a negative scale does.
  void putAt(Image& img, const std::string& name, int frame, int ox, int oy, int k, bool mirror = false) {
    auto spec = gen.spec(name);
    auto fr = frames(name);
    if (!spec || fr.empty()) return;
    // A frame number past the end falls back to the last frame, so frame 2 of a two-frame pose
    // shows frame 1.
    const Image& f = fr[std::min<size_t>(frame, fr.size() - 1)];
    // Mirroring swaps the distances on either side of the origin. With a width of 80, an origin at
    // 30 and k = 2, the plain image starts at ox - 60 and the mirrored one at ox - 100; in both
    // the origin falls on ox.
    const int left = mirror ? ox - (f.width - spec->xorigin) * k : ox - spec->xorigin * k;
    put(img, f, left, oy - spec->yorigin * k, k, mirror);
  }
  void label(Image& img, const std::string& text, int x, int y, int w, int h) {
    // paintLabel takes two opposite corners, so the width and height are added to x and y.
    paintLabel(img, glyphs, text, x, y, x + w, y + h, {255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}, 1,
               GlyphSource::Face::Sans);
  }
};

// One column of the fighter sheet: the end of the sprite's name and the frame to show.
struct Role {
  const char* suffix;
  int frame;  // the telling frame: a punch at its impact
};
// The order here is the order of the columns, and the suffix is also the column's heading. A new
// entry widens the sheet by itself, because the column count is taken from the array.
const Role kRoles[] = {{"stand", 0}, {"front", 0}, {"back", 0},     {"jump", 0},       {"fall", 0},
                       {"pre_carga", 0}, {"carga", 1}, {"ki_blast", 1}, {"p1", 2},    {"p2", 2},
                       {"p3", 2},    {"p4", 2},    {"pair", 1},     {"block", 0},      {"hurt", 0},
                       {"defeat_air", 0}, {"defeat", 0}, {"card", 0}};

// One row for each id and one column for each role. The ids index the fighter table directly, so
// they must be in range; main checks them before any sheet is drawn.
void fighterSheet(Sheet& s, const std::vector<int>& ids, const std::string& path) {
  // A cell holds an 80 x 96 pose at double size plus 8 pixels of margin, so it is 168 x 200. With
  // 18 roles the image is 150 + 18 * 168 = 3174 pixels wide.
  const int k = 2, cw = 80 * k + 8, ch = 96 * k + 8, left = 150, top = 30;
  int cols = sizeof kRoles / sizeof kRoles[0];
  Image img(left + cols * cw, top + static_cast<int>(ids.size()) * ch);
  background(img, {70, 110, 170, 255}, {150, 190, 220, 255});
  for (int c = 0; c < cols; ++c) s.label(img, kRoles[c].suffix, left + c * cw, 4, cw, 22);
  for (size_t r = 0; r < ids.size(); ++r) {
    const auto& rec = s.records[ids[r]];
    std::string stem = roster::spriteStem(rec);
    s.label(img, std::to_string(ids[r]) + " " + rec.name, 4, top + static_cast<int>(r) * ch + ch / 2 - 30, left - 8, 26);
    s.label(img, rec.detalle, 4, top + static_cast<int>(r) * ch + ch / 2, left - 8, 22);
    for (int c = 0; c < cols; ++c) {
      const std::string name = "spr_" + stem + "_" + kRoles[c].suffix;
      // A card is a picture rather than a standing pose, so it is put by its top left corner at
      // four times its size, and the placing by origin below is skipped.
      if (std::string(kRoles[c].suffix) == "card") {
        auto fr = s.frames(name);
        if (!fr.empty()) put(img, fr[0], left + c * cw + 4, top + static_cast<int>(r) * ch + 4, 4);
        continue;
      }
      // Every pose stands on its origin at the middle of its cell, however its frame is cut.
      s.putAt(img, name, kRoles[c].frame, left + c * cw + 4 + 40 * k, top + static_cast<int>(r) * ch + 4 + 48 * k, k);
    }
  }
  save(img, path);
}

// A few poses of one fighter, large, for the details.
void zoomSheet(Sheet& s, int id, const std::string& path) {
  const int k = 4;
  // Each pair is a pose and its frame number; the number is text only because both share one array
  // type, and it is converted when drawn.
  const char* poses[][2] = {{"stand", "0"}, {"p1", "2"}, {"p4", "2"}, {"ki_blast", "1"}, {"block", "0"}, {"hurt", "0"}};
  // Six cells of 80 * 4 + 8 = 328 pixels side by side, 392 high. The 6 here and in the loop must
  // match the number of poses.
  Image img(6 * (80 * k + 8), 96 * k + 8);
  background(img, {70, 110, 170, 255}, {150, 190, 220, 255});
  std::string stem = roster::spriteStem(s.records[id]);
  for (int i = 0; i < 6; ++i)
    s.putAt(img, "spr_" + stem + "_" + poses[i][0], std::atoi(poses[i][1]), 4 + i * (80 * k + 8) + 40 * k, 4 + 48 * k, k);
  save(img, path);
}

// Two fighters on a stage: who hits and who is hit, at battle size.
void versusSheet(Sheet& s, int a, int b, const std::string& path) {
  const int k = 2;
  Image img(1000, 760);
  auto sky = s.frames("bgnd_grass_sky"), ground = s.frames("bgnd_grass_floor");
  put(img, sky[0], 0, 0, 2);
  put(img, ground[0], 0, 540, 2);
  std::string sa = "spr_" + roster::spriteStem(s.records[a]) + "_", sb = "spr_" + roster::spriteStem(s.records[b]) + "_";
  // left and lf are the attacker's pose and frame, right and rf those of the opponent, who is
  // drawn mirrored to face back.
  struct Shot {
    std::string left, right;
    int lf, rf;
  };
  // A punch where the lunge leaves it, 20 px from the target, and a blast at the usual 200 px
  // scaled down; the dot is where the punch's mask lands, 0.6 of the punch's width ahead.
  Shot shots[] = {{"p1", "hurt", 2, 0}, {"p3", "block", 2, 0}, {"ki_blast", "back", 1, 0}};
  // Distances between the two origins in unscaled pixels, one for each shot: 20 becomes 40 on the
  // sheet and 40 becomes 80.
  const int gaps[] = {20, 20, 40};
  for (int i = 0; i < 3; ++i) {
    // The origins of the three rows lie at y = 116, 356 and 596, half a 96-pixel pose at double
    // size below each row's top.
    const int oy = 20 + i * 240 + 48 * k, ox = 440;
    s.putAt(img, sa + shots[i].left, shots[i].lf, ox, oy, k);
    s.putAt(img, sb + shots[i].right, shots[i].rf, ox + gaps[i] * k, oy, k, true);
    // Only the punches, whose suffix starts with "p", get the dot. For a sprite 80 wide it lies
    // 0.6 * 80 * 2 = 96 pixels ahead of the attacker's origin.
    if (auto spec = s.gen.spec(sa + shots[i].left); spec && shots[i].left[0] == 'p')
      paint::fillCircle(img, ox + 0.6 * spec->width * k, oy, 4 * k, {255, 40, 40, 200});
    s.label(img, s.records[a].name + " " + shots[i].left + "  /  " + s.records[b].name + " " + shots[i].right, 20, oy - 20, 320, 26);
  }
  save(img, path);
}

// Draws text with a sprite font by its own frame rule, as the game's text routines do.
void fontLine(Sheet& s, Image& img, const std::string& sprite, const std::string& text, int x, int y, int spacing, int k) {
  auto spec = s.gen.spec(sprite);
  auto fr = s.frames(sprite);
  std::u32string cps = codePoints(text);
  for (size_t i = 0; i < cps.size(); ++i) {
    char32_t c = cps[i];
    // -1 stands for no glyph. The slot is still used up, because the position below comes from the
    // character's index and not from the number of glyphs drawn.
    int f = -1;
    if (spec->style == "font") f = static_cast<int>(c) - 32;
    // The space and all control characters share frame 105; from "!" on, frames count up from 0.
    if (spec->style == "font_game") f = c < 33 ? 105 : static_cast<int>(c) - 33;
    if (spec->style == "font_menu" || spec->style == "font_menu_2") {
      char32_t u = c >= U'a' && c <= U'z' ? c - 32 : c;
      if (spec->style == "font_menu_2") {
        // The two arrays go in pairs by index, so É at index 1 becomes "E" and then frame 4. A new
        // letter needs an entry in both and a higher loop limit.
        const char32_t from[] = {U'Á', U'É', U'Í', U'Ó', U'Ú', U'Ü', U'Ñ'}, to[] = {U'A', U'E', U'I', U'O', U'U', U'U', U'N'};
        for (int j = 0; j < 7; ++j)
          if (u == from[j]) u = to[j];
      }
      f = static_cast<int>(u) - 65;
    }
    if (spec->style == "minimal_font") {
      // Frame 52 is never chosen: small letters end at 51 and "1" starts at 53. "0" follows "9" at
      // 62.
      if (c >= U'A' && c <= U'Z') f = c - U'A';
      else if (c >= U'a' && c <= U'z') f = 26 + (c - U'a');
      else if (c >= U'1' && c <= U'9') f = 53 + (c - U'1');
      else if (c == U'0') f = 62;
    }
    // This one check drops negative frames and those past the strip, so the rules above needn't
    // test their own limits. The spacing is in unscaled pixels: the fourth character at spacing 10
    // and k = 5 starts 150 pixels in.
    if (f >= 0 && f < static_cast<int>(fr.size())) put(img, fr[f], x + static_cast<int>(i) * spacing * k, y, k);
  }
}

void fontSheet(Sheet& s, const std::string& path) {
  Image img(1500, 760);
  background(img, {40, 60, 110, 255}, {200, 120, 70, 255});
  fontLine(s, img, "spr_font", "spr_font: Ángel, niño, ação ¡Hola! ¿Qué? 0123456789", 20, 20, 22, 1);
  fontLine(s, img, "spr_font", "Fuerza x2: DAÑO 100%", 20, 70, 22, 2);
  fontLine(s, img, "spr_font_menu", "MENU PRINCIPAL", 20, 170, 10, 5);
  fontLine(s, img, "spr_font_menu_2", "Éxito Opción", 20, 260, 10, 5);
  fontLine(s, img, "spr_minimal_font", "Ok Minimal 1234567890", 20, 360, 10, 4);
  fontLine(s, img, "spr_font_game", "FIGHT! Hi 2x", 20, 450, 48, 1);
  // The whole neutral strip, 32 a row.
  auto fr = s.frames("spr_font");
  // Frame 33, the "A", lands in the second row and second column, at (46, 554). A strip of 224
  // frames fills seven rows and ends at y = 758, just inside the image's 760.
  for (size_t i = 0; i < fr.size(); ++i) put(img, fr[i], 20 + static_cast<int>(i % 32) * 26, 520 + static_cast<int>(i / 32) * 34, 1);
  save(img, path);
}

void miscSheet(Sheet& s, const std::string& path) {
  Image img(1600, 1200);
  background(img, {30, 30, 40, 255}, {70, 70, 90, 255});
  const char* rows[][8] = {
      {"spr_hit_light", "spr_hit_heavy", "spr_gfx_xplosion_2", "spr_gfx_ki_xplosion", "spr_dust_1", "spr_aura_2", "spr_gfx_wind_ring", "spr_gfk_ko_hit"},
      {"spr_ki_1", "spr_ki_red", "spr_bigKi_blue", "spr_bigKi_disk", "spr_bigKi_spear", "spr_bigKi_sword_wave", "spr_kiExp_pink", "spr_bigKi_rocks"},
      {"spr_hud_battle_bar", "spr_hud_hp", "spr_ki_bar_hud", "spr_hud_ready", "spr_hud_hitCounter", "spr_icon_menu", "spr_device_action_buttons", "spr_gui_button"},
  };
  int y = 10;
  for (auto& row : rows) {
    // hmax collects the tallest scaled frame of the row, so that the next row starts below it
    // whatever the sizes are.
    int x = 10, hmax = 0;
    for (const char* n : row) {
      auto fr = s.frames(n);
      if (fr.empty()) continue;
      // At most three frames of each sprite, as a sample; shorter sprites show what they have.
      for (size_t i = 0; i < std::min<size_t>(fr.size(), 3); ++i) {
        // Frames up to 64 pixels wide are doubled to be readable. The advance and the row height
        // use the same factor, so neighbours don't overlap.
        int k = fr[i].width <= 64 ? 2 : 1;
        put(img, fr[i], x, y, k);
        x += fr[i].width * k + 4;
        hmax = std::max(hmax, fr[i].height * k);
      }
      x += 12;
    }
    y += hmax + 16;
  }
  int x = 10;
  for (const char* n : {"spr_spcKi_big_blue", "spr_large_bream_red", "spr_spcki_violet"}) {
    auto fr = s.frames(n);
    for (size_t i = 0; i < 3; ++i) put(img, fr[i], x + static_cast<int>(i) * 130, y, 2);
    // Three frames 130 apart take 390 pixels, which leaves 30 before the next sprite.
    x += 420;
  }
  y += 180;
  x = 10;
  for (const char* n : {"bgnd_stage_desert_1", "bgnd_stage_time_chamber", "Sprite2968", "spr_main_title_banner"}) {
    auto fr = s.frames(n);
    put(img, fr[0], x, y, 1);
    x += fr[0].width + 10;
    // The comma joins both assignments under the if, so moving down a row and returning to the
    // left edge happen together.
    if (x > 1100) x = 10, y += 280;
  }
  save(img, path);
}

// Screen art: the battle bar at the HUD's scale, logo, cards, avatars, icons.
void screenSheet(Sheet& s, const std::string& path) {
  Image img(1600, 1100);
  background(img, {40, 44, 70, 255}, {90, 100, 140, 255});
  put(img, s.frames("spr_hud_battle_bar")[0], 10, 10, 3);
  // The offset 53, 35 is in the bar's own pixels and is scaled with it, which gives (169, 115).
  // This must be drawn after the bar to lie on top of it, as must the card below.
  put(img, s.frames("spr_hud_hp")[3], 10 + 53 * 3, 10 + 35 * 3, 3);
  put(img, s.frames("spr_mauvrek_morvash_card")[0], 10 + 23, 10 + 5, 3);
  put(img, s.frames("spr_log_game")[0], 700, 0, 1);
  int x = 10;
  for (const char* n : {"spr_god_saga_menu", "spr_kestrum_movie_menu", "spr_qz_saga_menu", "spr_gui_morgessa", "Sprite2790",
                        "spr_effect_tournament_intro", "spr_gui_lock", "spr_star_valoration", "spr_hud_capsule"}) {
    auto fr = s.frames(n);
    for (size_t i = 0; i < std::min<size_t>(fr.size(), 2); ++i) {
      // Frames narrower than 100 are doubled; the advance on the next line repeats the same test
      // and must be changed along with it.
      put(img, fr[i], x, 180, fr[i].width < 100 ? 2 : 1);
      x += fr[i].width * (fr[i].width < 100 ? 2 : 1) + 8;
    }
  }
  auto avatars = s.frames("spr_profile_card_list");
  // Sixteen to a row in cells of 84 x 100, so avatar 17 goes to the second column of the second
  // row, at (94, 560).
  for (size_t i = 0; i < avatars.size(); ++i) put(img, avatars[i], 10 + static_cast<int>(i % 16) * 84, 460 + static_cast<int>(i / 16) * 100, 2);
  auto icons = s.frames("spr_icon_menu");
  for (size_t i = 0; i < icons.size(); ++i) put(img, icons[i], 10 + static_cast<int>(i) * 100, 780, 2);
  auto stats = s.frames("spr_buffer_stat");
  for (size_t i = 0; i < stats.size(); ++i) put(img, stats[i], 10 + static_cast<int>(i) * 70, 900, 3);
  auto cine = s.frames("spr_kbrenalt_ult_cinematic");
  // The middle frame stands for the whole sequence: frame 4 of 8.
  put(img, cine[cine.size() / 2], 800, 880, 1);
  save(img, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: art_sheet OUT_DIR [fighter id ...]\n");
    return 2;
  }
  std::string dir = argv[1];
  std::vector<int> ids;
  for (int i = 2; i < argc; ++i) ids.push_back(std::atoi(argv[i]));
  // The order counts: the first id is also the one on the zoom sheet, and the first two meet on
  // the versus sheet.
  if (ids.empty()) ids = {0, 1, 5, 12, 17, 34, 39, 15};
  Sheet s;
  // All ids are checked before anything is drawn, because the sheets index the table without a
  // check of their own; one bad id ends the run with no sheet written.
  for (int id : ids)
    if (id < 0 || id >= static_cast<int>(s.records.size())) {
      std::fprintf(stderr, "no fighter %d\n", id);
      return 2;
    }
  fighterSheet(s, ids, dir + "/fighters.png");
  zoomSheet(s, ids[0], dir + "/zoom.png");
  // With a single id the fighter faces a mirrored copy of itself.
  versusSheet(s, ids[0], ids.size() > 1 ? ids[1] : ids[0], dir + "/versus.png");
  fontSheet(s, dir + "/fonts.png");
  miscSheet(s, dir + "/misc.png");
  screenSheet(s, dir + "/screens.png");
  // 1 means that at least one picture couldn't be written, while 2 above means wrong arguments.
  // Sprites without art only print a message and leave the code at 0.
  return failed ? 1 : 0;
}
