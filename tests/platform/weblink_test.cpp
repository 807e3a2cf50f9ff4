/*
 * Calls openCreditsLink on engines with no window and compares its result with the one line it
 * logs: true and the address when the game has a credits link, false and a notice when it has
 * none.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"
#include "platform/weblink.h"

using namespace platform;

TEST(WebLink, AHeadlessRunOnlyLogsTheGamesAddress) {
  auto game = std::make_shared<GameDescription>();
  game->credits_link = "https://example.org/credits";
  Engine engine(EngineConfig{.game = game});  // headless
  engine.log().setEcho(false);
  EXPECT_TRUE(openCreditsLink());
  ASSERT_EQ(engine.log().lines().size(), 1u);
  EXPECT_EQ(engine.log().lines()[0], "open web link (headless, not opened): https://example.org/credits");
}

TEST(WebLink, AGameWithNoLinkOpensNone) {
  Engine engine;
  engine.log().setEcho(false);
  EXPECT_FALSE(openCreditsLink());
  ASSERT_EQ(engine.log().lines().size(), 1u);
  EXPECT_EQ(engine.log().lines()[0], "no web link to open");
}
