#pragma once

#include "tools/scenewriter/PlistValue.h"

#include <string>

namespace sw {

// The whole XML property-list document of `root`, with its header and doctype.
std::string plistXml(const PlistValue& root);
// Writes plistXml(root) to `path`, creating missing parent folders. False when it cannot.
bool writePlistFile(const std::string& path, const PlistValue& root);
// Writes bytes to `path`, creating missing parent folders. False when it cannot.
bool writeFileBytes(const std::string& path, const std::string& bytes);

} // namespace sw
