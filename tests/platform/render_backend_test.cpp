// Details of the SDL drawing backend, each on a bare frame of the software renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/png_file.h"
#include "platform/sdl_renderer.h"

using namespace platform;

namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

class Backend : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Engine>();
    engine_->log().setEcho(false);
    engine_->fonts().define({"font_map_detail", 32, false, ""});  // the game's detail font
    auto r = SdlRenderer::createSoftware(*engine_);
    ASSERT_TRUE(r);
    sdl_ = r.get();
    engine_->setRenderer(std::move(r));
  }
  void begin(View view = {}) {
    engine_->renderer().beginFrame(view);
    engine_->drawState().layer = Layer::Gui;
  }
  Image end() {
    engine_->renderer().endFrame();
    return sdl_->capture();
  }
  static Rgb at(const Image& im, int x, int y) {
    const uint8_t* p = &im.rgba[(static_cast<size_t>(y) * im.width + x) * 4];
    return {p[0], p[1], p[2]};
  }
  // Leftmost and rightmost lit columns in a band of rows.
  static std::pair<int, int> inkSpan(const Image& im, int y1, int y2) {
    int lo = im.width, hi = -1;
    for (int y = y1; y < y2; ++y)
      for (int x = 0; x < im.width; ++x) {
        Rgb p = at(im, x, y);
        if (p.r + p.g + p.b > 150) lo = std::min(lo, x), hi = std::max(hi, x);
      }
    return {lo, hi};
  }
  void addHalves() {
    // Left half red, right half blue.
    SpriteArt art;
    art.info.name = "spr_test_halves";
    art.info.width = art.info.height = 16;
    Image im(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        uint8_t* p = &im.rgba[(y * 16 + x) * 4];
        p[0] = x < 8 ? 255 : 0, p[1] = 0, p[2] = x < 8 ? 0 : 255, p[3] = 255;
      }
    art.frames.push_back(im);
    engine_->art().add(art);
  }
  std::unique_ptr<Engine> engine_;
  SdlRenderer* sdl_ = nullptr;
};

TEST_F(Backend, AFourCornerQuadShowsNoCreaseAlongItsDiagonal) {
  addHalves();
  begin();
  // A trapezoid: the middle of the picture must stay on the middle of each row.
  drawSpritePos(spriteIndex("spr_test_halves"), 0, 700, 300, 900, 300, 1100, 700, 500, 700, 1);
  Image im = end();
  for (int y : {310, 400, 500, 600, 690}) {
    EXPECT_EQ(at(im, 795, y), (Rgb{255, 0, 0})) << "row " << y;
    EXPECT_EQ(at(im, 805, y), (Rgb{0, 0, 255})) << "row " << y;
  }
}

// The view player mirrors its art by swapping the left and right corners of an upright quad.
TEST_F(Backend, AFourCornerQuadWithItsSidesSwappedIsMirrored) {
  addHalves();
  for (const bool room : {false, true}) {
    SCOPED_TRACE(room ? "room layer" : "gui layer");
    begin(View{100, 50, 1920, 1080, 0});
    if (room) engine_->drawState().layer = Layer::Room;
    const double ox = room ? 100 : 0, oy = room ? 50 : 0;
    drawSpritePos(spriteIndex("spr_test_halves"), 0, ox + 1200, oy + 200, ox + 400, oy + 200, ox + 400, oy + 600,
                  ox + 1200, oy + 600, 1);
    Image im = end();
    for (int y : {210, 400, 590}) {
      EXPECT_EQ(at(im, 420, y), (Rgb{0, 0, 255})) << "row " << y;
      EXPECT_EQ(at(im, 790, y), (Rgb{0, 0, 255})) << "row " << y;
      EXPECT_EQ(at(im, 810, y), (Rgb{255, 0, 0})) << "row " << y;
      EXPECT_EQ(at(im, 1180, y), (Rgb{255, 0, 0})) << "row " << y;
    }
  }
}

