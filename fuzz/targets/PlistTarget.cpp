// The property-list reader: any text parses or is refused, and what parses survives a write and a
// second read unchanged (the stores rely on it: every write is read back on the next start).
#include <cmath>

#include "engine/io/Plist.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz_targets {

namespace {

// NaN compares unequal to itself, so a dictionary holding one is compared by its written bytes only.
bool holdsNan(const engine::Value& value) {
    switch (value.getType()) {
    case engine::Value::Type::DOUBLE: return std::isnan(value.asDouble());
    case engine::Value::Type::VECTOR:
        for (const engine::Value& entry : value.asValueVector())
            if (holdsNan(entry)) return true;
        return false;
    case engine::Value::Type::MAP:
        for (const auto& [key, entry] : value.asValueMap())
            if (holdsNan(entry)) return true;
        return false;
    default: return false;
    }
}

}  // namespace

int plist(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::plist::parse(text);
    const std::optional<engine::ValueMap> first = engine::plist::parseDictionary(text);
    if (!first) return 0;

    const std::string written = engine::plist::write(*first);
    const std::optional<engine::ValueMap> second = engine::plist::parseDictionary(written);
    if (!second) fail("a written dictionary does not read back");
    if (engine::plist::write(*second) != written) fail("a dictionary reads back in another form");
    const engine::Value firstValue(*first);
    if (!holdsNan(firstValue) && engine::Value(*second) != firstValue) fail("a dictionary reads back changed");
    return 0;
}

}  // namespace fuzz_targets
