#pragma once

#include <string>
#include <string_view>

namespace eng {

class PlistDict;
class PlistObject;

// Reads XML property lists into PlistDict / PlistArray / PlistText (on pugixml).
// Accepted: a <plist> holding one value, or a bare top-level value. On malformed or truncated
// XML, an unknown element, nesting deeper than kMaxDepth containers, or (for the dictionary
// readers) a top-level value that is not a dictionary, the reader answers null and writes
// exactly one line to the engine log naming the source.
class PlistReader {
public:
    static constexpr int kMaxDepth = 64;

    // Autoreleased dictionary or null.
    static PlistDict* readFile(const std::string& fullPath);
    static PlistDict* readText(std::string_view xml, const std::string& sourceName);
    // Autoreleased top-level value of any kind, or null.
    static PlistObject* readAnyText(std::string_view xml, const std::string& sourceName);
};

} // namespace eng
