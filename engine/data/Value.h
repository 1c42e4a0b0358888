#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace eng {

class PlistObject;
class Value;

using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

// A plain value: none, bool, int, float, double, string, vector or map. Copies are deep.
class Value {
public:
    enum class Type { None, Bool, Int, Float, Double, String, Vector, Map };

    Value() = default;
    Value(bool v) : data_(std::in_place_type<bool>, v) {}
    Value(int v) : data_(std::in_place_type<int>, v) {}
    Value(float v) : data_(std::in_place_type<float>, v) {}
    Value(double v) : data_(std::in_place_type<double>, v) {}
    Value(const char* v) : data_(std::in_place_type<std::string>, v ? v : "") {}
    Value(std::string v) : data_(std::in_place_type<std::string>, std::move(v)) {}
    Value(ValueVector v);
    Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept = default;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept = default;
    ~Value();

    Type getType() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return getType() == Type::None; }

    // Conversions between the scalar kinds follow TextNumber.h for strings; numbers are
    // clamped into the target range. A container converts to false / 0 / "".
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    // The held container, or an empty one when the value holds something else.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

private:
    // One alternative per Type, in its order. The containers sit behind pointers because a
    // Value is not complete inside its own definition.
    using Data = std::variant<std::monostate, bool, int, float, double, std::string,
                              std::unique_ptr<ValueVector>, std::unique_ptr<ValueMap>>;
    static_assert(std::variant_size_v<Data> == static_cast<std::size_t>(Type::Map) + 1);
    static Data copyOf(const Data& data);

    Data data_;
};

// Dictionaries become maps, arrays vectors, text leaves strings; null gives None.
Value fromPlist(const PlistObject* object);

} // namespace eng