// Mirrored, a frame of a strip stretched over the whole picture shows that frame and no other.
TEST_F(Backend, AMirroredFrameOverTheWholePictureShowsOnlyThatFrame) {
  SpriteArt art;
  art.info.name = "spr_test_frames";
  art.info.width = 320, art.info.height = 180;
  art.info.frames = 3;
  for (int f = 0; f < 3; ++f) {
    Image im(320, 180);
    for (int i = 0; i < 320 * 180; ++i) {
      uint8_t* p = &im.rgba[i * 4];
      p[0] = f == 0 ? 255 : 0, p[1] = f == 1 ? 255 : 0, p[2] = f == 2 ? 255 : 0, p[3] = 255;
    }
    art.frames.push_back(im);
  }
  engine_->art().add(art);
  begin();
  drawSpritePos(spriteIndex("spr_test_frames"), 1, 1920, 0, 0, 0, 0, 1080, 1920, 1080, 1);
  Image im = end();
  for (int x : {2, 700, 960, 1500, 1917})
    for (int y : {2, 540, 1077}) EXPECT_EQ(at(im, x, y), (Rgb{0, 255, 0})) << x << ", " << y;
}

TEST_F(Backend, TheRoomLayerFollowsTheView) {
  // A view turned 90 degrees about its centre: the room's right appears below the centre; a
  // view of a quarter of the room's size zooms in twice.
  begin(View{0, 0, 1920, 1080, 90});
  engine_->drawState().layer = Layer::Room;
  drawRectangleColour(1060, 530, 1080, 550, c_red, 1, false);  // right of the centre
  Image im = end();
  EXPECT_EQ(at(im, 960, 640), (Rgb{255, 0, 0}));
  EXPECT_EQ(at(im, 1070, 540), (Rgb{0, 0, 0}));

  begin(View{480, 270, 960, 540, 0});
  engine_->drawState().layer = Layer::Room;
  drawRectangleColour(480, 270, 490, 280, c_lime, 1, false);  // the view's top-left corner
  engine_->drawState().layer = Layer::Gui;
  drawRectangleColour(1900, 1060, 1910, 1070, c_blue, 1, false);  // GUI space is not zoomed
  im = end();
  EXPECT_EQ(at(im, 1, 1), (Rgb{0, 255, 0}));
  EXPECT_EQ(at(im, 19, 19), (Rgb{0, 255, 0}));
  EXPECT_EQ(at(im, 21, 21), (Rgb{0, 0, 0}));
  EXPECT_EQ(at(im, 1905, 1065), (Rgb{0, 0, 255}));
  EXPECT_EQ(at(im, 1915, 1065), (Rgb{0, 0, 0}));
}

TEST_F(Backend, TextInkMatchesItsMeasureAndAlignment) {
  drawSetFont(fontIndex("font_map_detail"));
  const std::string line = "Pelloq niño";
  double w = stringWidth(line);
  begin();
  drawSetHalign(HAlign::Left);
  drawText(100, 100, line);
  drawSetHalign(HAlign::Right);
  drawText(1800, 300, line);
  drawSetHalign(HAlign::Center);
  drawSetValign(VAlign::Middle);
  drawText(960, 540, line);
  drawSetHalign(HAlign::Left);
  drawSetValign(VAlign::Top);
  Image im = end();
  // Ink lies within a pixel or two of the advance box.
  auto left = inkSpan(im, 100, 150);
  EXPECT_NEAR(left.first, 100, 3);
  EXPECT_NEAR(left.second, 100 + w, 3);
  auto right = inkSpan(im, 300, 350);
  EXPECT_NEAR(right.second, 1800, 3);
  EXPECT_NEAR(right.first, 1800 - w, 3);
  auto centre = inkSpan(im, 500, 580);
  EXPECT_NEAR((centre.first + centre.second) / 2.0, 960, 3);
}

TEST_F(Backend, ScaledAndTurnedTextKeepsItsAnchor) {
  drawSetFont(fontIndex("font_map_detail"));
  double w = stringWidth("ÁÉÍ");
  begin();
  drawTextTransformed(500, 500, "ÁÉÍ", 2, 2, 90);  // reads upwards from (500, 500)
  Image im = end();
  int top = im.height, bottom = -1;
  for (int y = 0; y < im.height; ++y)
    for (int x = 480; x < 600; ++x) {
      Rgb p = at(im, x, y);
      if (p.r + p.g + p.b > 150) top = std::min(top, y), bottom = std::max(bottom, y);
    }
  EXPECT_NEAR(bottom, 500, 4);
  EXPECT_NEAR(top, 500 - 2 * w, 6);
}

