#pragma once

#include <cctype>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

// Parameterised cases are named by what they are, never by the bytes of their parameter, so
// that a case keeps its name from build to build and `ctest --rerun-failed` finds it again.

// A text made into a name gtest takes: words capitalised and joined, a minus sign, decimal point
// and plus sign spelt out, any other character an underscore; "" gives "Empty". For example
// "no match takes the first" gives "NoMatchTakesTheFirst", "-1.5" "Minus1Point5", "a/b" "A_B".
inline std::string caseName(std::string_view text)
{
    std::string name;
    bool wordStart = true;
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) {
            name += wordStart ? static_cast<char>(std::toupper(u)) : c;
            wordStart = false;
        } else if (c == '-' || c == '.' || c == '+') {
            name += c == '-' ? "Minus" : c == '.' ? "Point" : "Plus";
            wordStart = false;
        } else {
            if (c != ' ' && (name.empty() || name.back() != '_')) name += '_';
            wordStart = true;
        }
    }
    return name.empty() ? "Empty" : name;
}

// A number as a case name: -1.5 gives "Minus1Point5".
inline std::string caseName(double number)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return caseName(std::string_view(text));
}

// The name generator of a suite whose cases carry their name (or a text that names them) in
// `field`: INSTANTIATE_TEST_SUITE_P(Texts, BoolForKey, Values(...), namedBy(&BoolCase::text)).
template <class Case, class Field> auto namedBy(Field Case::*field)
{
    return [field](const ::testing::TestParamInfo<Case>& info) { return caseName(info.param.*field); };
}
