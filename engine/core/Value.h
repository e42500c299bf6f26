#pragma once
// The engine's value variant: what property lists, tile-map objects and stores hold.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

class Value {
public:
    enum class Type { NONE, STRING, INTEGER, DOUBLE, BOOLEAN, VECTOR, MAP };

    Value() = default;
    Value(const char* s) : _type(Type::STRING), _string(s ? s : "") {}
    Value(std::string s) : _type(Type::STRING), _string(std::move(s)) {}
    Value(int v) : _type(Type::INTEGER), _int(v) {}
    Value(int64_t v) : _type(Type::INTEGER), _int(v) {}
    Value(unsigned v) : _type(Type::INTEGER), _int(v) {}
    Value(double v) : _type(Type::DOUBLE), _double(v) {}
    Value(float v) : _type(Type::DOUBLE), _double(v) {}
    Value(bool v) : _type(Type::BOOLEAN), _bool(v) {}
    Value(ValueVector v);
    Value(ValueMap m);
    Value(const Value& o);
    Value(Value&& o) noexcept;
    Value& operator=(const Value& o);
    Value& operator=(Value&& o) noexcept;
    ~Value();

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }

    // Conversions follow the usual lenient rules: numbers parse from text, text prints numbers,
    // anything else gives 0, false or "".
    std::string asString() const;
    int asInt() const;
    int64_t asInt64() const;
    unsigned asUnsignedInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;

    // The container accessors return an empty container for values of another type.
    const ValueVector& asValueVector() const;
    ValueVector& asValueVector();     // turns a non-vector value into an empty vector
    const ValueMap& asValueMap() const;
    ValueMap& asValueMap();           // turns a non-map value into an empty map

    bool operator==(const Value& o) const;
    bool operator!=(const Value& o) const { return !(*this == o); }

    static const Value Null;

private:
    void clear();
    void copyFrom(const Value& o);

    Type _type = Type::NONE;
    std::string _string;
    int64_t _int = 0;
    double _double = 0;
    bool _bool = false;
    ValueVector* _vector = nullptr;
    ValueMap* _map = nullptr;
};

}  // namespace engine
