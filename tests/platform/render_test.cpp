// The SDL drawing backend on the software renderer: one room that draws one of each kind of call,
// checked pixel by pixel, and the same room through the recorder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/png_file.h"
#include "platform/sdl_renderer.h"

using namespace platform;

namespace {

Image solid(int w, int h, int r, int g, int b, int a = 255) {
  Image im(w, h);
  for (size_t i = 0; i < im.rgba.size(); i += 4) {
    im.rgba[i] = r, im.rgba[i + 1] = g, im.rgba[i + 2] = b, im.rgba[i + 3] = a;
  }
  return im;
}

// 32 x 32, quarters red (top-left), green (top-right), blue (bottom-left), white; origin at the centre.
SpriteArt quartersArt() {
  SpriteArt art;
  art.info.name = "spr_test_quarters";
  art.info.width = art.info.height = 32;
  art.info.xorigin = art.info.yorigin = 16;
  Image im(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      uint8_t* p = &im.rgba[(y * 32 + x) * 4];
      bool right = x >= 16, bottom = y >= 16;
      p[0] = (!right && !bottom) || (right && bottom) ? 255 : 0;
      p[1] = (right && !bottom) || (right && bottom) ? 255 : 0;
      p[2] = (!right && bottom) || (right && bottom) ? 255 : 0;
      p[3] = 255;
    }
  art.frames.push_back(im);
  return art;
}

SpriteArt solidArt(const std::string& name, int r, int g, int b) {
  SpriteArt art;
  art.info.name = name;
  art.info.width = art.info.height = 16;
  art.frames.push_back(solid(16, 16, r, g, b));
  return art;
}

struct Rgb {
  int r, g, b;
};
Rgb at(const Image& im, int x, int y) {
  const uint8_t* p = &im.rgba[(static_cast<size_t>(y) * im.width + x) * 4];
  return {p[0], p[1], p[2]};
}
::testing::AssertionResult near(const Image& im, int x, int y, Rgb want, int tolerance = 2) {
  Rgb got = at(im, x, y);
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << got.r << ", " << got.g << ", "
                                       << got.b << "), wanted (" << want.r << ", " << want.g << ", " << want.b << ")";
}
int litPixels(const Image& im, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) {
      Rgb p = at(im, x, y);
      if (p.r + p.g + p.b > 200) ++n;
    }
  return n;
}

// The letter "A" of each sprite font (by each font's frame rule), wherever their art comes from.
struct SpriteFontA {
  const char* name;
  int frame;
  double x;
};
constexpr SpriteFontA kSpriteFontsA[] = {{"spr_font", 33, 300},
                                         {"spr_font_menu", 0, 550},
                                         {"spr_font_menu_2", 0, 800},
                                         {"spr_minimal_font", 0, 1050},
                                         {"spr_font_game", 32, 1300}};

// One of each kind of call. The room layer is seen through a view of half the frame's size, so
// everything drawn there appears twice as large.
struct TestPanel : Instance {
  GAME_OBJECT(TestPanel, Instance)
  void onDraw() override {
    drawRectangleColour(400, 400, 420, 420, c_lime, 1, false);  // frame (800, 800)-(840, 840)
  }
  void onDrawGui() override {
    int quarters = spriteIndex("spr_test_quarters"), white = spriteIndex("spr_test_white"),
        grey = spriteIndex("spr_test_grey");
    drawRectangleColour(100, 100, 300, 200, c_red, 1, false);
    drawRectangleColour(400, 100, 600, 200, c_lime, 1, true);
    drawSpriteExt(quarters, 0, 800, 150, 2, 2, 0, c_white, 1);
    drawSpriteExt(quarters, 0, 1000, 150, -2, 2, 0, c_white, 1);
    drawSpriteExt(quarters, 0, 1200, 150, 2, 2, 90, c_white, 1);
    drawSpriteExt(white, 0, 1400, 100, 4, 4, 0, makeColourRgb(255, 128, 0), 1);
    drawRectangleColour(100, 300, 300, 400, c_blue, 1, false);
    drawSpriteExt(white, 0, 150, 320, 4, 4, 0, c_white, 0.5);
    drawRectangleColour(400, 300, 600, 400, makeColourRgb(100, 50, 0), 1, false);
    setBlendMode(BlendMode::Add);
    drawSpriteExt(grey, 0, 450, 320, 4, 4, 0, c_white, 1);
    setBlendMode(BlendMode::Normal);
    drawSpritePos(white, 0, 700, 300, 900, 300, 950, 450, 650, 450, 1);
    drawSetColour(c_yellow);
    drawCircle(1100, 350, 50, false);
    drawSetColour(c_aqua);
    drawEllipse(1200, 300, 1400, 400, false);
    drawSetColour(c_fuchsia);
    drawRoundRect(1450, 300, 1650, 400, 30, false);
    drawSetColour(c_white);
    drawLineWidth(100, 500, 300, 500, 10);
    drawSetColour(c_orange);
    drawTriangle(400, 600, 600, 600, 500, 500, false);
    drawSetColour(c_white);
    drawCircle(800, 550, 40, true);
    drawSetFont(fontIndex("font_map_detail"));
    drawText(100, 700, "Pelloq niño ¿Qué? ção");
    drawText(100, 800, "n");
    drawText(200, 800, "ñ");
    drawSprite(spriteIndex("spr_test_missing"), 0, 1700, 800);
    for (const SpriteFontA& f : kSpriteFontsA) drawSprite(spriteIndex(f.name), f.frame, f.x, 950);
  }
};

class RenderRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    auto dir = std::filesystem::temp_directory_path() / ("render_test_" + std::to_string(::getpid()));
    EngineConfig config;
    config.data_dir = dir.string();
    engine_ = std::make_unique<Engine>(config);
    engine_->log().setEcho(false);
    engine_->art().add(quartersArt());
    engine_->art().add(solidArt("spr_test_white", 255, 255, 255));
    engine_->art().add(solidArt("spr_test_grey", 128, 128, 128));
    engine_->rooms().add({.name = "sala_test_render", .creation_code = [] {
                            engine().world().create<TestPanel>(0, 0);
                          }});
    engine_->view() = View{0, 0, 960, 540, 0};
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("render_test_" + std::to_string(::getpid())));
  }
  // Runs one frame of the room into a software renderer and returns the picture.
  Image drawRoom() {
    auto r = SdlRenderer::createSoftware(*engine_);
    EXPECT_TRUE(r);
    SdlRenderer* sdl = r.get();
    engine_->setRenderer(std::move(r));
    engine_->start("sala_test_render");
    engine_->step();
    Image im = sdl->capture();
    if (const char* keep = std::getenv("RENDER_TEST_PNG")) writePng(keep, im);
    return im;
  }
  std::unique_ptr<Engine> engine_;
};

TEST_F(RenderRoom, EachKindOfCallDrawsItsPixels) {
  Image im = drawRoom();
  ASSERT_EQ(im.width, 1920);
  ASSERT_EQ(im.height, 1080);
  EXPECT_TRUE(near(im, 5, 5, {0, 0, 0}));          // background
  EXPECT_TRUE(near(im, 200, 150, {255, 0, 0}));    // filled rectangle
  EXPECT_TRUE(near(im, 400, 150, {0, 255, 0}));    // outline: its left edge ...
  EXPECT_TRUE(near(im, 500, 150, {0, 0, 0}));      // ... and nothing inside
  // Scaled 2x about the centre origin: each quarter 32 px.
  EXPECT_TRUE(near(im, 784, 134, {255, 0, 0}));
  EXPECT_TRUE(near(im, 816, 134, {0, 255, 0}));
  EXPECT_TRUE(near(im, 784, 166, {0, 0, 255}));
  EXPECT_TRUE(near(im, 816, 166, {255, 255, 255}));
  EXPECT_TRUE(near(im, 800 - 40, 150, {0, 0, 0}));
  // Mirrored: green now on the left.
  EXPECT_TRUE(near(im, 984, 134, {0, 255, 0}));
  EXPECT_TRUE(near(im, 1016, 134, {255, 0, 0}));
  // Turned 90 degrees counter-clockwise: the red quarter goes to the bottom left.
  EXPECT_TRUE(near(im, 1184, 166, {255, 0, 0}));
  EXPECT_TRUE(near(im, 1184, 134, {0, 255, 0}));
  EXPECT_TRUE(near(im, 1216, 134, {255, 255, 255}));
  EXPECT_TRUE(near(im, 1216, 166, {0, 0, 255}));
  // Tint multiplies.
  EXPECT_TRUE(near(im, 1432, 132, {255, 128, 0}));
  // Half alpha over blue.
  EXPECT_TRUE(near(im, 180, 350, {128, 128, 255}, 3));
  // Additive: (100, 50, 0) + (128, 128, 128).
  EXPECT_TRUE(near(im, 480, 350, {228, 178, 128}));
  // Four corners: inside the trapezoid, and outside its slanted left edge.
  EXPECT_TRUE(near(im, 800, 375, {255, 255, 255}));
  EXPECT_TRUE(near(im, 660, 310, {0, 0, 0}));
  EXPECT_TRUE(near(im, 940, 445, {255, 255, 255}));
  // Primitives.
  EXPECT_TRUE(near(im, 1100, 350, {255, 255, 0}));
  EXPECT_TRUE(near(im, 1100, 290, {0, 0, 0}));
  EXPECT_TRUE(near(im, 1300, 350, {0, 255, 255}));
  EXPECT_TRUE(near(im, 1550, 350, {255, 0, 255}));
  EXPECT_TRUE(near(im, 1452, 302, {0, 0, 0}));  // cut off by the rounded corner
  EXPECT_TRUE(near(im, 200, 500, {255, 255, 255}));
  EXPECT_TRUE(near(im, 200, 508, {0, 0, 0}));
  EXPECT_TRUE(near(im, 500, 590, {255, 160, 64}));
  EXPECT_TRUE(near(im, 800, 550, {0, 0, 0}));  // outlined circle: hollow
  EXPECT_TRUE(near(im, 800 + 39, 550, {255, 255, 255}, 60));
  // The room layer through the view: 2x.
  EXPECT_TRUE(near(im, 820, 820, {0, 255, 0}));
  EXPECT_TRUE(near(im, 795, 820, {0, 0, 0}));
  EXPECT_TRUE(near(im, 845, 820, {0, 0, 0}));
  // Text: the line shows, and the tilde of ñ adds ink that n lacks.
  EXPECT_GT(litPixels(im, 100, 700, 500, 745), 400);
  int n = litPixels(im, 100, 800, 140, 845), enye = litPixels(im, 200, 800, 240, 845);
  EXPECT_GT(n, 20);
  EXPECT_GT(enye, n + 10);
  // A sprite without art: a labelled magenta box at its place.
  EXPECT_TRUE(near(im, 1700 - 32, 800, {255, 0, 255}));
  EXPECT_TRUE(engine_->log().contains("spr_test_missing"));
  // Each sprite font's letter leaves ink inside its box.
  for (const SpriteFontA& f : kSpriteFontsA) {
    int s = spriteIndex(f.name);
    int x1 = static_cast<int>(f.x) - spriteXOffset(s), y1 = 950 - spriteYOffset(s);
    EXPECT_GT(litPixels(im, std::max(0, x1), std::max(0, y1), std::min(1920, x1 + spriteWidth(s)),
                        std::min(1080, y1 + spriteHeight(s))),
              10)
        << f.name;
  }
}

