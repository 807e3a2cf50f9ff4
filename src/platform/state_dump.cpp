/*
 * Builds an indented JSON text of the engine's current state: frame, room, instance counts by
 * object name, playing sounds and master gain, then the engine's state sections in turn.
 */
#include <map>
#include <nlohmann/json.hpp>

#include "platform/app.h"

namespace platform {

std::string dumpState(Engine& engine) {
  nlohmann::ordered_json out;
  out["frame"] = engine.frame();
  out["room"] = engine.roomName();
  std::map<std::string, int> counts;
  for (Instance* inst : engine.world().instances()) ++counts[inst->objectName()];
  out["instances"] = counts;
  nlohmann::json sounds = nlohmann::json::array();
  for (const PlayingSound& s : engine.audio().playing())
    sounds.push_back({{"name", s.name}, {"handle", s.handle}, {"priority", s.priority}, {"gain", s.gain},
                      {"loop", s.loop}, {"position", s.position}, {"length", s.length}});
  out["sounds"] = sounds;
  out["master_gain"] = engine.audio().masterGain();
  for (const auto& [name, dump] : engine.stateSections()) {
    // The false turns parse exceptions off: malformed section text comes back discarded and is
    // written as null, so the rest of the dump survives.
    auto parsed = nlohmann::json::parse(dump(), nullptr, false);
    out[name] = parsed.is_discarded() ? nlohmann::json(nullptr) : parsed;
  }
  return out.dump(2) + "\n";
}

}  // namespace platform
