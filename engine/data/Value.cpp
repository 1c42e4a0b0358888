/*
 * Holds one value of a run-time kind, converts it between kinds on request, and builds value trees
 * from property lists. The index of the variant in data_ is the kind, so each reader switches on
 * getType() and then takes out the matching alternative. Strings go through the TextNumber rules,
 * and wide numbers are clamped on the way down. Containers sit behind owning pointers, so copyOf
 * has to clone them level by level.
 */
#include "engine/data/Value.h"

#include "engine/data/PlistArray.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistText.h"
#include "engine/data/TextNumber.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <type_traits>

namespace eng {
namespace {

// Casting NaN or an out-of-range double to int is undefined, so both are caught before the cast.
// 3e9 gives INT_MAX; -2.7 is cut toward zero to -2.
int clampToInt(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// Without a format, to_chars writes the fewest digits that read back to the same T. Keeping float
// as float matters: 0.1f gives "0.1", but widened to double it would give "0.10000000149011612".
// No terminator is written, so result.ptr marks the end.
template <class T> std::string shortestText(T v)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

} // namespace

Value::Value(ValueVector v) : data_(std::make_unique<ValueVector>(std::move(v))) {}

Value::Value(ValueMap v) : data_(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) : data_(copyOf(other.data_)) {}

Value& Value::operator=(const Value& other)
{
    // The copy is complete before the old data goes, so a value may be assigned from an element
    // inside itself.
    if (this != &other) data_ = copyOf(other.data_);
    return *this;
}

Value::~Value() = default;

Value::Data Value::copyOf(const Data& data)
{
    return std::visit(
        [](const auto& held) -> Data {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::unique_ptr<ValueVector>> ||
                          std::is_same_v<Held, std::unique_ptr<ValueMap>>) {
                // A moved-from container value holds a null pointer: it copies as the same.
                if (!held) return Data(std::in_place_type<Held>);
                // Copying the container copies each element through Value's copy constructor,
                // which comes back here for nested containers.
                return Data(std::in_place_type<Held>, std::make_unique<typename Held::element_type>(*held));
            } else {
                return Data(std::in_place_type<Held>, held);
            }
        },
        data);
}

bool Value::asBool() const
{
    // NaN compares unequal to zero and so counts as true.
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(data_);
    case Type::Int:
        return std::get<int>(data_) != 0;
    case Type::Float:
        return std::get<float>(data_) != 0.0f;
    case Type::Double:
        return std::get<double>(data_) != 0.0;
    case Type::String:
        return textToBool(std::get<std::string>(data_));
    default:
        return false;
    }
}

int Value::asInt() const
{
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(data_) ? 1 : 0;
    case Type::Int:
        return std::get<int>(data_);
    case Type::Float:
        return clampToInt(std::get<float>(data_));
    case Type::Double:
        return clampToInt(std::get<double>(data_));
    // Read as an integer, not through double: "1e3" gives 1 here but 1000 from asDouble().
    case Type::String:
        return textToInt(std::get<std::string>(data_));
    default:
        return 0;
    }
}

float Value::asFloat() const
{
    switch (getType()) {
    case Type::Float:
        return std::get<float>(data_);
    case Type::Double:
        return finiteFloat(std::get<double>(data_));
    case Type::String:
        return finiteFloat(textToDouble(std::get<std::string>(data_)));
    default:
        // Bool and Int go through asInt(); None and containers arrive as 0. Integers beyond 2^24
        // may round: 16777217 becomes 16777216.
        return static_cast<float>(asInt());
    }
}

double Value::asDouble() const
{
    switch (getType()) {
    case Type::Float:
        return std::get<float>(data_);
    case Type::Double:
        return std::get<double>(data_);
    case Type::String:
        return textToDouble(std::get<std::string>(data_));
    default:
        return asInt();
    }
}

std::string Value::asString() const
{
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(data_) ? "true" : "false";
    case Type::Int:
        return std::to_string(std::get<int>(data_));
    case Type::Float:
        return shortestText(std::get<float>(data_));
    case Type::Double:
        return shortestText(std::get<double>(data_));
    case Type::String:
        return std::get<std::string>(data_);
    default:
        return {};
    }
}

const ValueVector& Value::asValueVector() const
{
    static const ValueVector empty;
    const auto* held = std::get_if<std::unique_ptr<ValueVector>>(&data_);
    // The second test covers a moved-from container, whose pointer is null. The reference points
    // into this value, so it must not outlive it or a new assignment to it.
    return held && *held ? **held : empty;
}

const ValueMap& Value::asValueMap() const
{
    static const ValueMap empty;
    const auto* held = std::get_if<std::unique_ptr<ValueMap>>(&data_);
    return held && *held ? **held : empty;
}

Value fromPlist(const PlistObject* object)
{
    // A null child also becomes None, which keeps the later items of an array at their positions.
    if (!object) return {};
    switch (object->kind()) {
    case PlistObject::Kind::Dictionary: {
        const auto* dict = static_cast<const PlistDict*>(object);
        ValueMap map;
        map.reserve(dict->size());
        for (std::size_t i = 0; i < dict->size(); ++i)
            map.emplace(dict->keyAt(i), fromPlist(dict->objectAt(i)));
        return Value(std::move(map));
    }
    case PlistObject::Kind::Array: {
        const auto* array = static_cast<const PlistArray*>(object);
        ValueVector vector;
        vector.reserve(array->size());
        for (std::size_t i = 0; i < array->size(); ++i)
            vector.push_back(fromPlist(array->objectAt(i)));
        return Value(std::move(vector));
    }
    case PlistObject::Kind::Text:
        // Text stays a string even when it looks like a number; conversion waits until a reader
        // such as asInt() asks for it.
        return Value(std::string(static_cast<const PlistText*>(object)->text()));
    }
    return {};
}

} // namespace eng
