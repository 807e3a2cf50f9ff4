/*
 * Checks the season pass screen: the geometry of its progress bar, the limits on the fill, the
 * ways back to the menu and the pixels finally drawn. The fixture passes through the main menu
 * into the room, so a test starts with the view in place. Most tests then look at the draw
 * commands held by the recorder, while the last one puts a software renderer in its place and
 * reads the picture. Changes to the game's data are followed by a step before the drawing is
 * examined.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "collection/season_pass_view.h"
#include "platform/png_file.h"
#include "platform/sdl_renderer.h"
#include "shell/screens_fixture.h"

namespace {

using collection::SeasonPassView;
using testing_shell::ScreensTest;

class SeasonPassTest : public ScreensTest {
 protected:
  // The room change is requested first and a step run after it, so test bodies begin with the room
  // entered.
  SeasonPassTest() {
    toMainMenu();
    engine().gotoRoom(shell::rooms::kSeasonPass);
    steps(1);
  }
  SeasonPassView* view() { return engine().world().first<SeasonPassView>(); }
  // Picks out parts of the bar by exact colour, so track, fill and outline can be told apart only
  // while their colours differ.
  std::vector<platform::DrawCommand> rectangles(uint32_t colour) {
    std::vector<platform::DrawCommand> out;
    for (const auto& c : recorder->commands())
      if (c.kind == platform::DrawKind::Rectangle && c.colour == colour) out.push_back(c);
    return out;
  }
  bool textDrawn(const std::string& text) {
    for (const auto& c : recorder->commands())
      if (c.kind == platform::DrawKind::Text && c.text == text) return true;
    return false;
  }
};

TEST_F(SeasonPassTest, TheBarIsFilledToTwentyEightOfFiftyWhateverThePlayerDid) {
  ASSERT_EQ(room(), shell::rooms::kSeasonPass);
  // Gold and level are set far from a new game's values to show that the bar reads neither.
  g().gameData->gold = 99999;
  g().profile.level = 40;
  steps(1);
  const auto track = rectangles(2636840), fill = rectangles(7257680), outline = rectangles(1315860);
  ASSERT_EQ(track.size(), 1u);
  ASSERT_EQ(fill.size(), 1u);
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(track[0].x, 320);
  EXPECT_EQ(track[0].y, 321);
  EXPECT_EQ(track[0].x2, 1140);
  EXPECT_EQ(track[0].y2, 345);
  // The track is 1140 - 320 = 820 units wide, so 28 of 50 fills 459.2 of them.
  EXPECT_DOUBLE_EQ(fill[0].x2 - fill[0].x, 820 * 28 / 50.0);
  EXPECT_TRUE(outline[0].outline);
  EXPECT_EQ(outline[0].x, 316);
  EXPECT_EQ(outline[0].y2, 349);
  EXPECT_TRUE(textDrawn("28 / 50"));
  EXPECT_FALSE(spritesOf("spr_profile_card_list").empty()) << "the profile card";
}

TEST_F(SeasonPassTest, TheFillNeverLeavesTheBar) {
  struct Case {
    int progress, max;
    double fraction;
  };
  // 80 of 50 is held at 1, -5 at 0, and a maximum of 0 gives 0 instead of a division by zero.
  for (const Case& c : {Case{28, 50, 0.56}, Case{80, 50, 1}, Case{-5, 50, 0}, Case{3, 0, 0}}) {
    view()->season_progress = c.progress;
    view()->season_max = c.max;
    EXPECT_DOUBLE_EQ(view()->progressFraction(), c.fraction) << c.progress << "/" << c.max;
  }
}

TEST_F(SeasonPassTest, EscapeOrTheBackZoneReturnsToTheMenu) {
  key(platform::vk::escape);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_EQ(plays("snd_hud_close"), 1);

  engine().gotoRoom(shell::rooms::kSeasonPass);
  steps(1);
  // The far corner of the back zone: the next test shows that x 102 or y 117 already misses it.
  click(101, 116);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
}

TEST_F(SeasonPassTest, NothingElseReacts) {
  for (auto [x, y] : {std::pair{102.0, 50.0}, {50.0, 117.0}, {730.0, 333.0}, {960.0, 1000.0}}) click(x, y);
  key(13);
  key(platform::vk::left);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kSeasonPass);
  EXPECT_EQ(plays("snd_hud_close"), 0);
}

TEST_F(SeasonPassTest, TheSoftwarePictureShowsTheFilledPartOfTheBar) {
  auto pictures = platform::SdlRenderer::createSoftware(engine());
  ASSERT_TRUE(pictures);
  // Ownership moves to the engine on the next line, so a plain pointer is kept for taking the
  // picture.
  auto* sdl = pictures.get();
  engine().setRenderer(std::move(pictures));
  steps(1);
  const platform::Image im = sdl->capture();
  auto rgb = [&](int x, int y) {
    // Pixels lie row by row, four bytes each; the alpha byte is left out of the comparison.
    const size_t i = (static_cast<size_t>(y) * im.width + x) * 4;
    return platform::makeColourRgb(im.rgba[i], im.rgba[i + 1], im.rgba[i + 2]);
  };
  // The fill ends at 320 + 459.2 = 779.2, so 770 falls inside it and 790 beyond it.
  EXPECT_EQ(rgb(320 + 450, 333), 7257680u) << "filled up to 459 units";
  EXPECT_EQ(rgb(320 + 470, 333), 2636840u) << "track beyond";
  EXPECT_EQ(rgb(316, 333), 1315860u) << "the outline, 4 units out";
  if (const char* keep = std::getenv("SEASON_PASS_SCREENSHOT")) {
    ASSERT_TRUE(sdl->screenshot(keep));
  }
}

}  // namespace
