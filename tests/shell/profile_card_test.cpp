// The profile card, through the drawing recorder.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "platform/draw.h"
#include "shell/profile.h"
#include "shell/profile_card.h"
#include "shell/texts.h"

namespace {

using namespace testing_shell;
using platform::DrawCommand;
using platform::DrawKind;

// The card is checked by what it asks the renderer to draw, so no picture is needed. The sprites
// it looks up by name are defined here with set frame counts, and the language is fixed because
// the level line is translated.
class ProfileCardTest : public GameTest {
 protected:
  ProfileCardTest() {
    auto recorder = std::make_unique<platform::RecordingRenderer>();
    // The plain pointer is taken before the move, which leaves the unique_ptr empty.
    rec = recorder.get();
    engine().setRenderer(std::move(recorder));
    engine().sprites().define({.name = "spr_profile_card_list", .frames = 47, .width = 32, .height = 32});
    engine().sprites().define({.name = "spr_font", .frames = 96, .width = 16, .height = 16});
    shell::init_langs_list("ESP");
  }

  // The lines the neutral font drew, read back from its frames (frame = code - 32).
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    const int font = platform::spriteIndex("spr_font");
    double line_y = -1;
    for (const auto& c : rec->commands()) {
      if (c.kind != DrawKind::Sprite || c.sprite != font) continue;
      // A change of y starts a new line, so two texts drawn one after the other at the same height
      // would join into one. Gaps are not filled in: the space in "Nivel 2" has to be a drawn
      // frame 0.
      if (out.empty() || c.y != line_y) out.emplace_back();
      line_y = c.y;
      out.back() += static_cast<char>(c.frame + 32);
    }
    return out;
  }

  // Keeps the order of drawing, which the tests rely on when they index balls and bars.
  std::vector<DrawCommand> spritesOf(const std::string& name) {
    std::vector<DrawCommand> out;
    const int sprite = platform::spriteIndex(name);
    for (const auto& c : rec->commands())
      if (c.kind == DrawKind::Sprite && c.sprite == sprite) out.push_back(c);
    return out;
  }
  std::vector<DrawCommand> rectangles() {
    std::vector<DrawCommand> out;
    for (const auto& c : rec->commands())
      if (c.kind == DrawKind::Rectangle) out.push_back(c);
    return out;
  }

  // Not owned: the engine holds the renderer, and this stays valid only while that renderer is
  // set.
  platform::RecordingRenderer* rec = nullptr;
};

TEST_F(ProfileCardTest, DrawsGoldNameLevelAvatarBallsAndBar) {
  g().gameData = shell::GameData{};
  g().gameData->gold = 1234;
  g().profile = shell::createProfile("Ana", 7);
  g().profile.level = 2;
  g().profile.exp = 150;  // half of the 300 needed at level 2
  g().ostrivan_balls = {1, 0, 1, 0, 0};  // a short list: balls 5 and 6 count as not collected
  shell::draw_profile_card();

  EXPECT_EQ(texts(), (std::vector<std::string>{"1234", "Ana", "Nivel 2"}));
  ASSERT_EQ(spritesOf("spr_item_gold").size(), 1u);
  auto avatar = spritesOf("spr_profile_card_list");
  ASSERT_EQ(avatar.size(), 1u);
  EXPECT_EQ(avatar[0].frame, 7);
  EXPECT_EQ(avatar[0].xscale, 3);
  EXPECT_EQ(avatar[0].layer, platform::Layer::Gui);

  auto balls = spritesOf("Sprite3179");
  ASSERT_EQ(balls.size(), 7u);
  // Collected balls are white and the rest black. Only entries 0 and 2 of the list are 1, and
  // positions past its end must be read as 0.
  const uint32_t want[] = {platform::c_white, platform::c_black, platform::c_white, platform::c_black,
                           platform::c_black, platform::c_black, platform::c_black};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(balls[i].colour, want[i]) << "ball " << i;
    EXPECT_EQ(balls[i].xscale, 3);
  }
  // Ball 3 already stands on the second row, one step of 26 below ball 0.
  EXPECT_EQ(balls[3].y - balls[0].y, 26) << "two rows";
  EXPECT_EQ(balls[1].x - balls[0].x, 26);
  EXPECT_EQ(balls[4].y, balls[6].y);

  auto bars = rectangles();
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_TRUE(bars[0].outline);
  EXPECT_EQ(bars[0].colour, platform::c_black);
  EXPECT_EQ(bars[0].x2 - bars[0].x, 180);
  EXPECT_EQ(bars[0].y2 - bars[0].y, 16);
  EXPECT_FALSE(bars[1].outline);
  // The fill is inset by 2 on each side, so a full bar is 180 - 4 = 176 wide and 150 of 300 gives
  // 88. The height is 16 - 4 = 12 in the same way.
  EXPECT_EQ(bars[1].x2 - bars[1].x, 88);
  EXPECT_EQ(bars[1].y2 - bars[1].y, 12);
  // The black used for the bar must not leak into whatever is drawn next.
  EXPECT_EQ(platform::drawGetColour(), platform::c_white);
}

TEST_F(ProfileCardTest, BarFillStaysInsideTheBar) {
  g().profile.level = 1;
  // Level 1 needs 150, so an unclamped fill would be more than 600 times the width of the bar.
  g().profile.exp = 100000;  // loaded data past the need
  g().ostrivan_balls.clear();
  shell::draw_profile_card();
  auto bars = rectangles();
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_LE(bars[1].x2, bars[0].x2 - 2);
  EXPECT_EQ(texts().at(0), "0") << "no game yet: no gold";
  for (const auto& b : spritesOf("Sprite3179")) EXPECT_EQ(b.colour, platform::c_black);
}

}  // namespace
