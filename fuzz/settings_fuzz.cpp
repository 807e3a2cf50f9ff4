// Feeds arbitrary text to the readers of the two settings records kept as JSON in the save file.
// Whatever comes in, the record is already normal, and writing it and reading that back gives it
// again.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shell/settings.h"

namespace {

bool finite(const shell::ButtonPlacement& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.scale) && p.scale >= 0.1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const shell::Preferences preferences = shell::normalizePreferences(text);
  if (!(preferences.camera_border >= 20 && preferences.camera_border <= 200)) std::abort();
  if (shell::normalizePreferences(preferences) != preferences) std::abort();
  if (shell::normalizePreferences(shell::preferencesToJson(preferences)) != preferences) std::abort();

  const shell::MobileDeviceConfig config = shell::normalizeMobileDeviceConfig(text);
  if (!(config.alpha >= 0 && config.alpha <= 1) || !finite(config.pause_button)) std::abort();
  for (const shell::ButtonPlacement* p : {&config.buttons.punch, &config.buttons.ki_attack, &config.buttons.block,
                                          &config.buttons.dash, &config.buttons.transform, &config.buttons.charge})
    if (!finite(*p)) std::abort();
  if (shell::normalizeMobileDeviceConfig(config) != config) std::abort();
  const std::string json = shell::mobileDeviceConfigToJson(config);
  if (!shell::isJsonObjectText(json) || shell::normalizeMobileDeviceConfig(json) != config) std::abort();
  return 0;
}
