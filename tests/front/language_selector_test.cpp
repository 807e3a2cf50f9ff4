#include <gtest/gtest.h>

#include <algorithm>

#include "front/language_selector_view.h"
#include "platform/draw.h"
#include "shell/screens_fixture.h"

namespace {

using testing_shell::ScreensTest;

class LanguageSelectorTest : public ScreensTest {
 protected:
  front::LanguageSelectorView* selector() { return engine().world().first<front::LanguageSelectorView>(); }
  // The frames of the three bars as the last frame drew them, in order.
  std::vector<int> barFrames() {
    std::vector<int> frames;
    for (const auto& c : spritesOf("hud_big_selection_bar")) frames.push_back(c.frame);
    return frames;
  }
};

TEST_F(LanguageSelectorTest, WithoutConfigItShowsSpanishSelectedAndOkStoresAndLoadsIt) {
  start();
  steps(1);
  ASSERT_EQ(room(), shell::rooms::kLanguage);
  EXPECT_EQ(barFrames(), (std::vector<int>{1, 0, 1})) << "Espanol selected";
  EXPECT_FALSE(g().LANG);
  EXPECT_EQ(shell::get_text(0), shell::kTextNotFound) << "no table yet";

  click(1650, 928);  // Ok at once
  EXPECT_EQ(room(), shell::rooms::kTitle);
  EXPECT_EQ(g().LANG, "ESP");
  EXPECT_EQ(shell::get_text(0), "PRESIONA PANTALLA");
  EXPECT_NE(readFile(shell::kConfigFile).find("ESP"), std::string::npos);
}

TEST_F(LanguageSelectorTest, EachBarSelectsItsCodeAndOnlyOkLeaves) {
  start();
  struct Case {
    double x, y;
    int selected;
  };
  // Inside each bar, then on the edges of the first bar (strict: outside) and between bars.
  const Case cases[] = {{985, 232, 0}, {985, 600, 2}, {985, 425, 1}, {530, 232, 1},
                        {985, 160, 1}, {1440, 232, 1}, {985, 320, 1}};
  for (const Case& c : cases) {
    click(c.x, c.y);
    EXPECT_EQ(selector()->selected, c.selected) << c.x << ", " << c.y;
    EXPECT_EQ(room(), shell::rooms::kLanguage);
  }
  key(13);  // no keyboard here
  EXPECT_EQ(room(), shell::rooms::kLanguage);
  click(985, 232);
  click(1650, 928);
  EXPECT_EQ(g().LANG, "PRT");
  EXPECT_EQ(shell::get_text(0), "TOQUE NA TELA");
}

TEST_F(LanguageSelectorTest, AStoredLanguageGoesOnAtOnceWritingNothing) {
  writeConfig("ENG");
  const std::string before = readFile(shell::kConfigFile);
  start();
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kTitle);
  EXPECT_EQ(shell::get_text(0), "TOUCH THE SCREEN");
  EXPECT_EQ(readFile(shell::kConfigFile), before);
}

TEST_F(LanguageSelectorTest, DrawsThePointerPositionAtTheTopLeft) {
  start();
  engine().input().mouseMove(812, 64);
  steps(1);
  // "812 - 64" in the neutral font: '8' is frame 24, ' ' 0, '-' 13.
  std::vector<int> frames;
  for (const auto& c : spritesOf("spr_font"))
    if (c.y == 15) frames.push_back(c.frame);
  EXPECT_EQ(frames, (std::vector<int>{24, 17, 18, 0, 13, 0, 22, 20}));

  // A 1280 x 720 window maps its pixels to halves of GUI pixels: the position keeps them.
  engine().input().mouseMove(151.5, 64);
  steps(1);
  EXPECT_TRUE(neutralTextDrawn("151.50 - 64"));
}

}  // namespace
