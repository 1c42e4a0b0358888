#pragma once

#include "runtime/data/LHDictionary.h"

#include <map>
#include <string>
#include <string_view>

// The values of one key frame by node uuid, as the frame kinds read them from their record
// key. A uuid the frame does not list reads as the zero value.
template <class Value> class LHFrameValueTable {
public:
    using Reader = Value (LHDictionary::*)(std::string_view) const;

    void read(LHDictionary table, Reader reader)
    {
        for (const std::string& uuid : table.allKeys())
            values_[uuid] = (table.*reader)(uuid);
    }
    Value valueFor(const std::string& uuid) const
    {
        const auto it = values_.find(uuid);
        return it == values_.end() ? Value() : it->second;
    }
    std::size_t size() const { return values_.size(); }

private:
    std::map<std::string, Value> values_;
};
