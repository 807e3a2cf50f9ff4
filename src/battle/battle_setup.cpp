/*
 * Reads the JSON description of a test battle, checks it and puts it into the globals.
 * loadBattleSetup fetches the file's text and parseBattleSetup hands each top-level key to its
 * reader. A reader returns nothing on success or a reason on failure, and callers put the position
 * in front as the reason travels up. Parsing touches no globals, so a refused set-up leaves them
 * as they were; applyBattleSetup copies an accepted one in, and takeScriptedBattleActions later
 * removes its actions for use.
 */
#include "battle/battle_setup.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>
#include <utility>

#include "platform/excerpt.h"
#include "platform/files.h"
#include "roster/roster.h"
#include "shell/globals.h"

namespace battle {
namespace {

using Json = nlohmann::json;
using platform::excerpt;

// A value of the set-up as a reason quotes it.
std::string shown(const Json& value) { return excerpt(value.dump(-1, ' ', false, Json::error_handler_t::replace)); }

// Backgrounds are counted from 0, so the highest accepted is 24.
constexpr int kStageCount = 25;

// Both bounds are inclusive, and out is written just on success. A number such as 5.0 is refused
// too, since the JSON library holds it as a float.
std::optional<std::string> readInt(const Json& value, const char* key, int lo, int hi, std::optional<int>& out) {
  if (!value.is_number_integer())
    return std::string(key) + ": not an integer";
  // Compared at full width before it is narrowed: 3000000000 is reported as out of range instead
  // of wrapping to some other int.
  const long long n = value.get<long long>();
  if (n < lo || n > hi)
    return std::string(key) + ": " + std::to_string(n) + " is outside " + std::to_string(lo) + " to " +
           std::to_string(hi);
  out = static_cast<int>(n);
  return std::nullopt;
}

// The sides are gathered in a local and moved over at the end, so a bad id on side 1 doesn't leave
// a half-read team in the set-up. The same id may appear more than once.
std::optional<std::string> readTeam(const Json& value, BattleSetup& setup) {
  if (!value.is_array() || value.size() != 2) return "team: not two arrays of fighter ids";
  std::array<std::vector<int>, 2> team;
  for (int side = 0; side < 2; ++side) {
    const Json& ids = value[side];
    if (!ids.is_array() || ids.empty() || ids.size() > 5)
      return "team[" + std::to_string(side) + "]: not one to five fighter ids";
    for (const Json& id : ids) {
      if (!id.is_number_integer() || id.get<long long>() < 0 || id.get<long long>() >= roster::kCharacterCount)
        return "team[" + std::to_string(side) + "]: " + shown(id) + " is not a fighter id (0 to " +
               std::to_string(roster::kCharacterCount - 1) + ")";
      team[side].push_back(id.get<int>());
    }
  }
  setup.team = std::move(team);
  return std::nullopt;
}

// Writes side by side into the set-up. If side 1 is wrong, side 0 is already stored, which does no
// harm because the parser drops the set-up on an error.
std::optional<std::string> readControl(const Json& value, BattleSetup& setup) {
  if (!value.is_array() || value.size() != 2) return "control: not two of \"player\" or \"cpu\"";
  for (int side = 0; side < 2; ++side) {
    const Json& who = value[side];
    if (who == "player") {
      setup.cpu_control[side] = false;
    } else if (who == "cpu") {
      setup.cpu_control[side] = true;
    } else {
      return "control[" + std::to_string(side) + "]: " + shown(who) + " is not \"player\" or \"cpu\"";
    }
  }
  return std::nullopt;
}

// A missing key is no error: out keeps the default it came with. Integers are accepted as well as
// fractions.
std::optional<std::string> readNumber(const Json& action, const char* key, double& out) {
  if (!action.contains(key)) return std::nullopt;
  if (!action[key].is_number()) return std::string(key) + ": not a number";
  out = action[key].get<double>();
  return std::nullopt;
}

// Needs frame, side and do; the other keys are optional and leave the action's defaults in place.
// They are checked whatever the action is, so a bad power is refused even on a boost.
std::optional<std::string> readAction(const Json& a, shell::BattleAction& action) {
  // "move" is missing from this list on purpose of form: numbered moves come in through the moves
  // key, which has its own reader.
  static const char* const kOps[] = {"fly", "fly_to", "boost", "charge", "chase", "teleport", "mask"};
  static const char* const kKeys[] = {"frame",  "side",   "do",     "hspeed", "vspeed",    "speed", "distance",
                                      "frames", "kind",   "damage", "direction", "power"};
  if (!a.is_object()) return std::string("not an object");
  // Unknown keys are refused, so a misspelt "hsped" is reported and not silently ignored.
  for (auto it = a.begin(); it != a.end(); ++it)
    if (std::find(std::begin(kKeys), std::end(kKeys), it.key()) == std::end(kKeys))
      return "unknown key: " + excerpt(it.key());
  std::optional<int> frame, side, frames, power;
  if (!a.contains("frame")) return std::string("frame: missing");
  if (auto e = readInt(a["frame"], "frame", 1, 1000000, frame)) return e;
  if (!a.contains("side")) return std::string("side: missing");
  if (auto e = readInt(a["side"], "side", 0, 1, side)) return e;
  if (!a.contains("do") || !a["do"].is_string()) return std::string("do: not one of the actions");
  action.op = a["do"].get<std::string>();
  if (std::find(std::begin(kOps), std::end(kOps), action.op) == std::end(kOps))
    return "do: \"" + excerpt(action.op) + "\" is not one of the actions";
  action.frame = *frame;
  action.side = *side;
  if (a.contains("frames")) {
    if (auto e = readInt(a["frames"], "frames", 1, 100000, frames)) return e;
    action.frames = *frames;
  }
  if (a.contains("power")) {
    if (auto e = readInt(a["power"], "power", 0, 99, power)) return e;
    action.power = *power;
  }
  if (a.contains("kind")) {
    // A kind that isn't a string is unequal to both words and is refused here, so the get below
    // can't meet another type and throw.
    if (a["kind"] != "light" && a["kind"] != "heavy") return std::string("kind: not \"light\" or \"heavy\"");
    action.kind = a["kind"].get<std::string>();
  }
  for (auto [key, out] : {std::pair{"hspeed", &action.hspeed}, {"vspeed", &action.vspeed}, {"speed", &action.speed},
                          {"distance", &action.distance}, {"damage", &action.damage},
                          {"direction", &action.direction}})
    if (auto e = readNumber(a, key, *out)) return e;
  // A hit with negative damage would heal its target far past its hit points.
  if (action.damage < 0) return "damage: " + shown(a["damage"]) + " is below 0";
  return std::nullopt;
}

std::optional<std::string> readActions(const Json& value, BattleSetup& setup) {
  if (!value.is_array()) return std::string("actions: not an array");
  for (size_t i = 0; i < value.size(); ++i) {
    shell::BattleAction action;
    // The index is put in front of the reason, as in "actions[2]: side: missing".
    if (auto e = readAction(value[i], action)) return "actions[" + std::to_string(i) + "]: " + *e;
    setup.actions.push_back(action);
  }
  // BattleScript takes actions from the front and needs them by frame. The sort is stable, so
  // actions on the same frame run in the order they were written.
  std::stable_sort(setup.actions.begin(), setup.actions.end(),
                   [](const shell::BattleAction& a, const shell::BattleAction& b) { return a.frame < b.frame; });
  return std::nullopt;
}

// `moves`: [{"frame": F, "side": S, "number": N}], a move played on that side's fighter.
std::optional<std::string> readMoves(const Json& value, BattleSetup& setup) {
  if (!value.is_array()) return std::string("moves: not an array");
  for (size_t i = 0; i < value.size(); ++i) {
    const Json& m = value[i];
    const std::string at = "moves[" + std::to_string(i) + "]: ";
    if (!m.is_object()) return at + "not an object";
    for (auto it = m.begin(); it != m.end(); ++it)
      if (it.key() != "frame" && it.key() != "side" && it.key() != "number")
        return at + "unknown key: " + excerpt(it.key());
    std::optional<int> frame, side, number;
    // One row per key with its inclusive bounds. Unlike most keys of an action, all three are
    // required, which is why the optionals can be read without a test after the loop.
    for (auto [key, out, lo, hi] : {std::tuple{"frame", &frame, 1, 1000000}, {"side", &side, 0, 1}, {"number", &number, 0, 456}}) {
      if (!m.contains(key)) return at + key + ": missing";
      if (auto e = readInt(m[key], key, lo, hi, *out)) return at + *e;
    }
    shell::BattleAction action;
    action.op = "move";
    action.frame = *frame;
    action.side = *side;
    action.number = *number;
    setup.actions.push_back(action);
  }
  // Moves share the list with the actions, so the whole list is sorted again. This JSON type walks
  // its keys alphabetically, so "actions" has been read before "moves", and on a shared frame the
  // stable sort runs the actions first, whatever the order in the text.
  std::stable_sort(setup.actions.begin(), setup.actions.end(),
                   [](const shell::BattleAction& a, const shell::BattleAction& b) { return a.frame < b.frame; });
  return std::nullopt;
}

}  // namespace

// Stops at the first error and returns its reason. As keys are visited alphabetically, that need
// not be the first mistake in the text. An empty object is a valid set-up that sets nothing.
std::variant<BattleSetup, std::string> parseBattleSetup(const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value, which the next line turns
  // into a reason.
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded()) return std::string("not JSON text");
  if (!doc.is_object()) return std::string("not a JSON object");
  BattleSetup setup;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string& key = it.key();
    std::optional<std::string> error;
    if (key == "battle_type") {
      error = readInt(*it, "battle_type", 0, 7, setup.battle_type);
    } else if (key == "background_selected") {
      error = readInt(*it, "background_selected", 0, kStageCount - 1, setup.background_selected);
    } else if (key == "dificult") {
      error = readInt(*it, "dificult", 0, 2, setup.dificult);
    } else if (key == "max_time") {
      error = readInt(*it, "max_time", 1, 9999, setup.max_time);
    } else if (key == "intro_enabled") {
      if (it->is_boolean()) {
        setup.intro_enabled = it->get<bool>();
      } else {
        error = "intro_enabled: not true or false";
      }
    } else if (key == "team") {
      error = readTeam(*it, setup);
    } else if (key == "control") {
      error = readControl(*it, setup);
    } else if (key == "actions") {
      error = readActions(*it, setup);
    } else if (key == "moves") {
      error = readMoves(*it, setup);
    } else {
      error = "unknown key: " + excerpt(key);
    }
    if (error) return *error;
  }
  return setup;
}

