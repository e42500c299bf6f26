/*
 * Holds one value at a time (null, text, number, boolean, list or dictionary) and converts it on
 * reading. _type tells which field counts; the other fields may hold leftovers. Lists and
 * dictionaries sit on the heap with a single owning Value, so a copy duplicates the whole tree and
 * a move hands over the pointer. Type VECTOR or MAP goes with a non-null pointer, which the
 * mutable accessors and operator== dereference without a check.
 */
#include "engine/core/Value.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace engine {

namespace {

// A real out of the integer range (a damaged file, a huge property) saturates instead of being
// undefined; NaN counts as 0.
int64_t realToInteger(double v) {
    // NaN fails both comparisons below, so without this test it would reach the cast, which is
    // undefined for it.
    if (std::isnan(v)) return 0;
    constexpr double kLimit = 9223372036854775808.0;   // 2^63
    // 2^63 is exact as a double but one above the largest int64_t, hence >= here. -2^63 is itself
    // a valid result, hence the strict < below. In between, the cast drops the fraction: -2.9
    // gives -2.
    if (v >= kLimit) return std::numeric_limits<int64_t>::max();
    if (v < -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

}  // namespace

const Value Value::Null;

Value::Value(ValueVector v) : _type(Type::VECTOR), _vector(new ValueVector(std::move(v))) {}
Value::Value(ValueMap m) : _type(Type::MAP), _map(new ValueMap(std::move(m))) {}
Value::Value(const Value& o) { copyFrom(o); }
Value::Value(Value&& o) noexcept
    : _type(o._type), _string(std::move(o._string)), _int(o._int), _double(o._double), _bool(o._bool),
      _vector(o._vector), _map(o._map) {
    // The source must let go of both pointers, or two destructors would delete the same container.
    o._vector = nullptr;
    o._map = nullptr;
    o._type = Type::NONE;
}
Value& Value::operator=(const Value& o) {
    if (this != &o) {
        // The copy is complete before the old content goes, so assigning a value from inside this
        // one's own list or dictionary works, and a failed allocation leaves this value as it was.
        Value copy(o);
        *this = std::move(copy);
    }
    return *this;
}
Value& Value::operator=(Value&& o) noexcept {
    if (this != &o) {
        clear();
        _type = o._type;
        _string = std::move(o._string);
        _int = o._int;
        _double = o._double;
        _bool = o._bool;
        _vector = o._vector;
        _map = o._map;
        o._vector = nullptr;
        o._map = nullptr;
        o._type = Type::NONE;
    }
    return *this;
}
Value::~Value() { clear(); }

void Value::clear() {
    delete _vector;
    delete _map;
    _vector = nullptr;
    _map = nullptr;
    // The numbers and the flag keep their old contents, which no accessor reads while the type is
    // NONE.
    _type = Type::NONE;
    _string.clear();
}

// Overwrites the pointers without freeing them, so it may only run on a value that owns no
// container, as in the copy constructor.
void Value::copyFrom(const Value& o) {
    _type = o._type;
    _string = o._string;
    _int = o._int;
    _double = o._double;
    _bool = o._bool;
    _vector = o._vector ? new ValueVector(*o._vector) : nullptr;
    _map = o._map ? new ValueMap(*o._map) : nullptr;
}

std::string Value::asString() const {
    switch (_type) {
        case Type::STRING: return _string;
        case Type::INTEGER: return std::to_string(_int);
        case Type::DOUBLE: {
            std::ostringstream out;
            // 17 significant digits are enough to tell any two doubles apart, at the price of
            // longer text: 0.1 prints as 0.10000000000000001.
            out.precision(17);
            out << _double;
            return out.str();
        }
        case Type::BOOLEAN: return _bool ? "true" : "false";
        default: return "";
    }
}

int64_t Value::asInt64() const {
    switch (_type) {
        // Reads the leading number and ignores the rest: "12abc" gives 12, "abc" gives 0.
        case Type::STRING: return std::strtoll(_string.c_str(), nullptr, 10);
        case Type::INTEGER: return _int;
        case Type::DOUBLE: return realToInteger(_double);
        case Type::BOOLEAN: return _bool ? 1 : 0;
        default: return 0;
    }
}
int Value::asInt() const { return static_cast<int>(asInt64()); }
unsigned Value::asUnsignedInt() const { return static_cast<unsigned>(asInt64()); }

double Value::asDouble() const {
    switch (_type) {
        case Type::STRING: return std::strtod(_string.c_str(), nullptr);
        case Type::INTEGER: return static_cast<double>(_int);
        case Type::DOUBLE: return _double;
        case Type::BOOLEAN: return _bool ? 1.0 : 0.0;
        default: return 0;
    }
}
float Value::asFloat() const { return static_cast<float>(asDouble()); }

bool Value::asBool() const {
    switch (_type) {
        // The match is exact, so "False" and "0.0" count as true.
        case Type::STRING: return !_string.empty() && _string != "0" && _string != "false";
        case Type::INTEGER: return _int != 0;
        case Type::DOUBLE: return _double != 0;
        case Type::BOOLEAN: return _bool;
        default: return false;
    }
}

const ValueVector& Value::asValueVector() const {
    static const ValueVector empty;
    return _vector ? *_vector : empty;
}
ValueVector& Value::asValueVector() {
    if (_type != Type::VECTOR) {
        // The former content is lost here, and references taken earlier from asValueMap() die with
        // it.
        clear();
        _type = Type::VECTOR;
        _vector = new ValueVector();
    }
    return *_vector;
}
const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return _map ? *_map : empty;
}
ValueMap& Value::asValueMap() {
    if (_type != Type::MAP) {
        clear();
        _type = Type::MAP;
        _map = new ValueMap();
    }
    return *_map;
}

bool Value::operator==(const Value& o) const {
    // No conversion takes place: INTEGER 1 and DOUBLE 1.0 differ.
    if (_type != o._type) return false;
    switch (_type) {
        case Type::NONE: return true;
        case Type::STRING: return _string == o._string;
        case Type::INTEGER: return _int == o._int;
        case Type::DOUBLE: return _double == o._double;
        case Type::BOOLEAN: return _bool == o._bool;
        case Type::VECTOR: return *_vector == *o._vector;
        case Type::MAP: return *_map == *o._map;
    }
    return false;
}

}  // namespace engine
