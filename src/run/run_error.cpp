/*
 * Maps each error kind to its description and throws it as RunTimeError. The arithmetic helpers
 * check their arguments and results, so a domain error or a non-finite result ends as a run-time
 * error of a fixed kind rather than passing on a NaN or an infinity.
 */
#include "run/run_error.h"

#include <cmath>

namespace dravomant {

const char* DescriptionOf(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::DivisionByZero: return "Division by zero";
        case ErrorKind::Overflow: return "Overflow";
        case ErrorKind::SubscriptOutOfRange: return "Subscript out of range";
        case ErrorKind::TypeMismatch: return "Type mismatch";
        case ErrorKind::InvalidArgument: return "Invalid procedure call or argument";
        case ErrorKind::FileNotFound: return "File not found";
        case ErrorKind::PermissionDenied: return "Permission denied";
        case ErrorKind::FileError: return "Path/File access error";
    }
    // A kind outside the named cases, such as a value cast into the enum, falls through the switch
    // to this generic text.
    return "Application-defined or object-defined error";
}

RunTimeError::RunTimeError(ErrorKind kind) : std::runtime_error(DescriptionOf(kind)), kind_(kind) {}

RunTimeError::RunTimeError(ErrorKind kind, const std::string& description)
    : std::runtime_error(description), kind_(kind) {}

void Raise(ErrorKind kind) { throw RunTimeError(kind); }

double Checked(double value) {
    if (!std::isfinite(value)) Raise(ErrorKind::Overflow);
    return value;
}

double Div(double a, double b) {
    // Zero over zero raises Overflow, not DivisionByZero: Div(0, 0) gives Overflow, while Div(3,
    // 0) gives DivisionByZero.
    if (b == 0.0) Raise(a == 0.0 ? ErrorKind::Overflow : ErrorKind::DivisionByZero);
    return Checked(a / b);
}

double Log(double x) {
    if (!(x > 0.0)) Raise(ErrorKind::InvalidArgument);
    return std::log(x);
}

double Exp(double x) { return Checked(std::exp(x)); }

double Pow(double a, double b) {
    // A negative base with a fractional exponent, for example Pow(-8, 0.5), raises here instead of
    // returning NaN.
    if (a < 0.0 && b != std::floor(b)) Raise(ErrorKind::InvalidArgument);
    if (a == 0.0 && b < 0.0) Raise(ErrorKind::DivisionByZero);
    return Checked(std::pow(a, b));
}

double Sqrt(double x) {
    if (x < 0.0) Raise(ErrorKind::InvalidArgument);
    return std::sqrt(x);
}

}  // namespace dravomant
