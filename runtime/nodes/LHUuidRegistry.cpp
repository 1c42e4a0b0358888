/*
 * Keeps one process-wide table from unique id to carrying nodes, plus a revision that moves only
 * when the table really changes. A node added twice under one id is listed twice and needs two
 * removals.
 */
#include "runtime/nodes/LHUuidRegistry.h"

#include <algorithm>
#include <unordered_map>

namespace {

struct Table {
    std::unordered_map<std::string, std::vector<LHNodeProtocol*>> carriers;
    std::uint64_t revision = 1;
};

// Never freed: nodes may still go while the program exits.
Table& table()
{
    static auto* t = new Table();
    return *t;
}

} // namespace

void LHUuidRegistry::add(const std::string& uuid, LHNodeProtocol* node)
{
    if (uuid.empty() || !node) return;
    table().carriers[uuid].push_back(node);
    ++table().revision;
}

void LHUuidRegistry::remove(const std::string& uuid, LHNodeProtocol* node)
{
    if (uuid.empty()) return;
    const auto it = table().carriers.find(uuid);
    if (it == table().carriers.end()) return;
    std::vector<LHNodeProtocol*>& nodes = it->second;
    const auto at = std::find(nodes.begin(), nodes.end(), node);
    if (at == nodes.end()) return;
    *at = nodes.back();
    nodes.pop_back();
    // Empty lists are dropped, so a found entry has at least one node and isCarried need only test
    // for null.
    if (nodes.empty()) table().carriers.erase(it);
    ++table().revision;
}

bool LHUuidRegistry::isCarried(const std::string& uuid)
{
    return carriers(uuid) != nullptr;
}

// The pointer leads into the table: add and remove change the list behind it, and removing the
// last carrier destroys it.
const std::vector<LHNodeProtocol*>* LHUuidRegistry::carriers(const std::string& uuid)
{
    const auto it = table().carriers.find(uuid);
    return it == table().carriers.end() ? nullptr : &it->second;
}

std::uint64_t LHUuidRegistry::revision()
{
    return table().revision;
}
