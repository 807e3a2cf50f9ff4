#pragma once
// The two settings records kept in the save file: the battle camera's preferences and the touch
// layout. Both come back from untrusted JSON text, so each has a normaliser that always returns
// a fresh, valid record.
#include <string>
#include <string_view>

namespace shell {

// The global `preferences`.
struct Preferences {
  double camera_border = 60;  // room pixels kept around the tracked fighters, 20 to 200
  bool operator==(const Preferences&) const = default;
};

// Where one touch button sits (GUI pixels, top-left of its touch rectangle) and how large.
struct ButtonPlacement {
  double x = 0, y = 0;
  double scale = 1;  // at least 0.1
  bool operator==(const ButtonPlacement&) const = default;
};

struct TouchButtons {
  ButtonPlacement punch{1480, 712, 8};
  ButtonPlacement ki_attack{1179, 816, 5};
  ButtonPlacement block{1291, 589, 5};
  ButtonPlacement dash{1531, 472, 7};
  ButtonPlacement transform{1530, 252, 7};
  ButtonPlacement charge{64, 453, 5};
  bool operator==(const TouchButtons&) const = default;
};

// The global `mobile_device_config`.
struct MobileDeviceConfig {
  double alpha = 0.5;  // opacity of every touch control, 0 to 1
  ButtonPlacement pause_button{1051, 120, 4};
  TouchButtons buttons;
  bool operator==(const MobileDeviceConfig&) const = default;
};

Preferences createPreferences();
MobileDeviceConfig createMobileDeviceConfig();

// From a record: out-of-range values clamped, non-finite numbers replaced by the defaults.
Preferences normalizePreferences(const Preferences& candidate);
MobileDeviceConfig normalizeMobileDeviceConfig(const MobileDeviceConfig& candidate);
// From JSON text of any shape: text that is not JSON, or not an object, gives the defaults;
// fields that are missing or not numbers keep theirs; other fields are dropped.
Preferences normalizePreferences(std::string_view json_text);
MobileDeviceConfig normalizeMobileDeviceConfig(std::string_view json_text);

// Whether the text parses as a JSON object (what the save file expects in its JSON sections).
bool isJsonObjectText(std::string_view json_text);

// JSON text of the records, keys named as the fields.
std::string preferencesToJson(const Preferences& preferences);
std::string mobileDeviceConfigToJson(const MobileDeviceConfig& config);

}  // namespace shell
