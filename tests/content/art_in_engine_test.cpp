// The art of a run: manifest names resolve with their frames, unknown names become one
// labelled placeholder with one log line, PNG files win over generated art, and the generated
// sprite fonts put each character where its font's rule looks for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "content/art_gen.h"
#include "content/art_generator.h"
#include "content/content.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/png_file.h"
#include "platform/sdl_renderer.h"

using namespace platform;
using namespace content;

namespace {

class ArtTest : public ::testing::Test {
 protected:
  void SetUp() override { engine_.log().setEcho(false); }
  int logLinesWith(const std::string& text) {
    int n = 0;
    for (const auto& l : engine_.log().lines()) n += l.find(text) != std::string::npos;
    return n;
  }
  Engine engine_{content::contentConfig()};
};

// Columns [x0, x1) and rows [y0, y1) holding pixels with some alpha.
struct Ink {
  int x0, y0, x1, y1;
  bool empty() const { return x1 <= x0; }
};
Ink inkOf(const Image& im) {
  Ink b{im.width, im.height, 0, 0};
  for (int y = 0; y < im.height; ++y)
    for (int x = 0; x < im.width; ++x)
      if (im.rgba[(static_cast<size_t>(y) * im.width + x) * 4 + 3] > 40) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
      }
  return b;
}

TEST_F(ArtTest, EveryManifestNameResolvesWithItsFrameCount) {
  std::vector<std::string> names = artManifestNames();
  ASSERT_GT(names.size(), 700u);
  std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size()) << "a name is listed twice";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::optional<ArtSpec> spec = findArtSpec(name);
    ASSERT_TRUE(spec);
    std::optional<int> index = engine_.sprites().find(name);
    ASSERT_TRUE(index);
    const SpriteInfo* info = engine_.sprites().info(*index);
    EXPECT_FALSE(info->placeholder);
    EXPECT_EQ(info->frames, spec->frames);
    EXPECT_EQ(info->width, spec->width);
    EXPECT_EQ(info->height, spec->height);
    EXPECT_EQ(info->xorigin, spec->xorigin);
  }
  EXPECT_EQ(logLinesWith("not found"), 0);
}

TEST_F(ArtTest, OneSpriteOfEveryStyleIsDrawnWithAllItsFramesAndSomething) {
  // Making the whole manifest is the benchmark's job; here one name of each kind and style.
  std::map<std::pair<int, std::string>, std::string> firsts;
  for (const std::string& name : artManifestNames()) {
    ArtSpec s = *findArtSpec(name);
    firsts.emplace(std::make_pair(static_cast<int>(s.kind), s.style), name);
  }
  EXPECT_GT(firsts.size(), 100u);
  for (const auto& [key, name] : firsts) {
    SCOPED_TRACE(name);
    const SpriteArt* art = engine_.art().art(name);
    ASSERT_NE(art, nullptr);
    ASSERT_EQ(static_cast<int>(art->frames.size()), art->info.frames);
    for (const Image& frame : art->frames) {
      EXPECT_EQ(frame.width, art->info.width);
      EXPECT_EQ(frame.height, art->info.height);
    }
    // Fonts and a few HUD strips hold blank frames; every sprite shows something somewhere.
    bool any = false;
    for (const Image& frame : art->frames) any = any || paint::anyPixel(frame);
    EXPECT_TRUE(any);
    // Made once: asking again gives the same pixels.
    EXPECT_EQ(engine_.art().art(name), art);
  }
}

TEST_F(ArtTest, AnUnknownNameIsOnePlaceholderAndOneLogLine) {
  int a = engine_.sprites().index("spr_nobody_knows");
  int b = engine_.sprites().index("spr_nobody_knows");
  EXPECT_EQ(a, b);
  EXPECT_TRUE(engine_.sprites().info(a)->placeholder);
  EXPECT_FALSE(engine_.sprites().exists("spr_nobody_knows_either"));
  // A fighter pose of a stem nobody registered is just as unknown.
  EXPECT_FALSE(engine_.sprites().exists("spr_nobody_stand"));

  // Drawn on the software renderer: a box, and still the one line.
  engine_.setRenderer(SdlRenderer::createSoftware(engine_));
  engine_.rooms().add({.name = "sala_unknown"});
  engine_.start();
  struct Drawer : Instance {
    GAME_OBJECT(Drawer, Instance)
    void onDrawGui() override { drawSprite(spriteIndex("spr_nobody_knows"), 0, 100, 100); }
  };
  engine_.world().create<Drawer>(0, 0);
  engine_.step();
  engine_.step();
  EXPECT_EQ(logLinesWith("spr_nobody_knows"), 1);
}

TEST_F(ArtTest, ArtTheRoomLooksUpIsMadeAtRoomStartNotInAFrame) {
  struct Looker : Instance {
    GAME_OBJECT(Looker, Instance)
    void onCreate() override { sprite_index = spriteIndex("spr_hit_heavy"); }
  };
  engine_.rooms().add({.name = "sala_looks", .creation_code = [] { engine().world().create<Looker>(0, 0); }});
  EXPECT_FALSE(engine_.art().made("spr_hit_heavy"));
  engine_.start("sala_looks");
  EXPECT_TRUE(engine_.art().made("spr_hit_heavy"));
  EXPECT_FALSE(engine_.art().made("spr_hit_light"));
  EXPECT_GT(engine_.artPrepareMs(), 0);
}

