#include "engine/data/Value.h"

#include "engine/data/PlistArray.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistText.h"
#include "engine/data/TextNumber.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace eng {
namespace {

int clampToInt(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

template <class T> std::string shortestText(T v)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

} // namespace

Value::Value(ValueVector v) : type_(Type::Vector), vector_(std::make_unique<ValueVector>(std::move(v))) {}

Value::Value(ValueMap v) : type_(Type::Map), map_(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other)
    : type_(other.type_), bool_(other.bool_), int_(other.int_), float_(other.float_), double_(other.double_),
      string_(other.string_),
      vector_(other.vector_ ? std::make_unique<ValueVector>(*other.vector_) : nullptr),
      map_(other.map_ ? std::make_unique<ValueMap>(*other.map_) : nullptr)
{
}

Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value::~Value() = default;

bool Value::asBool() const
{
    switch (type_) {
    case Type::Bool:
        return bool_;
    case Type::Int:
        return int_ != 0;
    case Type::Float:
        return float_ != 0.0f;
    case Type::Double:
        return double_ != 0.0;
    case Type::String:
        return textToBool(string_);
    default:
        return false;
    }
}

int Value::asInt() const
{
    switch (type_) {
    case Type::Bool:
        return bool_ ? 1 : 0;
    case Type::Int:
        return int_;
    case Type::Float:
        return clampToInt(float_);
    case Type::Double:
        return clampToInt(double_);
    case Type::String:
        return textToInt(string_);
    default:
        return 0;
    }
}

float Value::asFloat() const
{
    switch (type_) {
    case Type::Float:
        return float_;
    case Type::Double:
        return finiteFloat(double_);
    case Type::String:
        return finiteFloat(textToDouble(string_));
    default:
        return static_cast<float>(asInt());
    }
}

double Value::asDouble() const
{
    switch (type_) {
    case Type::Float:
        return float_;
    case Type::Double:
        return double_;
    case Type::String:
        return textToDouble(string_);
    default:
        return asInt();
    }
}

std::string Value::asString() const
{
    switch (type_) {
    case Type::Bool:
        return bool_ ? "true" : "false";
    case Type::Int:
        return std::to_string(int_);
    case Type::Float:
        return shortestText(float_);
    case Type::Double:
        return shortestText(double_);
    case Type::String:
        return string_;
    default:
        return {};
    }
}

const ValueVector& Value::asValueVector() const
{
    static const ValueVector empty;
    return vector_ ? *vector_ : empty;
}

const ValueMap& Value::asValueMap() const
{
    static const ValueMap empty;
    return map_ ? *map_ : empty;
}

Value fromPlist(const PlistObject* object)
{
    if (!object) return {};
    switch (object->kind()) {
    case PlistObject::Kind::Dictionary: {
        const auto* dict = static_cast<const PlistDict*>(object);
        ValueMap map;
        map.reserve(dict->size());
        for (std::size_t i = 0; i < dict->size(); ++i)
            map.emplace(dict->keys()[i], fromPlist(dict->objectAt(i)));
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
        return Value(static_cast<const PlistText*>(object)->text());
    }
    return {};
}

} // namespace eng
