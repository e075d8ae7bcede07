// A check against a value as a document prints it: the result must round to the printed
// digits, i.e. lie within half a unit of the last printed digit ("1.58525e-5" allows 5e-11,
// "1019.11" allows 0.005, "998" allows 0.5).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace dravomant::testing {

// Half a unit of the last digit of a printed number.
inline double HalfUnitOfLastDigit(const std::string& printed) {
    const std::size_t exponentAt = printed.find_first_of("eE");
    const std::string mantissa = printed.substr(0, exponentAt);
    const int exponent = exponentAt == std::string::npos ? 0 : std::atoi(printed.c_str() + exponentAt + 1);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    return 0.5 * std::pow(10.0, exponent - decimals);
}

inline ::testing::AssertionResult AgreesWithPrinted(double actual, const std::string& printed) {
    const double expected = std::strtod(printed.c_str(), nullptr);
    const double allowed = HalfUnitOfLastDigit(printed) * (1 + 1e-9);
    if (std::fabs(actual - expected) <= allowed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " does not round to the printed " << printed;
}

}  // namespace dravomant::testing
