#include "shell/globals.h"

#include <cstdio>
#include <cstdlib>

#include "platform/draw.h"
#include "platform/engine.h"

namespace shell {
namespace {
Globals* current = nullptr;
}

Globals& global() {
  if (!current) {
    std::fputs("global(): no GlobalsScope is alive\n", stderr);
    std::abort();
  }
  return *current;
}

void __init_global() {
  // Layers drawing at one common depth needs nothing here: the engine has a single room layer.
  if (platform::Engine::current()) platform::drawSetColour(platform::c_black);
  global().mobile_device_config = createMobileDeviceConfig();
  global().preferences = createPreferences();
}

GlobalsScope::GlobalsScope() : globals_(new Globals()), previous_(current) { current = globals_; }

GlobalsScope::~GlobalsScope() {
  current = previous_;
  delete globals_;
}

}  // namespace shell