TEST_F(RenderRoom, TheSameRoomRecordsOneCommandPerCall) {
  auto rec = std::make_unique<RecordingRenderer>();
  RecordingRenderer* recorder = rec.get();
  engine_->setRenderer(std::move(rec));
  engine_->start("sala_test_render");
  engine_->step();
  const auto& cmds = recorder->commands();
  using K = DrawKind;
  std::vector<K> want = {K::Rectangle, K::Rectangle, K::Rectangle, K::Sprite, K::Sprite, K::Sprite, K::Sprite,
                         K::Rectangle, K::Sprite, K::Rectangle, K::Sprite, K::SpriteCorners, K::Circle, K::Ellipse,
                         K::RoundRect, K::Line, K::Triangle, K::Circle, K::Text, K::Text, K::Text, K::Sprite,
                         K::Sprite, K::Sprite, K::Sprite, K::Sprite, K::Sprite};
  ASSERT_EQ(cmds.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(cmds[i].kind, want[i]) << "command " << i;
  EXPECT_EQ(cmds[0].layer, Layer::Room);
  for (size_t i = 1; i < cmds.size(); ++i) EXPECT_EQ(cmds[i].layer, Layer::Gui) << "command " << i;
  EXPECT_TRUE(cmds[2].outline);
  EXPECT_EQ(cmds[4].xscale, -2);
  EXPECT_EQ(cmds[5].angle, 90);
  EXPECT_EQ(cmds[6].colour, makeColourRgb(255, 128, 0));
  EXPECT_EQ(cmds[8].alpha, 0.5);
  EXPECT_EQ(cmds[10].blend, BlendMode::Add);
  EXPECT_EQ(cmds[11].blend, BlendMode::Normal);
  EXPECT_EQ(cmds[11].x3, 950);
  EXPECT_EQ(cmds[16].colour, c_orange);
  EXPECT_EQ(cmds[18].text, "Pelloq niño ¿Qué? ção");
  EXPECT_EQ(cmds[18].font, engine_->fonts().index("font_map_detail"));
  EXPECT_EQ(cmds[15].line_width, 10);
  for (size_t i = 0; i < std::size(kSpriteFontsA); ++i) {
    const DrawCommand& c = cmds[22 + i];
    EXPECT_EQ(c.sprite, spriteIndex(kSpriteFontsA[i].name));
    EXPECT_EQ(c.frame, kSpriteFontsA[i].frame % spriteFrames(c.sprite));
    EXPECT_EQ(c.x, kSpriteFontsA[i].x);
  }
}

}  // namespace