TEST_F(Backend, BlendModesTheSoftwareRendererLacksFallBackWithOneLogLine) {
  begin();
  drawRectangleColour(0, 0, 100, 100, makeColourRgb(200, 200, 200), 1, false);
  setBlendMode(BlendMode::Subtract);
  drawRectangleColour(10, 10, 50, 50, makeColourRgb(50, 50, 50), 1, false);
  drawRectangleColour(60, 60, 90, 90, makeColourRgb(50, 50, 50), 1, false);
  setBlendMode(BlendMode::Normal);
  Image im = end();
  EXPECT_EQ(at(im, 20, 20), (Rgb{50, 50, 50}));  // drawn as normal
  int lines = 0;
  for (const auto& l : engine_->log().lines()) lines += l.find("blend mode subtract") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(Backend, SpritePartsStretchesAndTilesTakeTheRightTexels) {
  addHalves();
  int s = spriteIndex("spr_test_halves");
  begin();
  drawSpritePartExt(s, 0, 8, 0, 8, 16, 100, 100, 4, 4, c_white, 1);  // only the blue half, 32 x 64
  drawSpriteStretched(s, 0, 300, 100, 160, 20);
  Image im = end();
  EXPECT_EQ(at(im, 101, 101), (Rgb{0, 0, 255}));
  EXPECT_EQ(at(im, 130, 160), (Rgb{0, 0, 255}));
  EXPECT_EQ(at(im, 133, 101), (Rgb{0, 0, 0}));
  EXPECT_EQ(at(im, 379, 110), (Rgb{255, 0, 0}));
  EXPECT_EQ(at(im, 381, 110), (Rgb{0, 0, 255}));
  EXPECT_EQ(at(im, 461, 110), (Rgb{0, 0, 0}));

  begin();
  drawSpriteTiled(s, 0, 4, 0);  // tiles every 16 px from x 4, so red on [4, 12) + 16k
  im = end();
  for (int x : {5, 21, 1909}) EXPECT_EQ(at(im, x, 1070), (Rgb{255, 0, 0})) << x;
  for (int x : {1, 13, 1917}) EXPECT_EQ(at(im, x, 3), (Rgb{0, 0, 255})) << x;
}

// A stage layer seen close up reaches far past the picture. The software renderer would first
// scale all of it into a picture of its own (a room-wide layer at the closest zoom: some 660 MB,
// every frame); only the texels that can show are drawn, and each must still fall where it did.
// (The time it saves is in bench/stage_bench.cpp.)
TEST_F(Backend, APictureReachingFarPastTheFrameIsDrawnWhereItFalls) {
  // 2048 x 1024, red on the left half, blue on the right, drawn 4 times its size: 8,192 px
  // across, the halves meeting at x 960.
  SpriteArt art;
  art.info.name = "spr_test_wide_halves";
  art.info.width = 2048, art.info.height = 1024;
  Image im(2048, 1024);
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 2048; ++x) {
      uint8_t* p = &im.rgba[(static_cast<size_t>(y) * 2048 + x) * 4];
      p[0] = x < 1024 ? 255 : 0, p[1] = 0, p[2] = x < 1024 ? 0 : 255, p[3] = 255;
    }
  art.frames.push_back(im);
  engine_->art().add(art);
  const int s = spriteIndex("spr_test_wide_halves");
  const double left = 960 - 1024 * 4, right = 960 + 1024 * 4, top = -1000, bottom = top + 1024 * 4;
  struct Case {
    const char* way;
    std::function<void()> draw;
    Rgb west, east;  // either side of x 960
  };
  const Case cases[] = {
      {"stretched", [&] { drawSpriteStretched(s, 0, left, top, right - left, bottom - top); }, {255, 0, 0}, {0, 0, 255}},
      {"mirrored", [&] { drawSpritePos(s, 0, right, top, left, top, left, bottom, right, bottom, 1); }, {0, 0, 255},
       {255, 0, 0}},
      {"scaled", [&] { drawSpriteExt(s, 0, left, top, 4, 4, 0, c_white, 1); }, {255, 0, 0}, {0, 0, 255}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.way);
    begin();
    k.draw();
    const Image shot = end();
    for (int y : {2, 540, 1077}) {
      EXPECT_EQ(at(shot, 2, y), k.west);
      EXPECT_EQ(at(shot, 958, y), k.west);
      EXPECT_EQ(at(shot, 962, y), k.east);
      EXPECT_EQ(at(shot, 1917, y), k.east);
    }
  }
  // Close up in the room (a view 192 px across: ten frame pixels a room pixel), the edges stay put.
  begin(View{0, 0, 192, 108});
  engine_->drawState().layer = Layer::Room;
  drawSpriteStretched(s, 0, 96 - 2048, 5, 4096, 2000);
  const Image shot = end();
  EXPECT_EQ(at(shot, 958, 500), (Rgb{255, 0, 0}));
  EXPECT_EQ(at(shot, 962, 500), (Rgb{0, 0, 255}));
  EXPECT_EQ(at(shot, 960, 40), (Rgb{0, 0, 0})) << "above its top, 5 room pixels down";
  EXPECT_EQ(at(shot, 960, 60), (Rgb{0, 0, 255}));
}

