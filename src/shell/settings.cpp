/*
 * Turns the camera preferences and the touch layout into JSON text and back. Both directions go
 * through the same helpers: eachButton supplies the button keys, numberField filters what is read,
 * and jsonNumber shapes what is written. Each normaliser starts from a default record and
 * overwrites only what the input gives in usable form, so one bad field does not cost the others.
 * The functions share no state and can be called in any order.
 */
#include "shell/settings.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>


namespace shell {
namespace {

using Json = nlohmann::json;

// Whole values are written as JSON integers, so the file reads as the numbers it holds.
Json jsonNumber(double v) {
  // Below 9e15 a double still holds every whole number exactly and fits an int64_t, so the cast
  // loses nothing: 60.0 is written as 60, while 0.5 stays a fraction.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9e15) return Json(static_cast<int64_t>(v));
  return Json(v);
}

// A finite JSON number; anything else (text, bool, null, a non-finite value) counts as absent.
const Json* numberField(const Json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return nullptr;
  if (!std::isfinite(it->get<double>())) return nullptr;
  // The pointer leads into `object`, so it must not outlive it.
  return &*it;
}

// Only the fields present are changed: {"x": 10} moves the button and keeps its y and scale. A
// scale of 0 or less becomes 0.1.
void applyPlacement(const Json& candidate, ButtonPlacement& placement) {
  if (!candidate.is_object()) return;
  if (const Json* x = numberField(candidate, "x")) placement.x = x->get<double>();
  if (const Json* y = numberField(candidate, "y")) placement.y = y->get<double>();
  if (const Json* s = numberField(candidate, "scale")) placement.scale = std::max(0.1, s->get<double>());
}

// The last argument turns exceptions off: malformed text gives a discarded value, which fails the
// callers' is_object test just as an array or a number does.
Json parseOrDiscard(std::string_view text) { return Json::parse(text.begin(), text.end(), nullptr, false); }

double clampFinite(double value, double lo, double hi, double fallback) {
  // The finite test comes first because std::clamp would hand a NaN back unchanged. For the camera
  // border, 500 becomes 200, while an infinity becomes the default 60 and not the limit.
  return std::isfinite(value) ? std::clamp(value, lo, hi) : fallback;
}

// Each number is judged alone: a NaN x takes the fallback's x while a good y beside it is kept.
ButtonPlacement normalizePlacement(const ButtonPlacement& candidate, const ButtonPlacement& fallback) {
  ButtonPlacement out = fallback;
  if (std::isfinite(candidate.x)) out.x = candidate.x;
  if (std::isfinite(candidate.y)) out.y = candidate.y;
  if (std::isfinite(candidate.scale)) out.scale = std::max(0.1, candidate.scale);
  return out;
}

Json placementJson(const ButtonPlacement& p) {
  return Json{{"x", jsonNumber(p.x)}, {"y", jsonNumber(p.y)}, {"scale", jsonNumber(p.scale)}};
}

// The six names of `buttons`, in the layout's order, with the same entry of a second layout.
template <class F>
void eachButton(TouchButtons& buttons, const TouchButtons& other, F&& f) {
  // These names are the keys in the saved JSON, for reading and writing alike. Renaming one makes
  // stored placements under the old key go unread, and a button without a line here is neither
  // normalised nor saved.
  f("punch", buttons.punch, other.punch);
  f("ki_attack", buttons.ki_attack, other.ki_attack);
  f("block", buttons.block, other.block);
  f("dash", buttons.dash, other.dash);
  f("transform", buttons.transform, other.transform);
  f("charge", buttons.charge, other.charge);
}

}  // namespace

Preferences createPreferences() { return Preferences{}; }

MobileDeviceConfig createMobileDeviceConfig() { return MobileDeviceConfig{}; }

Preferences normalizePreferences(const Preferences& candidate) {
  Preferences out;
  out.camera_border = clampFinite(candidate.camera_border, 20, 200, out.camera_border);
  return out;
}

MobileDeviceConfig normalizeMobileDeviceConfig(const MobileDeviceConfig& candidate) {
  MobileDeviceConfig out;
  out.alpha = clampFinite(candidate.alpha, 0, 1, out.alpha);
  out.pause_button = normalizePlacement(candidate.pause_button, out.pause_button);
  eachButton(out.buttons, candidate.buttons, [](const char*, ButtonPlacement& p, const ButtonPlacement& given) {
    // p still holds the default here, so it serves as the fallback before it receives the result.
    p = normalizePlacement(given, p);
  });
  return out;
}

Preferences normalizePreferences(std::string_view json_text) {
  Preferences out;
  Json candidate = parseOrDiscard(json_text);
  if (!candidate.is_object()) return out;
  // numberField has already turned away non-finite values, so a plain clamp is enough.
  if (const Json* border = numberField(candidate, "camera_border"))
    out.camera_border = std::clamp(border->get<double>(), 20.0, 200.0);
  return out;
}

MobileDeviceConfig normalizeMobileDeviceConfig(std::string_view json_text) {
  MobileDeviceConfig out;
  Json candidate = parseOrDiscard(json_text);
  if (!candidate.is_object()) return out;
  if (const Json* alpha = numberField(candidate, "alpha")) out.alpha = std::clamp(alpha->get<double>(), 0.0, 1.0);
  if (auto it = candidate.find("pause_button"); it != candidate.end()) applyPlacement(*it, out.pause_button);
  if (auto it = candidate.find("buttons"); it != candidate.end() && it->is_object()) {
    const Json& buttons = *it;
    // The second layout is not needed here; out.buttons is passed again only to fill the
    // parameter.
    eachButton(out.buttons, out.buttons, [&](const char* name, ButtonPlacement& p, const ButtonPlacement&) {
      if (auto b = buttons.find(name); b != buttons.end()) applyPlacement(*b, p);
    });
  }
  return out;
}

bool isJsonObjectText(std::string_view json_text) { return parseOrDiscard(json_text).is_object(); }

std::string preferencesToJson(const Preferences& preferences) {
  return Json{{"camera_border", jsonNumber(preferences.camera_border)}}.dump();
}

std::string mobileDeviceConfigToJson(const MobileDeviceConfig& config) {
  Json buttons = Json::object();
  // eachButton takes its first layout by non-const reference, so the const config needs a copy to
  // walk.
  TouchButtons copy = config.buttons;
  eachButton(copy, copy, [&](const char* name, ButtonPlacement& p, const ButtonPlacement&) {
    buttons[name] = placementJson(p);
  });
  Json j = Json::object();
  j["alpha"] = jsonNumber(config.alpha);
  j["pause_button"] = placementJson(config.pause_button);
  j["buttons"] = buttons;
  return j.dump();
}

}  // namespace shell
