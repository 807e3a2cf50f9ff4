#pragma once
// The one seeded random source of the game logic.
#include <cstdint>
#include <initializer_list>
#include <random>

namespace platform {

class Random {
 public:
  explicit Random(uint64_t seed = 0) : engine_(seed), seed_(seed) {}
  void seed(uint64_t s) {
    engine_.seed(s);
    seed_ = s;
  }
  uint64_t currentSeed() const { return seed_; }

  double real(double hi) { return real(0.0, hi); }  // [0, hi)
  double real(double lo, double hi);                // [lo, hi)
  int integer(int lo, int hi);                      // both ends included, in either order
  int choose(int n) { return n <= 0 ? 0 : integer(0, n - 1); }  // an index in [0, n)
  template <class T>
  T choose(std::initializer_list<T> values) {
    return *(values.begin() + choose(static_cast<int>(values.size())));
  }

 private:
  std::mt19937_64 engine_;
  uint64_t seed_;
};

}  // namespace platform