TEST_F(Backend, OpaqueSpritesCoverWithoutBlendingYetTurnedOnesKeepWhatLiesBehindTheirCorners) {
  addHalves();  // fully opaque
  int s = spriteIndex("spr_test_halves");
  begin();
  drawRectangleColour(0, 0, 400, 400, c_lime, 1, false);
  drawSpriteExt(s, 0, 100, 100, 8, 8, 0, c_white, 1);   // (100, 100)-(228, 228)
  drawSpriteExt(s, 0, 300, 300, 4, 4, 45, c_white, 1);  // a diamond (300, 300) (345, 255) (390, 300) (345, 345)
  drawSpriteExt(s, 0, 100, 300, 4, 4, 0, c_white, 0.5);
  Image im = end();
  EXPECT_EQ(at(im, 110, 110), (Rgb{255, 0, 0}));
  EXPECT_EQ(at(im, 220, 220), (Rgb{0, 0, 255}));
  EXPECT_EQ(at(im, 305, 260), (Rgb{0, 255, 0}));  // outside the diamond, inside its box
  EXPECT_EQ(at(im, 385, 340), (Rgb{0, 255, 0}));
  Rgb inside = at(im, 345, 300);
  EXPECT_EQ(inside.g, 0);
  Rgb half = at(im, 110, 310);  // still blended at half alpha
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_NEAR(half.g, 128, 2);
}

TEST_F(Backend, DrawsOfOneTextureBatchIntoOneCall) {
  addHalves();
  int s = spriteIndex("spr_test_halves");
  begin();
  for (int i = 0; i < 100; ++i) drawSpriteStretchedExt(s, 0, 10 + i * 17, 500, 16, 32, c_white, 0.8);
  drawRectangleColour(0, 0, 10, 10, c_red, 1, false);
  for (int i = 0; i < 10; ++i) drawSpritePos(s, 0, i * 20, 700, i * 20 + 16, 700, i * 20 + 20, 716, i * 20, 716, 1);
  drawSetFont(fontIndex("font_map_detail"));
  drawText(100, 800, "Batched glyphs");
  end();
  EXPECT_EQ(sdl_->drawCalls(), 112);
  EXPECT_EQ(sdl_->batches(), 4);

  // The software renderer copies plain sprites one by one: faster there than triangles.
  begin();
  for (int i = 0; i < 10; ++i) drawSpriteExt(s, 0, 10 + i * 17, 500, 2, 2, i * 36, c_white, 0.8);
  end();
  EXPECT_EQ(sdl_->batches(), 10);
}

