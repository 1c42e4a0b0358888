#pragma once

#include <string>

// How many live nodes carry each unique id. A search for an id that no node carries can end at
// once: a joint naming a missing node looks for it again at every drawing pass.
class LHUuidRegistry {
public:
    // A node took `uuid` (nothing for an empty one) or gave it up.
    static void add(const std::string& uuid);
    static void remove(const std::string& uuid);
    // True while some live node carries `uuid`.
    static bool isCarried(const std::string& uuid);
};
