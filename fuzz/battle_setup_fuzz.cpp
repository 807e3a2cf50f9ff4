// Feeds arbitrary text to the `--battle` set-up reader. A set-up it accepts writes only values the
// battle can take into the globals: fighter ids of the roster, a stage, finite action numbers.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "battle/battle_setup.h"
#include "roster/roster.h"
#include "shell/globals.h"

namespace {

shell::GlobalsScope& scope() {
  static auto* s = new shell::GlobalsScope();  // never destroyed: libFuzzer exits without unwinding
  return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  shell::Globals& g = scope().get();
  auto parsed = battle::parseBattleSetup(std::string(reinterpret_cast<const char*>(data), size));
  if (std::holds_alternative<std::string>(parsed)) {
    if (std::get<std::string>(parsed).empty()) std::abort();
    return 0;
  }
  battle::applyBattleSetup(std::get<battle::BattleSetup>(parsed));
  if (g.battle_type < 0 || g.battle_type > 7 || g.background_selected < 0 || g.background_selected >= 25) std::abort();
  for (const auto& side : g.team)
    for (int id : side)
      if (id < 0 || id >= roster::kCharacterCount) std::abort();
  int previous = 0;
  for (const shell::BattleAction& a : battle::takeScriptedBattleActions()) {
    if (a.frame < previous || a.side < 0 || a.side > 1 || a.damage < 0) std::abort();
    previous = a.frame;
    for (double v : {a.hspeed, a.vspeed, a.speed, a.distance, a.damage, a.direction})
      if (!std::isfinite(v)) std::abort();
  }
  return 0;
}
