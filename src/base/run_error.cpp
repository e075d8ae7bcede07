/*
 * Maps each error kind to its fixed description and builds RunTimeError from a kind, with that
 * description or a given one. Also holds the logarithm and exponential that raise instead of
 * returning NaN or infinity.
 */
#include "base/run_error.h"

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
    // Reached only for a value outside the listed kinds.
    return "Application-defined or object-defined error";
}

RunTimeError::RunTimeError(ErrorKind kind) : std::runtime_error(DescriptionOf(kind)), kind_(kind) {}

RunTimeError::RunTimeError(ErrorKind kind, const std::string& description)
    : std::runtime_error(description), kind_(kind) {}

void Raise(ErrorKind kind) { throw RunTimeError(kind); }

double Log(double x) {
    // The negated test also rejects NaN.
    if (!(x > 0.0)) Raise(ErrorKind::InvalidArgument);
    return std::log(x);
}

double Exp(double x) { return Checked(std::exp(x)); }

}  // namespace dravomant
