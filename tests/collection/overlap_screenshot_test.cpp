// Screens that once drew over themselves, composed by the software renderer: the achievements
// list scrolled under its header, the credits, a full secret code, and notices in quick
// succession. Set OVERLAP_SCREENSHOT to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "collection/credits_view.h"
#include "collection/logros_view.h"
#include "collection/options_view.h"
#include "collection/secret_code_view.h"
#include "platform/sdl_renderer.h"
#include "shell/screens_fixture.h"

namespace {

using testing_shell::ScreensTest;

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
  void shoot(const std::string& name) {
    const char* keep = std::getenv("OVERLAP_SCREENSHOT");
    const std::filesystem::path dir = keep ? keep : std::filesystem::temp_directory_path();
    ASSERT_TRUE(sdl->screenshot((dir / name).string()));
  }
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
  shoot("achievements_scrolled.png");
}

TEST_F(OverlapScreenshot, Credits) {
  open(shell::rooms::kCredits);
  for (int i = 0; i < 21; ++i) key(40);  // the last window, with the longest names
  steps(60);
  shoot("credits.png");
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
  shoot("secret_code_20.png");
}

TEST_F(OverlapScreenshot, FiveQuickNotices) {
  open(shell::rooms::kOptions);
  const auto& ok = collection::OptionsView::kOk;
  for (int i = 0; i < 5; ++i) {
    click((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
    steps(2);
  }
  shoot("five_notices.png");
}

}  // namespace
