#pragma once

#include "runtime/data/LHDictionary.h"

// A node's user-property object, made by LHUserCustomPropertiesManager and owned by the node's
// protocol. This program defines no such classes.
class LHUserPropertyProtocol {
public:
    virtual ~LHUserPropertyProtocol() = default;
    // Receives the record's "userPropertyInfo".
    virtual void setPropertiesFromDictionary(LHDictionary info) = 0;
};