TEST(SpriteFontRules, FramesHoldTheCharactersTheirRulesName) {
  struct Case {
    const char* style;
    int frame;
    char32_t code;
  };
  const Case cases[] = {
      {"font", 0, 0},         {"font", 1, U'!'},      {"font", 16, U'0'},     {"font", 33, U'A'},
      {"font", 65, U'a'},     {"font", 94, U'~'},     {"font", 161, U'Á'},    {"font", 209, U'ñ'},
      {"font", 223, U'ÿ'},    {"font", 100, 0},       {"font_menu", 0, U'A'}, {"font_menu", 21, U'V'},
      {"font_menu", 25, U'Z'}, {"font_menu", 26, 0},  {"font_menu_2", 4, U'E'}, {"minimal_font", 14, U'O'},
      {"minimal_font", 36, U'k'}, {"minimal_font", 52, 0}, {"minimal_font", 53, U'1'}, {"minimal_font", 61, U'9'},
      {"minimal_font", 62, U'0'}, {"font_game", 0, U'!'}, {"font_game", 39, U'H'}, {"font_game", 72, U'i'},
      {"font_game", 93, U'~'}, {"font_game", 105, 0},   {"font_game", 222, U'ÿ'},
  };
  for (const Case& c : cases) EXPECT_EQ(spriteFontCode(c.style, c.frame), c.code) << c.style << " frame " << c.frame;
}

TEST(SpriteFontRules, FontsHaveTheFramesTheirRulesNeed) {
  // 224 frames reach code 255 for the neutral font; the game font's last is 255 - 33.
  EXPECT_GE(findArtSpec("spr_font")->frames, 224);
  EXPECT_GE(findArtSpec("spr_font_menu")->frames, 26);
  EXPECT_GE(findArtSpec("spr_font_menu_2")->frames, 26);
  EXPECT_GE(findArtSpec("spr_minimal_font")->frames, 63);
  EXPECT_GE(findArtSpec("spr_font_game")->frames, 223);
}

TEST(SpriteFontRules, GlyphsAreRealLettersOnOneBaseline) {
  GeneratedArt gen;
  auto font = gen.draw(*gen.spec("spr_font"));
  // The space is blank, letters are not, and different letters differ.
  EXPECT_TRUE(inkOf(font[0]).empty());
  Ink A = inkOf(font[33]), B = inkOf(font[34]), a = inkOf(font[65]);
  ASSERT_FALSE(A.empty());
  EXPECT_NE(font[33].rgba, font[34].rgba);
  // Capitals share a baseline; the small a stands on it and is shorter.
  EXPECT_EQ(A.y1, B.y1);
  EXPECT_EQ(a.y1, A.y1);
  EXPECT_GT(a.y0, A.y0);
  // Accented letters carry their accent above the plain letter: Á over A, ñ over n.
  Ink Aacute = inkOf(font[0xC1 - 32]), n = inkOf(font['n' - 32]), enye = inkOf(font[0xF1 - 32]);
  EXPECT_LT(Aacute.y0, A.y0);
  EXPECT_EQ(Aacute.y1, A.y1);
  EXPECT_LT(enye.y0, n.y0);

  auto minimal = gen.draw(*gen.spec("spr_minimal_font"));
  EXPECT_TRUE(inkOf(minimal[52]).empty());
  EXPECT_FALSE(inkOf(minimal[53]).empty());
  auto game_font = gen.draw(*gen.spec("spr_font_game"));
  EXPECT_TRUE(inkOf(game_font[105]).empty());
  EXPECT_FALSE(inkOf(game_font[0]).empty());
}

class ArtFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("art_files_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void png(const std::string& file, int w, int h, uint8_t red) {
    Image im(w, h);
    for (size_t i = 0; i < im.rgba.size(); i += 4) im.rgba[i] = red, im.rgba[i + 3] = 255;
    ASSERT_TRUE(writePng((dir_ / file).string(), im));
  }
  std::filesystem::path dir_;
};

TEST_F(ArtFiles, AStripOfAListedNameIsCutIntoItsFramesAndWinsOverTheGenerator) {
  // spr_ki_1 is listed with 4 frames of 24 x 24, origin (12, 12); the file is twice as large.
  png("spr_ki_1.png", 4 * 48, 48, 200);
  ArtLibrary library;
  installArtSources(library, dir_.string());
  std::optional<SpriteInfo> info = library.describe("spr_ki_1");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->frames, 4);
  EXPECT_EQ(info->width, 48);
  EXPECT_EQ(info->height, 48);
  EXPECT_EQ(info->xorigin, 24);
  const SpriteArt* art = library.art("spr_ki_1");
  ASSERT_NE(art, nullptr);
  ASSERT_EQ(art->frames.size(), 4u);
  EXPECT_EQ(art->frames[3].rgba[0], 200);
  // Names without files still come from the generator.
  EXPECT_EQ(library.describe("spr_ki_red")->width, 24);
}

TEST_F(ArtFiles, FilesOneAFrameMakeASpriteOfAnyName) {
  png("spr_custom_thing_0.png", 10, 12, 10);
  png("spr_custom_thing_1.png", 10, 12, 20);
  png("spr_custom_thing_2.png", 10, 12, 30);
  ArtLibrary library;
  installArtSources(library, dir_.string());
  const SpriteArt* art = library.art("spr_custom_thing");
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->info.frames, 3);
  EXPECT_EQ(art->info.width, 10);
  EXPECT_EQ(art->frames[2].rgba[0], 30);
}

TEST_F(ArtFiles, ABrokenFileFallsBackToTheGeneratorWithOneLine) {
  std::ofstream(dir_ / "spr_hit_light.png") << "not a picture";
  Engine engine{content::contentConfig()};
  engine.log().setEcho(false);
  ArtLibrary library;
  installArtSources(library, dir_.string());
  const SpriteArt* art = library.art("spr_hit_light");
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->info.frames, 5) << "the generated light hit's five frames";
  library.art("spr_hit_light");
  int lines = 0;
  for (const auto& l : engine.log().lines()) lines += l.find("spr_hit_light") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
