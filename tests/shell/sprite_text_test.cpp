// What each sprite font draws: one frame a character at its slot, through the recording renderer.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/draw.h"
#include "shell/sprite_text.h"
#include "shell/utf8.h"
#include "shell_fixture.h"

using namespace shell;

namespace {

// The part of a draw command that the font rules decide: which frame is drawn, and where its slot
// starts.
struct Glyph {
  int frame;
  double x;
  bool operator==(const Glyph&) const = default;
};

// GoogleTest finds this through the argument's namespace and prints readable glyphs when a
// comparison fails.
std::ostream& operator<<(std::ostream& os, const Glyph& g) { return os << "{frame " << g.frame << ", x " << g.x << "}"; }

class SpriteText : public ShellTest {
 protected:
  // The base set-up must run first, because it makes the engine that takes the recorder and the
  // sprites.
  void SetUp() override {
    ShellTest::SetUp();
    recorder = &recordDrawing();
    // Frame counts the rules need: spr_font reaches code 255, spr_font_game frame 105.
    defineFont("spr_font", 224);
    // Exactly the letters A to Z, so code minus 65 is in range only from 0 to 25.
    defineFont("spr_font_menu", 26);
    defineFont("spr_font_menu_2", 26);
    // 26 capitals, 26 small letters, the unused frame 52 and ten digits make 63.
    defineFont("spr_minimal_font", 63);
    defineFont("spr_font_game", 106);
  }
  void defineFont(const std::string& name, int frames) { defineSprite(name, frames); }
  // Turns the recorded commands into glyphs and then clears the recorder, so each call sees only
  // what was drawn since the last one. Checks on other command fields must therefore come before
  // it.
  std::vector<Glyph> drawn(const char* sprite) {
    std::vector<Glyph> out;
    const int index = platform::spriteIndex(sprite);
    for (const auto& c : recorder->commands()) {
      EXPECT_EQ(c.sprite, index);
      out.push_back({c.frame, c.x});
    }
    recorder->clear();
    return out;
  }
  const std::vector<platform::DrawCommand>& commands() { return recorder->commands(); }
  // Not owned: the engine holds the recorder, so the pointer is good only while that engine and
  // renderer live.
  platform::RecordingRenderer* recorder = nullptr;
};

TEST_F(SpriteText, NeutralFontFramesAreCodeMinus32) {
  dibujarTextoNeutro("A b", 100, 40, 20, 2);
  ASSERT_EQ(commands().size(), 3u);
  for (const auto& c : commands()) {
    EXPECT_EQ(c.kind, platform::DrawKind::Sprite);
    EXPECT_EQ(c.y, 40);
    EXPECT_EQ(c.xscale, 2);
    EXPECT_EQ(c.yscale, 2);
    EXPECT_EQ(c.angle, 0);
  }
  // The step is spacing times scale, 20 * 2 = 40, and the space is drawn as frame 0 rather than
  // skipped. "A" is 65 - 32 = 33.
  EXPECT_EQ(drawn("spr_font"), (std::vector<Glyph>{{33, 100}, {0, 140}, {66, 180}}));

  // Accents are one character each: ñ is code 241, ¿ 191, é 233.
  dibujarTextoNeutro("Pelloq niño", 0, 0, 10, 1);
  EXPECT_EQ(drawn("spr_font"), (std::vector<Glyph>{{48, 0}, {69, 10}, {76, 20}, {76, 30}, {79, 40}, {81, 50},
                                                   {0, 60}, {78, 70}, {73, 80}, {209, 90}, {79, 100}}));
  dibujarTextoNeutro("¿Qué?", 0, 0, 10, 1);
  EXPECT_EQ(drawn("spr_font"), (std::vector<Glyph>{{159, 0}, {49, 10}, {85, 20}, {201, 30}, {31, 40}}));
  // Control characters and codes past the strip leave their slots empty.
  dibujarTextoNeutro("a\nb€", 0, 0, 10, 1);
  // The newline (10 - 32 is negative) and the euro sign (far past frame 223) still use up slots 10
  // and 30. The newline doesn't start a new line either, so "b" stands at 20.
  EXPECT_EQ(drawn("spr_font"), (std::vector<Glyph>{{65, 0}, {66, 20}}));
}

TEST_F(SpriteText, MenuFontDrawsCapitalsOnly) {
  dibuarTextoMenu("Vs 2", 100, 0, 10, 5);
  // Small letters are raised first, so "s" becomes "S", 83 - 65 = 18. The space and the digit fall
  // below "A" and leave their slots empty.
  EXPECT_EQ(drawn("spr_font_menu"), (std::vector<Glyph>{{21, 100}, {18, 150}}));
  dibuarTextoMenu("Pelloq niño", 0, 0, 10, 1);  // Ñ lies past the 26 capitals
  EXPECT_EQ(drawn("spr_font_menu"), (std::vector<Glyph>{{15, 0}, {4, 10}, {11, 20}, {11, 30}, {14, 40}, {16, 50},
                                                        {13, 70}, {8, 80}, {14, 100}}));
}

TEST_F(SpriteText, SecondMenuFontFoldsAccentedCapitals) {
  dibuarTextoMenuSimple("ÉXITO", 0, 0, 10, 1);
  EXPECT_EQ(drawn("spr_font_menu_2"), (std::vector<Glyph>{{4, 0}, {23, 10}, {8, 20}, {19, 30}, {14, 40}}));
  // Small accented letters are raised first, so they fold too.
  dibuarTextoMenuSimple("¿Qué?", 0, 0, 10, 1);
  // Both question marks lack a frame, so the first glyph starts at 10, not 0.
  EXPECT_EQ(drawn("spr_font_menu_2"), (std::vector<Glyph>{{16, 10}, {20, 20}, {4, 30}}));
  dibuarTextoMenuSimple("Pelloq niño", 0, 0, 10, 1);
  // Here ñ folds to "N", frame 13 at 90, the slot the first menu font leaves empty.
  EXPECT_EQ(drawn("spr_font_menu_2"), (std::vector<Glyph>{{15, 0}, {4, 10}, {11, 20}, {11, 30}, {14, 40}, {16, 50},
                                                          {13, 70}, {8, 80}, {13, 90}, {14, 100}}));
  dibuarTextoMenuSimple("ÁÍÓÚÜáíóúü", 0, 0, 1, 1);
  std::vector<int> frames;
  for (const auto& c : commands()) frames.push_back(c.frame);
  // Ú and Ü both become "U", frame 20, and the small letters repeat the capitals' frames in the
  // same order.
  EXPECT_EQ(frames, (std::vector<int>{0, 8, 14, 20, 20, 0, 8, 14, 20, 20}));
  recorder->clear();
  dibuarTextoMenuSimple("AB", 0, 0, 10, 1, 0.25);
  for (const auto& c : commands()) EXPECT_EQ(c.alpha, 0.25);
}

TEST_F(SpriteText, MinimalFontSkipsFrame52) {
  dibujarTextoMinimalista("Ok 10", 0, 0, 10, 8);
  // "0" comes after "9" in the strip, so "1" is 53 and "0" is 62. The space leaves the slot at 160
  // empty.
  EXPECT_EQ(drawn("spr_minimal_font"), (std::vector<Glyph>{{14, 0}, {36, 80}, {53, 240}, {62, 320}}));
  dibujarTextoMinimalista("Zz9-ñ", 0, 0, 10, 1);
  EXPECT_EQ(drawn("spr_minimal_font"), (std::vector<Glyph>{{25, 0}, {51, 10}, {61, 20}}));
  dibujarTextoMinimalista("Pelloq niño", 0, 0, 10, 1);
  EXPECT_EQ(drawn("spr_minimal_font"), (std::vector<Glyph>{{15, 0}, {30, 10}, {37, 20}, {37, 30}, {40, 40},
                                                           {42, 50}, {39, 70}, {34, 80}, {40, 100}}));
}

TEST_F(SpriteText, GameFontStretchesEveryGlyph) {
  // The spacing of 30 is used as it stands, without a scale, and may be smaller than the glyph's
  // width of 50, so neighbours can overlap.
  dibujarTexto("Hi !", 0, 10, 30, 50, 50);
  ASSERT_EQ(commands().size(), 4u);
  for (const auto& c : commands()) {
    EXPECT_EQ(c.kind, platform::DrawKind::SpriteStretched);
    EXPECT_EQ(c.x2 - c.x, 50);
    EXPECT_EQ(c.y, 10);
    EXPECT_EQ(c.y2, 60);
  }
  // Codes count from "!", so "H" is 72 - 33 = 39; the space has its own glyph at the end of the
  // strip, frame 105.
  EXPECT_EQ(drawn("spr_font_game"), (std::vector<Glyph>{{39, 0}, {72, 30}, {105, 60}, {0, 90}}));
  // ñ (frame 208) lies past the strip's 106 frames; a tab draws the space glyph.
  dibujarTexto("niño\t", 0, 0, 22, 30, 30);
  EXPECT_EQ(drawn("spr_font_game"), (std::vector<Glyph>{{77, 0}, {72, 22}, {78, 66}, {105, 88}}));
}

// The draw state is set to red and 0.3 beforehand, so a font that picked up either would show it
// in its command.
TEST_F(SpriteText, DrawColourAndAlphaChangeNothing) {
  platform::drawSetColour(platform::c_red);
  platform::drawSetAlpha(0.3);
  dibujarTextoNeutro("a", 0, 0, 1, 1);
  dibuarTextoMenu("a", 0, 0, 1, 1);
  dibuarTextoMenuSimple("a", 0, 0, 1, 1);
  dibujarTextoMinimalista("a", 0, 0, 1, 1);
  dibujarTexto("a", 0, 0, 1, 1, 1);
  ASSERT_EQ(commands().size(), 5u);
  for (const auto& c : commands()) {
    EXPECT_EQ(c.colour, platform::c_white);
    EXPECT_EQ(c.alpha, 1);
  }
}

TEST_F(SpriteText, TheTintedNeutralFontTakesItsOwnColourAndAlpha) {
  dibujarTextoNeutroTinted("0 7", 900, 350, 24, 2, 3988735, 0.4);
  EXPECT_EQ(drawn("spr_font"), (std::vector<Glyph>{{16, 900}, {0, 948}, {23, 996}}));
  // The same glyph drawn twice, with and without the last argument, to show that alpha defaults to
  // 1 and isn't carried over from the call before.
  dibujarTextoNeutroTinted("7", 0, 0, 24, 2, 3988735, 0.4);
  dibujarTextoNeutroTinted("7", 0, 0, 24, 2, platform::c_red);
  ASSERT_EQ(commands().size(), 2u);
  EXPECT_EQ(commands()[0].colour, 3988735u);
  EXPECT_EQ(commands()[0].alpha, 0.4);
  EXPECT_EQ(commands()[1].colour, platform::c_red);
  EXPECT_EQ(commands()[1].alpha, 1) << "opaque unless asked";
}

TEST_F(SpriteText, EmptyTextDrawsNothing) {
  dibujarTextoNeutro("", 0, 0, 20, 1);
  dibuarTextoMenu("", 0, 0, 20, 1);
  dibuarTextoMenuSimple("", 0, 0, 20, 1);
  dibujarTextoMinimalista("", 0, 0, 20, 1);
  dibujarTexto("", 0, 0, 20, 20, 20);
  EXPECT_TRUE(commands().empty());
}

// The art generator may make shorter strips: codes past the end leave empty slots, never a
// frame outside the strip.
TEST_F(SpriteText, ShortStripsLeaveTheRestEmpty) {
  // Defining the sprite again replaces the strip from the set-up. With 95 frames "~" (126 - 32 =
  // 94) is the last to fit, and ñ leaves slot 10 empty.
  defineFont("spr_font", 95);  // printable ASCII only
  defineFont("spr_font_game", 94);
  dibujarTextoNeutro("~ñ a", 0, 0, 10, 1);
  EXPECT_EQ(drawn("spr_font"), (std::vector<Glyph>{{94, 0}, {0, 20}, {65, 30}}));
  dibujarTexto("~ a", 0, 0, 10, 10, 10);
  // The space glyph, frame 105, lies past the 94 frames too, so even the space leaves an empty
  // slot.
  EXPECT_EQ(drawn("spr_font_game"), (std::vector<Glyph>{{93, 0}, {64, 20}}));
}

// A font whose art is missing is a one-frame placeholder: only frame 0 may ever be drawn.
TEST_F(SpriteText, OneFrameStripsDrawOnlyFrameZero) {
  for (const char* font : {"spr_font", "spr_font_menu", "spr_font_menu_2", "spr_minimal_font", "spr_font_game"})
    defineFont(font, 1);
  // Mixes accents, digits, a control character and a malformed byte, to try each font's rule with
  // codes on both sides of its strip.
  const std::string text = "Año ¿Qué? 1234567890 ~\x01\xff";
  dibujarTextoNeutro(text, 0, 0, 10, 1);
  dibuarTextoMenu(text, 0, 0, 10, 1);
  dibuarTextoMenuSimple(text, 0, 0, 10, 1);
  dibujarTextoMinimalista(text, 0, 0, 10, 1);
  dibujarTexto(text, 0, 0, 10, 10, 10);
  // Only "!" maps to frame 0 of the game font and the text has none, so this check is on the five
  // calls together, not on each font.
  EXPECT_FALSE(commands().empty());
  for (const auto& c : commands()) EXPECT_EQ(c.frame, 0);
}

// A malformed sequence gives one U+FFFD as a whole: the two bytes C0 AF and the three bytes ED A0
// 80 take one slot, not two or three.
TEST(Utf8, MalformedBytesTakeOneSlotEach) {
  EXPECT_EQ(utf8CodePoints("a\xc3\xb1"), U"añ");
  // The literal is split because "a" is a hex digit and would otherwise be read as part of the
  // escape.
  EXPECT_EQ(utf8CodePoints("\xff" "a"), U"\uFFFDa");
  EXPECT_EQ(utf8CodePoints("\xc3"), U"\uFFFD");               // cut short at the end
  EXPECT_EQ(utf8CodePoints("\xe2\x82" "a"), U"\uFFFDa");      // cut short before a letter
  EXPECT_EQ(utf8CodePoints("\xc0\xaf"), U"\uFFFD");           // overlong
  EXPECT_EQ(utf8CodePoints("\xed\xa0\x80"), U"\uFFFD");       // surrogate
  EXPECT_EQ(utf8CodePoints("\xf0\x9f\x98\x80"), U"\U0001F600");
  // The text has 12 bytes in UTF-8, since ñ takes two; slots go by characters.
  EXPECT_EQ(utf8Length("Pelloq niño"), 11u);
}

}  // namespace
