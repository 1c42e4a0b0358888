#pragma once

#include <string>

// `format` (a printf format with one %d) filled with `value`; the shell's labels and node
// names are short, so anything past 63 characters is cut.
std::string numberText(const char* format, int value);
