#pragma once

#include <cstdint>

// A uniform generator of single-precision values in [0, 1) that a clock reading can reseed.
class UnitSource {
public:
    virtual ~UnitSource() = default;
    virtual float RandomUnit() = 0;
    virtual void ReseedRandom(double ClockReading) = 0;
};

// SplitMix64: small, well studied, and every 64-bit state is valid, so any reseed is safe.
class PlatformRandom final : public UnitSource {
public:
    explicit PlatformRandom(std::uint64_t InitialState = 0x853c49e6748fea9bULL)
        : State(InitialState) {}
    float RandomUnit() override;
    // Mixes the reading into the current state rather than replacing it, so two reseeds within one clock
    // tick still lead to different values.
    void ReseedRandom(double ClockReading) override;

private:
    std::uint64_t Next();
    std::uint64_t State;
};
