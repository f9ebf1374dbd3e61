// Reads the input as a number typed by the user and compares the outcome, bit for bit, with a
// reference written from the documented grammar: the text cleaned of group separators and
// converted by strtof, which rounds correctly.
#include "platform/number_reading.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Six ASCII characters spelled out, so the answer does not depend on the C locale; a byte above
// 127 is not white.
bool isWhite(char c) {
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The invariant format: '.' decimal, ',' group, '+' and '-' signs, "Infinity" and "NaN" in
// that letter case.
std::optional<float> reference(std::string_view text) {
    while (!text.empty() && isWhite(text.front())) {
        text.remove_prefix(1);
    }
    // Text made of white space alone is empty by now and falls through to the check for no digits.
    while (!text.empty() && isWhite(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // The sign is already gone, so "-Infinity" matches here; the comparison takes the whole body,
    // so "Infinity1" does not.
    if (body == "Infinity") {
        return negative ? -INFINITY : INFINITY;
    }
    if (body == "NaN") {
        return NAN;
    }
    // Keeping the minus in the text lets strtof turn "-0" into negative zero, which sameOutcome
    // tells from zero.
    std::string cleaned = negative ? "-" : "";
    std::size_t i = 0;
    std::size_t integerDigits = 0;
    // A comma counts only after a digit: "1,,2," is cleaned to "12", while ",1" stops at once with
    // no digits and is refused.
    while (i < body.size() && (isDigit(body[i]) || (body[i] == ',' && integerDigits > 0))) {
        if (body[i] != ',') {
            cleaned += body[i];
            ++integerDigits;
        }
        ++i;
    }
    std::size_t fractionDigits = 0;
    if (i < body.size() && body[i] == '.') {
        cleaned += body[i++];
        while (i < body.size() && isDigit(body[i])) {
            cleaned += body[i++];
            ++fractionDigits;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (integerDigits + fractionDigits == 0) {
        return std::nullopt;
    }
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        cleaned += body[i++];
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            cleaned += body[i++];
        }
        const std::size_t exponentStart = i;
        while (i < body.size() && isDigit(body[i])) {
            cleaned += body[i++];
        }
        // "1e" and "1e+" are refused whole, not read as 1.
        if (i == exponentStart) {
            return std::nullopt;
        }
    }
    if (i != body.size()) {
        return std::nullopt;
    }
    errno = 0;
    const float value = std::strtof(cleaned.c_str(), nullptr);
    // A number too large for float, such as 1e39, is refused; infinity comes only from the word.
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

bool sameOutcome(std::optional<float> a, std::optional<float> b) {
    if (!a || !b) {
        return !a && !b;
    }
    if (std::isnan(*a) || std::isnan(*b)) {
        return std::isnan(*a) && std::isnan(*b);
    }
    // Comparing bits separates 0.0 from -0.0, which == calls equal. NaNs were settled above,
    // whatever their payload.
    std::uint32_t bitsA = 0;
    std::uint32_t bitsB = 0;
    std::memcpy(&bitsA, &*a, sizeof bitsA);
    std::memcpy(&bitsB, &*b, sizeof bitsB);
    return bitsA == bitsB;
}

} // namespace

// Aborting is what makes the fuzzer record the input as a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = platform::parseInvariantFloat(text);
    if (!sameOutcome(read, reference(text))) {
        std::abort();
    }
    return 0;
}
