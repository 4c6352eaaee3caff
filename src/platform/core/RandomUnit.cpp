/*
 * Each draw advances the 64-bit state and returns a scrambled copy of it.
 */
#include "platform/core/RandomUnit.h"

#include <bit>

std::uint64_t PlatformRandom::Next() {
    State += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = State;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

float PlatformRandom::RandomUnit() {
    // The top 24 bits fill a float's mantissa exactly: 0 <= u <= 1 - 2^-24 < 1.
    return static_cast<float>(Next() >> 40) * 0x1.0p-24f;
}

void PlatformRandom::ReseedRandom(double ClockReading) {
    State ^= std::bit_cast<std::uint64_t>(ClockReading);
    // Storing a scrambled output spreads the reading's bits over the whole state before the next
    // draw.
    State = Next();
}