TEST_F(Backend, ALineKeptOnScreenLooksTheSameFromItsOwnPicture) {
  // Frame 1 draws glyph by glyph; from frame 2 the steady line comes from its own picture, while
  // the line that changes every frame stays on glyphs.
  drawSetFont(fontIndex("font_map_detail"));
  std::vector<Image> frames;
  std::vector<long> calls;
  for (int f = 0; f < 3; ++f) {
    begin();
    drawSetColour(makeColourRgb(255, 200, 40));
    drawText(300, 200, "Pelloq niño ¿Qué? fj Tí");
    drawSetColour(c_white);
    drawText(300, 400, "Frame " + std::to_string(f));
    frames.push_back(end());
    calls.push_back(sdl_->batches());
  }
  EXPECT_EQ(calls[0], 1);  // one atlas page
  EXPECT_EQ(calls[1], 2);  // the steady line's picture, then the atlas again
  int differing = 0;
  for (int y = 180; y < 280; ++y)
    for (int x = 280; x < 1200; ++x) {
      Rgb a = at(frames[0], x, y), b = at(frames[2], x, y);
      differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 3;
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(inkSpan(frames[2], 180, 280).second, 600);
}

TEST_F(Backend, TheOverlayShowsOnlyWhenOnAndF3TogglesIt) {
  begin();
  Image off = end();
  EXPECT_FALSE(sdl_->overlay());
  auto pressF3 = [this] {
    engine_->input().keyEvent(vk::f3, true);
    engine_->input().beginStep();
    engine_->input().keyEvent(vk::f3, false);
  };
  pressF3();
  begin();
  Image on = end();
  EXPECT_TRUE(sdl_->overlay());
  auto span = inkSpan(on, 0, 40);
  EXPECT_LT(span.first, 40);
  EXPECT_EQ(inkSpan(off, 0, 40).second, -1);
  EXPECT_EQ(sdl_->drawCalls(), 0);  // its own drawing is not counted
  engine_->input().beginStep();
  pressF3();
  begin();
  EXPECT_EQ(inkSpan(end(), 0, 40).second, -1);
}

TEST_F(Backend, AScreenshotIsA1920x1080PngOfTheLastFrame) {
  begin();
  drawRectangleColour(0, 0, 1920, 1080, c_orange, 1, false);
  end();
  auto path = std::filesystem::temp_directory_path() / ("render_shot_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(engine_->renderer().screenshot(path.string()));
  auto back = readPng(path.string());
  std::filesystem::remove(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 1920);
  EXPECT_EQ(back->height, 1080);
  EXPECT_EQ(at(*back, 960, 540), (Rgb{255, 160, 64}));
}

TEST_F(Backend, AFrameNotComposedDrawsNothingAndKeepsTheLastPicture) {
  begin();
  drawRectangleColour(0, 0, 1920, 1080, c_red, 1, false);
  end();
  engine_->renderer().setComposing(false);
  begin();
  drawRectangleColour(0, 0, 1920, 1080, c_blue, 1, false);
  drawRectangleColour(0, 0, 10, 10, c_lime, 1, false);
  Image im = end();
  EXPECT_EQ(engine_->renderer().drawCalls(), 2);  // counted all the same
  EXPECT_EQ(at(im, 960, 540), (Rgb{255, 0, 0}));
  EXPECT_EQ(at(im, 5, 5), (Rgb{255, 0, 0}));
  engine_->renderer().setComposing(true);
  begin();
  drawRectangleColour(0, 0, 1920, 1080, c_blue, 1, false);
  im = end();
  EXPECT_EQ(at(im, 960, 540), (Rgb{0, 0, 255}));
}

// The software renderer keeps a picture drawn at the same size frame after frame as a copy at
// that size, from its second frame on; the copy must show what the scaled draw showed.
TEST_F(Backend, APictureScaledFrameAfterFrameComesFromItsOwnCopyAndLooksTheSame) {
  addHalves();
  const int s = spriteIndex("spr_test_halves");
  auto frame = [&] {
    begin();
    drawSpriteExt(s, 0, 100, 100, 3, 3, 0, c_white, 1);     // red on [100, 124), blue on [124, 148)
    drawSpriteExt(s, 0, 448, 100, -3, 3, 0, c_white, 1);    // mirrored: blue on [400, 424), red after
    drawSpriteExt(s, 0, 600, 100, 3, 3, 0, c_white, 0.5);   // translucent, over black
    drawSpriteStretched(s, 0, 700, 100, 50, 30);            // red on [700, 725)
    return end();
  };
  const Image first = frame();
  EXPECT_EQ(sdl_->scaledCopies(), 0);
  frame();
  const Image kept = frame();
  EXPECT_EQ(sdl_->scaledCopies(), 3);  // the translucent one shares the first's copy
  for (int y = 96; y < 152; ++y)
    for (int x = 96; x < 760; ++x) ASSERT_EQ(at(kept, x, y), at(first, x, y)) << x << ", " << y;
  EXPECT_EQ(at(kept, 101, 101), (Rgb{255, 0, 0}));
  EXPECT_EQ(at(kept, 147, 147), (Rgb{0, 0, 255}));
  EXPECT_EQ(at(kept, 148, 120), (Rgb{0, 0, 0}));
  EXPECT_EQ(at(kept, 401, 101), (Rgb{0, 0, 255}));
  EXPECT_EQ(at(kept, 447, 101), (Rgb{255, 0, 0}));
  EXPECT_EQ(at(kept, 610, 110).r, 128);
  EXPECT_EQ(at(kept, 724, 129), (Rgb{255, 0, 0}));
  EXPECT_EQ(at(kept, 726, 101), (Rgb{0, 0, 255}));
}

// A view much smaller than the frame has its room drawn at its own size and scaled up once; the
// GUI over it is not scaled, and room drawing after the GUI's still lands through the view.
TEST_F(Backend, TheRoomOfASmallViewIsScaledOnceUnderTheGui) {
  const View view{100, 50, 960, 540, 0};
  begin(view);
  engine_->drawState().layer = Layer::Room;
  drawRectangleColour(0, 0, 4000, 4000, c_red, 1, false);
  drawRectangleColour(100, 50, 101, 51, c_lime, 1, false);  // the view's top-left room pixel
  drawRectangleColour(1059, 589, 1060, 590, c_blue, 1, false);  // its bottom-right one
  engine_->drawState().layer = Layer::Gui;
  drawRectangleColour(960, 540, 961, 541, c_white, 1, false);
  engine_->drawState().layer = Layer::Room;
  drawRectangleColour(580, 320, 581, 321, c_yellow, 1, false);  // the view's centre, after the GUI
  Image im = end();
  EXPECT_EQ(at(im, 0, 0), (Rgb{0, 255, 0}));
  EXPECT_EQ(at(im, 1, 1), (Rgb{0, 255, 0}));
  EXPECT_EQ(at(im, 2, 2), (Rgb{255, 0, 0}));
  EXPECT_EQ(at(im, 1918, 1078), (Rgb{0, 0, 255}));
  EXPECT_EQ(at(im, 1919, 1079), (Rgb{0, 0, 255}));
  EXPECT_EQ(at(im, 1917, 1077), (Rgb{255, 0, 0}));
  EXPECT_EQ(at(im, 960, 540), (Rgb{255, 255, 0}));
  EXPECT_EQ(at(im, 961, 541), (Rgb{255, 255, 0}));
  EXPECT_EQ(at(im, 959, 539), (Rgb{255, 0, 0}));
}

// The clear is left out only under an opaque picture that covers everything; elsewhere a frame
// starts black, not with what the last one showed.
TEST_F(Backend, AFrameIsBlackWhereItsFirstOpaquePictureDoesNotReach) {
  addHalves();
  const int s = spriteIndex("spr_test_halves");
  for (View view : {View{}, View{0, 0, 960, 540, 0}}) {
    begin(view);
    engine_->drawState().layer = Layer::Room;
    drawRectangleColour(0, 0, 1920, 1080, c_lime, 1, false);
    end();
    begin(view);
    engine_->drawState().layer = Layer::Room;
    drawSpriteStretched(s, 0, 0, 0, view.width / 2, view.height);
    Image im = end();
    EXPECT_EQ(at(im, 10, 540), (Rgb{255, 0, 0})) << view.width;
    EXPECT_EQ(at(im, 1500, 540), (Rgb{0, 0, 0})) << view.width;
    begin(view);
    engine_->drawState().layer = Layer::Room;
    drawSpriteStretched(s, 0, 0, 0, view.width, view.height);
    im = end();
    EXPECT_EQ(at(im, 10, 540), (Rgb{255, 0, 0})) << view.width;
    EXPECT_EQ(at(im, 1900, 540), (Rgb{0, 0, 255})) << view.width;
  }
}

}  // namespace
