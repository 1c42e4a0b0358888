#pragma once

#include <memory>
#include <string>
#include <unordered_map>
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
    Value(bool v) : type_(Type::Bool), bool_(v) {}
    Value(int v) : type_(Type::Int), int_(v) {}
    Value(float v) : type_(Type::Float), float_(v) {}
    Value(double v) : type_(Type::Double), double_(v) {}
    Value(const char* v) : type_(Type::String), string_(v ? v : "") {}
    Value(std::string v) : type_(Type::String), string_(std::move(v)) {}
    Value(ValueVector v);
    Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept = default;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept = default;
    ~Value();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::None; }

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
    Type type_ = Type::None;
    bool bool_ = false;
    int int_ = 0;
    float float_ = 0.0f;
    double double_ = 0.0;
    std::string string_;
    std::unique_ptr<ValueVector> vector_;
    std::unique_ptr<ValueMap> map_;
};

// Dictionaries become maps, arrays vectors, text leaves strings; null gives None.
Value fromPlist(const PlistObject* object);

} // namespace eng