std::variant<BattleSetup, std::string> loadBattleSetup(const std::string& path) {
  // A directory would read as no JSON, and a named pipe would wait for a writer.
  const platform::PathKind kind = platform::pathKind(path);
  if (kind == platform::PathKind::Directory || kind == platform::PathKind::Other)
    return "--battle: " + platform::excerpt(path) + " is not a regular file";
  const std::optional<std::string> text = platform::readFile(path);
  if (!text) return "--battle: cannot read " + platform::excerpt(path);
  auto parsed = parseBattleSetup(*text);
  // Adds the option and the path, so the user sees which file the reason belongs to; a good set-up
  // is passed on as it is.
  if (auto* error = std::get_if<std::string>(&parsed)) return "--battle " + platform::excerpt(path) + ": " + *error;
  return parsed;
}

// Optional values overwrite a global just when the text gave them. Control and actions are copied
// in every case, so a set-up without actions also clears those left from an earlier one.
void applyBattleSetup(const BattleSetup& setup) {
  shell::Globals& g = shell::global();
  if (setup.battle_type) g.battle_type = *setup.battle_type;
  if (setup.background_selected) g.background_selected = *setup.background_selected;
  if (setup.team) {
    g.team[0] = (*setup.team)[0];
    g.team[1] = (*setup.team)[1];
  }
  if (setup.dificult) g.battle_data.dificult = *setup.dificult;
  if (setup.max_time) g.battle_data.max_time = *setup.max_time;
  if (setup.intro_enabled) g.battle_data.intro_enabled = *setup.intro_enabled;
  g.battle_control_cpu = setup.cpu_control;
  g.battle_actions = setup.actions;
}

// Empties the global list while returning it, so a second call gets no actions until a set-up is
// applied again, and the same script isn't played twice.
std::vector<shell::BattleAction> takeScriptedBattleActions() { return std::exchange(shell::global().battle_actions, {}); }

}  // namespace battle
