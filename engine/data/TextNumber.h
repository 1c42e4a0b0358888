#pragma once

#include <string_view>

namespace eng {

// The engine's text-to-number rules, shared by property-list leaves and values.

// "true" / "yes" in any case, or a leading number other than zero.
bool textToBool(std::string_view text);
// Leading white space, optional sign, decimal digits; clamped to int; 0 without digits.
int textToInt(std::string_view text);
// The leading number as strtod reads it in the "C" locale; NaN gives 0, overflow the largest
// finite double of that sign.
double textToDouble(std::string_view text);
// A double narrowed to float: NaN gives 0, beyond float's range the largest finite float.
float finiteFloat(double value);

} // namespace eng
