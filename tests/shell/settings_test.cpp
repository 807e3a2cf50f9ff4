// The settings records rebuilt from untrusted JSON text.
#include <gtest/gtest.h>

#include <limits>

#include "shell/settings.h"

namespace {

using shell::normalizeMobileDeviceConfig;
using shell::normalizePreferences;

// A number is clamped to the range 20 to 200, and everything that isn't a usable number, at
// whatever level the input goes wrong, gives the default of 60.
TEST(Preferences, NormalisedFromAnyJson) {
  struct Case {
    const char* json;
    double border;
  };
  // The string "100" isn't converted to a number, and 1e999, too large for a double, gives 60
  // rather than the upper bound 200.
  for (Case c : {Case{R"({"camera_border": 5})", 20}, Case{R"({"camera_border": 500})", 200},
                 Case{R"({"camera_border": "100"})", 60}, Case{R"({"camera_border": 100})", 100},
                 Case{R"({"camera_border": 1e999})", 60}, Case{"42", 60}, Case{"null", 60}, Case{"", 60},
                 Case{"[1, 2]", 60}, Case{"{\"camera_border\": 70", 60}, Case{R"({"camera_border": true})", 60}}) {
    EXPECT_EQ(normalizePreferences(std::string_view(c.json)).camera_border, c.border) << c.json;
  }
  // NaN compares false with both bounds, so a plain clamp could let it through; the overload
  // taking a struct has to catch it too.
  shell::Preferences odd{std::numeric_limits<double>::quiet_NaN()};
  EXPECT_EQ(normalizePreferences(odd).camera_border, 60);
}

TEST(MobileDeviceConfig, DefaultLayout) {
  shell::MobileDeviceConfig d = shell::createMobileDeviceConfig();
  EXPECT_EQ(d.alpha, 0.5);
  EXPECT_EQ(d.pause_button, (shell::ButtonPlacement{1051, 120, 4}));
  EXPECT_EQ(d.buttons.punch, (shell::ButtonPlacement{1480, 712, 8}));
  EXPECT_EQ(d.buttons.ki_attack, (shell::ButtonPlacement{1179, 816, 5}));
  EXPECT_EQ(d.buttons.block, (shell::ButtonPlacement{1291, 589, 5}));
  EXPECT_EQ(d.buttons.dash, (shell::ButtonPlacement{1531, 472, 7}));
  EXPECT_EQ(d.buttons.transform, (shell::ButtonPlacement{1530, 252, 7}));
  EXPECT_EQ(d.buttons.charge, (shell::ButtonPlacement{64, 453, 5}));
}

TEST(MobileDeviceConfig, NormalisedFieldByField) {
  const shell::MobileDeviceConfig defaults = shell::createMobileDeviceConfig();
  // Starts from the defaults, applies only the expected change and compares the whole struct, so a
  // field that moved by mistake fails as well.
  auto expect = [&](const char* json, auto change) {
    shell::MobileDeviceConfig want = defaults;
    change(want);
    EXPECT_EQ(normalizeMobileDeviceConfig(std::string_view(json)), want) << json;
  };
  expect(R"({"alpha": 2})", [](auto& c) { c.alpha = 1; });
  expect(R"({"alpha": -1, "extra": {"x": 1}})", [](auto& c) { c.alpha = 0; });
  // Zero and negative scales both rise to the smallest scale, 0.1.
  expect(R"({"buttons": {"punch": {"scale": 0}, "dash": {"scale": -3}}})", [](auto& c) {
    c.buttons.punch.scale = 0.1;
    c.buttons.dash.scale = 0.1;
  });
  // Positions have no lower bound at zero, so x keeps -50, while the string "7" is ignored and y
  // stays 589.
  expect(R"({"buttons": {"block": {"x": -50, "y": "7"}}})", [](auto& c) { c.buttons.block.x = -50; });
  expect(R"({"buttons": {"block": 3, "kick": {"x": 1}}})", [](auto&) {});
  expect(R"({"buttons": [{"x": 1}, {"x": 2}]})", [](auto&) {});
  expect(R"({"pause_button": {"x": 3.5, "scale": 0.05}})", [](auto& c) {
    c.pause_button.x = 3.5;
    c.pause_button.scale = 0.1;
  });
  expect(R"({"pause_button": "top"})", [](auto&) {});
  expect("[]", [](auto&) {});
  expect("not json at all", [](auto&) {});
}

TEST(MobileDeviceConfig, JsonRoundTripsExactly) {
  shell::MobileDeviceConfig c = shell::createMobileDeviceConfig();
  // In doubles this sum is 0.30000000000000004, which survives only if the writer emits enough
  // digits.
  c.alpha = 0.1 + 0.2;
  c.buttons.charge = {-12.75, 1e6, 0.3};
  EXPECT_EQ(normalizeMobileDeviceConfig(std::string_view(shell::mobileDeviceConfigToJson(c))), c);
  shell::Preferences p{37.5};
  EXPECT_EQ(normalizePreferences(std::string_view(shell::preferencesToJson(p))), p);
}

}  // namespace
