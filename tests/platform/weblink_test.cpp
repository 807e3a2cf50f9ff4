#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/weblink.h"

using namespace platform;

TEST(WebLink, AHeadlessRunOnlyLogsTheFixedAddress) {
  Engine engine;  // headless
  engine.log().setEcho(false);
  EXPECT_TRUE(openCreditsLink());
  ASSERT_EQ(engine.log().lines().size(), 1u);
  EXPECT_NE(engine.log().lines()[0].find(kCreditsLink), std::string::npos);
}
