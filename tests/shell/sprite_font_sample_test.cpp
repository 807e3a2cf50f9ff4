// A small room with one line in each sprite font, drawn by the real software renderer with the
// game's own font art. SPRITE_FONT_SAMPLE=<file.png> keeps the picture for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/draw.h"
#include "platform/sdl_renderer.h"
#include "shell/sprite_text.h"
#include "shell_fixture.h"

namespace {

struct FontSample : platform::Instance {
  GAME_OBJECT(FontSample, platform::Instance)
  void onDrawGui() override {
    platform::drawRectangleColour(0, 0, 1920, 1080, platform::makeColourRgb(24, 32, 64), 1, false);
    platform::drawSetColour(platform::c_red);  // the fonts ignore it
    shell::dibujarTextoNeutro("Neutro: Pelloq niño ¿Qué? 0123", 40, 60, 22, 2);
    shell::dibuarTextoMenu("Menu: Pelloq niño ¿Qué?", 40, 220, 12, 5);
    shell::dibuarTextoMenuSimple("Simple: Pelloq niño ¿Qué?", 40, 380, 12, 5);
    shell::dibujarTextoMinimalista("Minimal: Pelloq niño Qué 1234567890", 40, 540, 12, 4);
    shell::dibujarTexto("Juego: Pelloq niño ¿Qué?", 40, 700, 30, 50, 50);
    shell::dibujarTexto("Retry Battle", 40, 800, 22, 30, 30);
  }
};

class SpriteFontSample : public ShellTest {};

bool lit(const platform::Image& img, int x0, int y0, int w, int h) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const auto* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
      if (p[0] > 120 && p[1] > 120) return true;  // brighter than the dark blue ground
    }
  return false;
}

TEST_F(SpriteFontSample, EachFontDrawsItsLine) {
  auto renderer = platform::SdlRenderer::createSoftware(eng());
  ASSERT_TRUE(renderer);
  auto* sdl = renderer.get();
  eng().setRenderer(std::move(renderer));
  eng().objects().add<FontSample>();
  eng().rooms().add({.name = "sala_font_sample", .instances = {{"FontSample", 0, 0, 0}}});
  eng().start("sala_font_sample");
  eng().step();
  const platform::Image img = sdl->capture();
  ASSERT_EQ(img.width, 1920);
  if (const char* keep = std::getenv("SPRITE_FONT_SAMPLE")) {
    EXPECT_TRUE(sdl->screenshot(keep));
  }
  // The first glyph of every line shows; the slot of a character the font lacks stays empty.
  EXPECT_TRUE(lit(img, 40, 60, 44, 60));    // neutral "N"
  EXPECT_TRUE(lit(img, 40, 220, 60, 60));   // menu "M"
  EXPECT_TRUE(lit(img, 40, 380, 60, 60));   // second menu "S"
  EXPECT_TRUE(lit(img, 40, 540, 48, 56));   // minimal "M"
  EXPECT_TRUE(lit(img, 40, 700, 50, 50));   // game "J"
  EXPECT_FALSE(lit(img, 40 + 5 * 60, 220, 60, 70)) << "the menu font has no space glyph";
}

}  // namespace
