#include "platform/random.h"

#include <algorithm>

namespace platform {

double Random::real(double lo, double hi) {
  if (hi < lo) std::swap(lo, hi);
  if (hi == lo) return lo;
  // Drawn by hand rather than with std::uniform_real_distribution, whose results differ between
  // standard libraries; a seed must replay the same run everywhere.
  double unit = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
  return lo + (hi - lo) * unit;
}

int Random::integer(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  return static_cast<int>(lo + static_cast<int64_t>(engine_() % span));
}

}  // namespace platform
