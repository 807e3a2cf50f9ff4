// Screens that once drew over themselves, composed by the software renderer: the achievements
// list scrolled under its header, the credits, a full secret code, and notices in quick
// succession. Set OVERLAP_SCREENSHOT to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <string>

#include "collection/credits_view.h"
#include "collection/logros_view.h"
#include "collection/options_view.h"
#include "collection/secret_code_view.h"
#include "platform/picture_checks.h"
#include "platform/sdl_renderer.h"
#include "shell/screens_fixture.h"

namespace {

using testing_picture::count;
using testing_picture::Rgb;
using testing_shell::ScreensTest;

bool lit(Rgb p) { return p.sum() > 60; }
bool white(Rgb p) { return p.sum() > 700; }
bool gold(Rgb p) { return p.r > 230 && p.g > 170 && p.b < 120; }

class OverlapScreenshot : public ScreensTest {
 protected:
  void SetUp() override {
    auto pictures = platform::SdlRenderer::createSoftware(engine());
    ASSERT_TRUE(pictures);
    sdl = pictures.get();
    engine().setRenderer(std::move(pictures));
    toMainMenu();
  }
  void open(const char* name) {
    engine().gotoRoom(name);
    steps(1);
    ASSERT_EQ(room(), name);
  }
  platform::Image shoot(const std::string& name) { return testing_picture::Shots(sdl, "OVERLAP_SCREENSHOT").take(name); }
  platform::SdlRenderer* sdl = nullptr;
};

TEST_F(OverlapScreenshot, AchievementsScrolledUnderTheirHeader) {
  for (int id : {0, 2, 3, 5}) g().achievements[static_cast<size_t>(id)].unlocked = true;
  open(shell::rooms::kLaboratory);
  click(600, 430);
  auto* logros = engine().world().first<collection::LogrosView>();
  ASSERT_TRUE(logros);
  logros->scroll_target = 110;  // the second card half under the header
  steps(90);
  const platform::Image im = shoot("achievements_scrolled.png");
  // The header's band between the title and the page count stays black over the scrolled card.
  EXPECT_EQ(count(im, {650, 15, 1650, 128}, lit), 0) << "the card shows through the header";
  // The list goes on below it: the third card's trophy.
  EXPECT_GT(count(im, {1640, 470, 1740, 560}, gold), 100);
}

TEST_F(OverlapScreenshot, Credits) {
  open(shell::rooms::kCredits);
  for (int i = 0; i < 21; ++i) key(40);  // the last window, with the longest names
  steps(60);
  const platform::Image im = shoot("credits.png");
  // Both arrows, and the longest names inside the window's dark middle, none past its rim.
  EXPECT_GT(count(im, {1040, 190, 1120, 260}, gold), 100) << "up arrow";
  EXPECT_GT(count(im, {1040, 920, 1120, 990}, gold), 100) << "down arrow";
  EXPECT_GT(count(im, {320, 290, 1460, 880}, white), 2000) << "the names";
  EXPECT_EQ(count(im, {1480, 280, 1800, 900}, white), 0) << "a name past the window";
}

TEST_F(OverlapScreenshot, SecretCodeOfTwentyCharacters) {
  open(shell::rooms::kLaboratory);
  click(1700, 300);  // up: the secret codes
  steps(60);
  click(600, 430);
  auto* code = engine().world().first<collection::SecretCodeView>();
  ASSERT_TRUE(code);
  code->input_text = "WMWMWMWMWMQRSTUVWXYZ";
  steps(1);
  const platform::Image im = shoot("secret_code_20.png");
  // All twenty characters inside the field: the last one at its right end, nothing past it.
  EXPECT_GT(count(im, {530, 425, 1400, 490}, white), 1000) << "the code";
  EXPECT_GT(count(im, {1330, 425, 1400, 490}, white), 20) << "its last character";
  EXPECT_EQ(count(im, {1420, 410, 1600, 500}, white), 0) << "a character past the field";
}

TEST_F(OverlapScreenshot, FiveQuickNotices) {
  open(shell::rooms::kOptions);
  steps(30);
  const platform::Image before = sdl->capture();
  const auto& ok = collection::OptionsView::kOk;
  for (int i = 0; i < 5; ++i) {
    click((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
    steps(2);
  }
  const platform::Image im = shoot("five_notices.png");
  // One veil at 0.9 at most dims the screen: what was lit keeps a tenth, as under a single notice
  // (five veils stacked would leave a hundred-thousandth).
  long lit_before = 0, kept = 0;
  for (int y = 200; y < 800; y += 10)
    for (int x = 40; x < 600; x += 10) {
      const int was = testing_picture::pixel(before, x, y).sum();
      if (was < 300) continue;
      ++lit_before;
      const int now = testing_picture::pixel(im, x, y).sum();
      kept += now >= was / 10 - 6 && now <= was;
    }
  EXPECT_GT(lit_before, 50);
  EXPECT_EQ(kept, lit_before) << "the screen dims to a tenth, no darker";
  EXPECT_GT(count(im, {700, 500, 1220, 580}, white), 200) << "the notice's text";
}

}  // namespace
