#pragma once

#include <string>

namespace eng {
class PlistObject;
}

namespace contenttest {

// The object reached from `root` by a path like "children/0/name" (keys, or indexes into
// arrays); null when any step is missing.
const eng::PlistObject* objectAt(const eng::PlistObject* root, const std::string& path);
// The text leaf at `path`, or "<missing>" when there is none.
std::string textAt(const eng::PlistObject* root, const std::string& path);
// The number of elements or keys of the container at `path`; -1 when there is none.
int countAt(const eng::PlistObject* root, const std::string& path);

} // namespace contenttest
