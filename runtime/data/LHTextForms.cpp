/*
 * Turns scene-file text into numbers and small geometry types by scanning characters directly, so
 * the result does not depend on the locale. The brace forms are layered: a quad is split into two
 * pairs, a pair is split at its comma, and each number goes through the same real-number reader.
 * The public shape readers add only the fallback for a malformed shape and the narrowing of the
 * result. Shape is checked strictly but numbers are not: "{3px,}" is a valid pair and reads as 3
 * and 0.
 */
#include "runtime/data/LHTextForms.h"

#include "runtime/util/LHConfig.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// "{a,b}" with no further braces inside; false for any other text.
bool readPair(std::string_view text, double& a, double& b)
{
    text = trimmed(text);
    // The length is tested first because front and back are undefined on an empty view.
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') return false;
    const std::string_view inner = text.substr(1, text.size() - 2);
    if (inner.find_first_of("{}") != std::string_view::npos) return false;
    const std::size_t comma = inner.find(',');
    // Exactly one comma is required, so "{1}" and "{1,2,3}" are refused before a or b is written.
    if (comma == std::string_view::npos || inner.find(',', comma + 1) != std::string_view::npos) return false;
    a = LHTextForms::real(inner.substr(0, comma));
    b = LHTextForms::real(inner.substr(comma + 1));
    return true;
}

// "{{x,y},{w,h}}"; false for any other text.
bool readQuad(std::string_view text, double (&v)[4])
{
    text = trimmed(text);
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') return false;
    const std::string_view inner = text.substr(1, text.size() - 2);
    // For "{{1,2},{3,4}}" the inner text is "{1,2},{3,4}"; the first '}' ends the pair "{1,2}",
    // and what follows must be a comma and then "{3,4}".
    const std::size_t firstEnd = inner.find('}');
    if (firstEnd == std::string_view::npos) return false;
    std::string_view rest = trimmed(inner.substr(firstEnd + 1));
    if (rest.empty() || rest.front() != ',') return false;
    rest.remove_prefix(1);
    // A bad second pair leaves v[0] and v[1] already written, so callers must discard v on false.
    return readPair(inner.substr(0, firstEnd + 1), v[0], v[1]) && readPair(rest, v[2], v[3]);
}

} // namespace

bool LHTextForms::boolean(std::string_view text)
{
    // The match is exact and untrimmed: "False", "no" and " 0" all read as true.
    return !(text.empty() || text == "0" || text == "false");
}

int LHTextForms::integer(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Accumulate as a negative number so INT_MIN fits; stop growing once out of range.
    constexpr long long lowest = std::numeric_limits<int>::min();
    long long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        // "2147483648" accumulates to -2147483648, which is kept with a minus sign and clamped to
        // 2147483647 without one. One more digit past the range still fits in long long, and after
        // that the remaining digits are only skipped.
        if (value > lowest - 1) value = value * 10 - (text[i] - '0');
    }
    if (negative) return value < lowest ? std::numeric_limits<int>::min() : static_cast<int>(value);
    if (-value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(-value);
}

double LHTextForms::real(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    // std::from_chars accepts neither leading white space nor a plus sign, so both are consumed
    // here and the sign is applied to the finished value.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // The number is rebuilt without the fraction digits beyond the seventh, exponent kept.
    std::string kept;
    bool anyDigit = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        kept += text[i];
        anyDigit = true;
    }
    if (i < text.size() && text[i] == '.') {
        kept += '.';
        int fraction = 0;
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++fraction) {
            // Dropped digits are still consumed so that the scan reaches the exponent: with seven
            // digits kept, "1.123456789e2" becomes "1.1234567e2", which is 112.34567.
            if (fraction < LHConfig::kRealFractionDigits) kept += text[i];
            anyDigit = true;
        }
    }
    if (!anyDigit) return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        const std::size_t digitsStart = j;
        while (j < text.size() && isDigit(text[j]))
            exponent += text[j++];
        // An exponent counts only when it has a digit, so "12e" and "12e+" both read as 12.
        if (j > digitsStart) kept += exponent;
    }
    if (kept.front() == '.') kept.insert(kept.begin(), '0');

    double value = 0.0;
    const auto [end, error] = std::from_chars(kept.data(), kept.data() + kept.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too large gives the largest finite value, too small gives 0: geometry stays finite.
        const bool huge = kept.find("e-") == std::string::npos;
        value = huge ? std::numeric_limits<double>::max() : 0.0;
    } else if (error != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

eng::Vec2 LHTextForms::point(std::string_view text)
{
    double x = 0, y = 0;
    if (!readPair(text, x, y)) return {};
    return {static_cast<float>(x), static_cast<float>(y)};
}

eng::Size LHTextForms::size(std::string_view text)
{
    double w = 0, h = 0;
    if (!readPair(text, w, h)) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

eng::Rect LHTextForms::rect(std::string_view text)
{
    double v[4] = {0, 0, 0, 0};
    if (!readQuad(text, v)) return {};
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
            static_cast<float>(v[3])};
}

eng::Color3B LHTextForms::color(std::string_view text)
{
    double v[4] = {0, 0, 0, 0};
    if (!readQuad(text, v)) return eng::Color3B::BLACK;
    // Channels are truncated and wrap instead of clamping: 0.5 gives 127.5 and so 127, while 2.0
    // gives 510 and so 254.
    return {lowByte(v[0] * 255.0), lowByte(v[1] * 255.0), lowByte(v[2] * 255.0)};
}

std::uint8_t LHTextForms::lowByte(double value)
{
    if (!std::isfinite(value) || value <= 0.0) return 0;
    // The remainder is taken before the cast because converting a double outside the target's
    // range is undefined. 300.7 becomes 300 and then 44.
    return static_cast<std::uint8_t>(std::fmod(std::trunc(value), 256.0));
}
