// Random numbers: seeded from the clock unless a seed is set.
#pragma once

#include <cstdint>

namespace tv {

void randomSeed(std::uint64_t seed);
void randomizeFromClock();           // ignored while a fixed seed is forced
void forceSeed(std::uint64_t seed);  // --seed: every clock seeding uses this seed
int irandom(int n);                  // 0..n inclusive
double randomReal(double n);         // [0, n)

}  // namespace tv
