// Run-time errors of the engine and the checked arithmetic that raises them.
// The duty solvers, drivers and kernels decide on these errors (a handler records a
// message, a kernel returns its fixed value), so every numeric fault is one typed
// exception here and never an inf or NaN left standing in a result.
#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace dravomant {

enum class ErrorKind : std::uint8_t {
    DivisionByZero,
    Overflow,
    SubscriptOutOfRange,
    TypeMismatch,
    InvalidArgument,  // invalid procedure call or argument (log of x <= 0, fractional power of a negative)
    FileNotFound,
    PermissionDenied,
    FileError,        // any other failure of the file system
};

// The fixed English description that a handler appends to "Syntax error".
const char* DescriptionOf(ErrorKind kind);

class RunTimeError : public std::runtime_error {
public:
    explicit RunTimeError(ErrorKind kind);
    RunTimeError(ErrorKind kind, const std::string& description);
    ErrorKind Kind() const { return kind_; }
    std::string Description() const { return what(); }

private:
    ErrorKind kind_;
};

[[noreturn]] void Raise(ErrorKind kind);

// A result that left the range of a double is an overflow; a NaN (0/0, inf - inf) too.
inline double Checked(double value) {
    if (!std::isfinite(value)) [[unlikely]] Raise(ErrorKind::Overflow);
    return value;
}

// a / b; b = 0 gives DivisionByZero, except 0 / 0: its quotient is no number (NaN), and a NaN
// counts as an overflow, as in Checked.
inline double Div(double a, double b) {
    if (b == 0.0) [[unlikely]] Raise(a == 0.0 ? ErrorKind::Overflow : ErrorKind::DivisionByZero);
    return Checked(a / b);
}
// Natural logarithm; x <= 0 gives InvalidArgument.
double Log(double x);
// e^x; a result beyond a double gives Overflow.
double Exp(double x);
// a^b; a negative base with a fractional exponent gives InvalidArgument,
// 0 to a negative power DivisionByZero, a result beyond a double Overflow.
inline double Pow(double a, double b) {
    if (a < 0.0 && b != std::floor(b)) [[unlikely]] Raise(ErrorKind::InvalidArgument);
    if (a == 0.0 && b < 0.0) [[unlikely]] Raise(ErrorKind::DivisionByZero);
    return Checked(std::pow(a, b));
}

}  // namespace dravomant
