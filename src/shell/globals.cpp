#include "shell/globals.h"

#include <cstdio>
#include <cstdlib>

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

GlobalsScope::GlobalsScope() : globals_(new Globals()), previous_(current) { current = globals_; }

GlobalsScope::~GlobalsScope() {
  current = previous_;
  delete globals_;
}

}  // namespace shell
