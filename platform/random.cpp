// Random numbers: one 64-bit Mersenne Twister, seeded from the clock or forced.
#include "platform/random.hpp"

#include <chrono>
#include <random>

namespace tv {

namespace {

struct RandomState {
  std::mt19937_64 engine{0x5eed};
  bool forced = false;
  std::uint64_t forcedSeed = 0;
};

RandomState& state() {
  static RandomState s;
  return s;
}

// Uniform in [0, 1) from the top 53 bits.
double unit() {
  return static_cast<double>(state().engine() >> 11) * 0x1.0p-53;
}

}  // namespace

void randomSeed(std::uint64_t seed) {
  state().engine.seed(seed);
}

void randomizeFromClock() {
  RandomState& s = state();
  if (s.forced) {
    s.engine.seed(s.forcedSeed);
    return;
  }
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  s.engine.seed(static_cast<std::uint64_t>(now));
}

void forceSeed(std::uint64_t seed) {
  RandomState& s = state();
  s.forced = true;
  s.forcedSeed = seed;
  s.engine.seed(seed);
}

int irandom(int n) {
  if (n < 0) return -irandom(-n);
  if (n == 0) return 0;
  // The bias of the remainder is below 2^-32 for any int range.
  return static_cast<int>(state().engine() % (static_cast<std::uint64_t>(n) + 1));
}

double randomReal(double n) {
  return unit() * n;
}

}  // namespace tv
