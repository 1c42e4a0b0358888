#include "engine/data/TextNumber.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace eng {
namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// Scene files write '.' whatever the user's locale says.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// A plain decimal, the whole text: optional sign, then digits with at most one point among
// them, fifteen digits at most. Its digits then make an integer below 2^53 and its fraction a
// power of ten below 10^23, both exact in a double, so one division rounds as strtod does.
bool plainDecimal(std::string_view text, double& value)
{
    constexpr int kMostDigits = 15;
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
    long long digits = 0;
    int count = 0;
    int fraction = -1; // digits after the point; -1 before any point
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (++count > kMostDigits) return false;
            digits = digits * 10 + (c - '0');
            if (fraction >= 0) ++fraction;
        } else if (c == '.' && fraction < 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    if (count == 0) return false;
    const double magnitude = static_cast<double>(digits) / kTens[fraction > 0 ? fraction : 0];
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

bool textToBool(std::string_view text)
{
    if (equalsIgnoringCase(text, "true") || equalsIgnoringCase(text, "yes")) return true;
    return textToDouble(text) != 0.0;
}

int textToInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long magnitude = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit) magnitude = limit; // stays clamped for any further digits
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

double textToDouble(std::string_view text)
{
    // Most texts are plain decimals, read exactly without strtod.
    if (double plain = 0.0; plainDecimal(text, plain)) return plain;
    // strtod needs a terminated string; leaves are short, so copying is cheap.
    const std::string copy(text);
    const double value = strtod_l(copy.c_str(), nullptr, cLocale());
    if (std::isnan(value)) return 0.0;
    if (std::isinf(value)) return value > 0 ? DBL_MAX : -DBL_MAX;
    return value;
}

float finiteFloat(double value)
{
    if (std::isnan(value)) return 0.0f;
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

} // namespace eng
