/*
 * Checks how a 1920x1080 frame is fitted into a window of another shape, and how window pixels map
 * back into the frame's coordinates. letterboxFor gives the frame's place and size, which
 * windowToGui then undoes for a point.
 */
#include "platform/letterbox.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Case {
  const char* what;
  int window_w, window_h;
  double wx, wy;  // a window pixel
  double gx, gy;  // where it lands in GUI space
};

TEST(Letterbox, WindowPixelsMapBackToGuiSpace) {
  // In a 1280x1024 window the scale is 2/3, the frame is 720 high and each bar is (1024 - 720) / 2
  // = 152. Pixel y 52 thus gives (52 - 152) * 1.5 = -150: points on a bar fall outside the frame's
  // range and are not clamped.
  const Case cases[] = {
      {"same aspect", 1280, 720, 640, 360, 960, 540},
      {"same aspect, corner", 1280, 720, 1280, 720, 1920, 1080},
      {"bars above and below: frame top", 1280, 1024, 640, 152, 960, 0},
      {"bars above and below: frame bottom", 1280, 1024, 1280, 872, 1920, 1080},
      {"on the top bar", 1280, 1024, 640, 52, 960, -150},
      {"bars left and right: centre", 2560, 1080, 1280, 540, 960, 540},
      {"bars left and right: frame left", 2560, 1080, 320, 0, 0, 0},
      {"on the left bar", 2560, 1080, 100, 540, -220, 540},
      {"full HD", 1920, 1080, 17, 33, 17, 33},
  };
  for (const Case& c : cases) {
    Letterbox box = letterboxFor(c.window_w, c.window_h, 1920, 1080);
    double gx, gy;
    windowToGui(box, c.wx, c.wy, gx, gy, 1920, 1080);
    // A scale such as 2/3 has no exact binary value, hence the tolerance.
    EXPECT_NEAR(gx, c.gx, 1e-9) << c.what;
    EXPECT_NEAR(gy, c.gy, 1e-9) << c.what;
  }
}

TEST(Letterbox, KeepsTheAspectAndCentresTheFrame) {
  Letterbox tall = letterboxFor(1280, 1024, 1920, 1080);
  EXPECT_DOUBLE_EQ(tall.width, 1280);
  EXPECT_DOUBLE_EQ(tall.height, 720);
  EXPECT_DOUBLE_EQ(tall.y, 152);
  Letterbox wide = letterboxFor(2560, 1080, 1920, 1080);
  EXPECT_DOUBLE_EQ(wide.x, 320);
  EXPECT_DOUBLE_EQ(wide.width, 1920);
  Letterbox none = letterboxFor(0, 0, 1920, 1080);  // a minimised window must not divide by zero
  EXPECT_GT(none.width, 0);
  EXPECT_GT(none.height, 0);
}

}  // namespace
