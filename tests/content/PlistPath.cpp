/*
 * Reaches into a parsed property list by a slash-separated path, so that tests can name a value in
 * one string. objectAt does the walk, and textAt and countAt build on it, turning a missing or
 * wrongly typed result into a marker value instead of a null pointer.
 */
#include "tests/content/PlistPath.h"

#include "engine/data/PlistArray.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistText.h"

#include <cstdlib>
#include <sstream>

namespace contenttest {

const eng::PlistObject* objectAt(const eng::PlistObject* root, const std::string& path)
{
    const eng::PlistObject* at = root;
    std::stringstream steps(path);
    std::string step;
    // An empty path yields no step and returns root itself. A null from one step ends the loop, so
    // later steps are not tried.
    while (at && std::getline(steps, step, '/')) {
        if (at->kind() == eng::PlistObject::Kind::Dictionary) {
            at = static_cast<const eng::PlistDict*>(at)->objectForKey(step);
        } else if (at->kind() == eng::PlistObject::Kind::Array) {
            // An index step must be a number: strtoul turns text without leading digits into 0,
            // the first element.
            at = static_cast<const eng::PlistArray*>(at)->objectAt(std::strtoul(step.c_str(), nullptr, 10));
        } else {
            // A leaf has nothing below it, so a path with steps left over ends in null.
            at = nullptr;
        }
    }
    return at;
}

std::string textAt(const eng::PlistObject* root, const std::string& path)
{
    const eng::PlistObject* at = objectAt(root, path);
    if (!at || at->kind() != eng::PlistObject::Kind::Text) return "<missing>";
    return std::string(static_cast<const eng::PlistText*>(at)->text());
}

int countAt(const eng::PlistObject* root, const std::string& path)
{
    const eng::PlistObject* at = objectAt(root, path);
    if (!at) return -1;
    if (at->kind() == eng::PlistObject::Kind::Dictionary)
        return static_cast<int>(static_cast<const eng::PlistDict*>(at)->size());
    if (at->kind() == eng::PlistObject::Kind::Array)
        return static_cast<int>(static_cast<const eng::PlistArray*>(at)->size());
    // A leaf gives -1 as well, which keeps it apart from an empty container, whose count is 0.
    return -1;
}

} // namespace contenttest
