// SplitMix64: a small generator whose sequence is the same on every standard library, for the
// tests that draw their cases from a fixed seed (the standard distributions differ between
// libraries, so the tests draw from the bits themselves).
#pragma once

#include <cstddef>
#include <cstdint>

namespace dravomant::testing {

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A whole number from 0 to n - 1.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    // A number from low up to (not including) high, from the top 53 bits of the next draw.
    double Between(double low, double high) {
        const double unit = static_cast<double>(Next() >> 11) * 0x1.0p-53;
        return low + (high - low) * unit;
    }

private:
    std::uint64_t state_;
};

}  // namespace dravomant::testing
