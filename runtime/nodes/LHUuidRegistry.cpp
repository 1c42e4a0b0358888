#include "runtime/nodes/LHUuidRegistry.h"

#include <unordered_map>

namespace {

// Never freed: nodes may still go while the program exits.
std::unordered_map<std::string, int>& counts()
{
    static auto* table = new std::unordered_map<std::string, int>();
    return *table;
}

} // namespace

void LHUuidRegistry::add(const std::string& uuid)
{
    if (!uuid.empty()) ++counts()[uuid];
}

void LHUuidRegistry::remove(const std::string& uuid)
{
    if (uuid.empty()) return;
    const auto it = counts().find(uuid);
    if (it == counts().end()) return;
    if (--it->second <= 0) counts().erase(it);
}

bool LHUuidRegistry::isCarried(const std::string& uuid)
{
    return counts().count(uuid) > 0;
}
