/*
 * Fills a fixed stack buffer with snprintf, which terminates even a shortened result.
 */
#include "app/NumberText.h"

#include <cstdio>

std::string numberText(const char* format, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
