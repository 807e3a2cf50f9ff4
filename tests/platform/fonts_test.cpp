#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/engine.h"

using namespace platform;

namespace {

class FontsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.log().setEcho(false);
    // The game's detail font, as the game defines it.
    engine_.fonts().define({"font_map_detail", 32, false, ""});
  }
  Engine engine_;
  Fonts& fonts() { return engine_.fonts(); }
};

TEST_F(FontsTest, MeasuresRealGlyphsOfTheDetailFont) {
  int f = fonts().index("font_map_detail");
  EXPECT_FALSE(engine_.log().contains("font not found"));
  // Proportional: an i is narrower than a W, which a per-character estimate cannot tell.
  EXPECT_LT(fonts().width(f, "iiii"), fonts().width(f, "WWWW") / 2);
  // Accented letters are one character each, as wide as their plain letters in DejaVu.
  EXPECT_EQ(fonts().width(f, "niño"), fonts().width(f, "nino"));
  EXPECT_EQ(fonts().width(f, "ção"), fonts().width(f, "cao"));
  // 40 px lines fit the detail font's own line height.
  double own = fonts().lineHeight(f, -1);
  EXPECT_GE(own, 34);
  EXPECT_LE(own, 40);
  EXPECT_EQ(fonts().measure(f, "a\nb\nc", 40, -1).height, 120);
  EXPECT_EQ(fonts().measure(f, "a\nb\nc", -1, -1).height, 3 * own);
}

TEST_F(FontsTest, WrapsAtSpacesWithinTheWidth) {
  int f = fonts().index("font_map_detail");
  std::string text;
  for (int i = 0; i < 60; ++i) {
    if (i) text += ' ';
    text += i % 3 ? "palabra" : "acción";
  }
  auto lines = fonts().layout(f, text, 500);
  ASSERT_GT(lines.size(), 3u);
  std::string joined;
  for (const auto& l : lines) {
    EXPECT_LE(fonts().width(f, l), 500) << l;
    joined += (joined.empty() ? "" : " ") + l;
  }
  EXPECT_EQ(joined, text);
  // A word longer than the width stays whole on a line of its own.
  auto lone = fonts().layout(f, "a supercalifragilisticoespialidoso b", 100);
  ASSERT_EQ(lone.size(), 3u);
  EXPECT_EQ(lone[1], "supercalifragilisticoespialidoso");
  EXPECT_EQ(fonts().layout(f, "uno\r\ndos", -1), (std::vector<std::string>{"uno", "dos"}));
}

TEST_F(FontsTest, AMissingFontFileLogsOnceAndStillMeasures) {
  int f = fonts().define({"fnt_gone", 20, false, "/nonexistent/NoSuchFont.ttf"});
  TextSize a = fonts().measure(f, "hola", -1, -1);
  TextSize b = fonts().measure(f, "adiós", -1, 100);
  EXPECT_GT(a.width, 0);
  EXPECT_GT(b.height, 0);
  int lines = 0;
  for (const auto& l : engine_.log().lines()) lines += l.find("NoSuchFont.ttf") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(fonts().ttf(f), nullptr);
}

TEST(Utf8, DecodesCodePointsAndSurvivesBadBytes) {
  EXPECT_EQ(codePoints("ção"), (std::u32string{0xE7, 0xE3, 'o'}));
  EXPECT_EQ(codePoints("¿Qué?"), (std::u32string{0xBF, 'Q', 'u', 0xE9, '?'}));
  EXPECT_EQ(codePoints("a\xFF" "b"), (std::u32string{'a', 0xFFFD, 'b'}));
  EXPECT_EQ(codePoints("\xC3"), (std::u32string{0xFFFD}));  // cut short
  EXPECT_EQ(codePoints("\xF0\x9F\x98\x80"), (std::u32string{0x1F600}));
}

}  // namespace
