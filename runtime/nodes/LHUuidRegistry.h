#pragma once

#include <cstdint>
#include <string>
#include <vector>

class LHNodeProtocol;

// Which live nodes carry each unique id (not owned: a node leaves when it goes or takes another
// id). A search by id tests these carriers instead of walking the tree, and ends at once for an
// id that no node carries.
class LHUuidRegistry {
public:
    // `node` took `uuid` (nothing for an empty one) or gave it up.
    static void add(const std::string& uuid, LHNodeProtocol* node);
    static void remove(const std::string& uuid, LHNodeProtocol* node);
    // True while some live node carries `uuid`.
    static bool isCarried(const std::string& uuid);
    // The live nodes carrying `uuid`, in no particular order; null when none does.
    static const std::vector<LHNodeProtocol*>* carriers(const std::string& uuid);
    // Rises each time a node takes or gives up an id.
    static std::uint64_t revision();
};
