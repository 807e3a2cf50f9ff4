// Stand-ins until the effects are built: nothing is shown.
#include "combat/effects.h"

namespace combat {

void createGFXImpact(platform::Instance& /*caller*/, platform::Instance& /*target*/, int /*kind*/) {}

platform::Instance* createTemporalAnimation(double, double, const char*, double, double, double, int) {
  return nullptr;
}

platform::Instance* createTemporalGFX(double, double, int, const char*, double, double, double, int, uint32_t) {
  return nullptr;
}

void createRocks(double, double) {}

}  // namespace combat
