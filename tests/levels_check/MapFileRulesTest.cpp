// The map file's rules on a generated file of 854 objects and copies that each break one rule.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "map/MapSlots.h"
#include "tests/support/Harness.h"
#include "tools/levels/check/MapFileRules.h"

namespace {

using MapFileRulesTest = HarnessTest;

// Both the height the generated buttons get and the button height handed to the checker, so the
// unchanged map agrees with it by construction.
constexpr float kButtonHeight = 120;
constexpr float kStep = 150;   // between centres: the height and 30

// One object of the generated map. The default x centres the button on the chart: 284 + 200 / 2 =
// 384, half of 12 tiles × 64 = 768.
struct SlotLine {
    float x = 284;
    float centre = 0;   // the button centre as the map computes it
    float width = 200;
    float height = kButtonHeight;
    std::string name;
    int gid = 1;   // the slot tile: step, time, boss, chest
};

// Builds a map that keeps the rules; a test case then alters its fields, and text() writes out
// whatever they hold at that moment.
struct MapText {
    int tilesWide = 12;
    std::vector<SlotLine> slots;

    MapText() {
        int chest = 0;
        for (int slot = 0; slot < map_slots::kSlotCount; ++slot) {
            SlotLine line;
            // Slot 0 stands at 100 and slot 7 at 100 + 150 × 7 = 1150, measured upwards from the
            // lower edge of the map.
            line.centre = 100 + kStep * float(slot);
            const bool level = map_slots::isLevel(map_slots::kMapNodeKinds[size_t(slot)]);
            // Levels and chests are numbered apart: a level takes the count of levels before its
            // slot plus one, a chest the next number of its own, from "chest 1".
            line.name = level ? std::to_string(map_slots::levelsBefore(slot) + 1) : "chest " + std::to_string(++chest);
            // The kind's enum value is written straight as the gid, so the enum has to keep the
            // order of the types in text(): step 1, time 2, boss 3, chest 4.
            line.gid = int(map_slots::kMapNodeKinds[size_t(slot)]);
            slots.push_back(line);
        }
    }

    std::string text() const {
        // The height follows the number of slots, rounded up to whole tiles: 854 × 150 + 200 =
        // 128300, over 64 gives 2005 tiles, or 128320 units. With a slot removed, the map shrinks
        // with it.
        const int tilesHigh = int(std::ceil((slots.size() * kStep + 200) / 64));
        const float height = float(tilesHigh) * 64;
        std::ostringstream out;
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" infinite=\"0\" nextlayerid=\"2\" nextobjectid=\"855\" width=\""
            << tilesWide << "\" height=\"" << tilesHigh << "\" tilewidth=\"64\" tileheight=\"64\">\n <tileset firstgid=\"1\" name=\"slots\">\n";
        // Tile ids count from 0 while the tileset's first gid is 1, so gid = id + 1 and "boss", id
        // 2, is gid 3.
        const char* const types[] = {"step", "time", "boss", "chest"};
        for (int id = 0; id < 4; ++id)
            out << "  <tile id=\"" << id << "\"><properties><property name=\"Type\" value=\"" << types[id]
                << "\"/></properties></tile>\n";
        out << " </tileset>\n <objectgroup name=\"levels\">\n";
        int id = 1;
        // Slot 0 gets y = 128320 − 100 + 60 = 128280. The stream prints six significant digits by
        // default, which is just enough here; a fraction on such a value would be rounded away.
        for (const SlotLine& slot : slots) {
            // centre = height − y + height / 2 for a tile object whose y is its lower edge.
            out << "  <object id=\"" << id++ << "\" name=\"" << slot.name << "\" gid=\"" << slot.gid << "\" x=\"" << slot.x << "\" y=\""
                << height - slot.centre + slot.height / 2 << "\" width=\"" << slot.width << "\" height=\"" << slot.height
                << "\"/>\n";
        }
        out << " </objectgroup>\n</map>\n";
        return out.str();
    }
};

TEST_F(MapFileRulesTest, EachFileBreaksOnlyItsRule) {
    struct Case {
        // Names the case in the failure trace; `rule` is the one rule the change must break, and
        // an empty string expects no violation.
        const char* what;
        std::function<void(MapText&)> change;
        const char* rule;
    };
    const Case cases[] = {
        {"one object per slot", [](MapText&) {}, ""},
        {"a slot short", [](MapText& m) { m.slots.pop_back(); }, "objects"},
        {"13 tiles wide", [](MapText& m) { m.tilesWide = 13; }, "width"},
        {"a smaller button", [](MapText& m) { m.slots[7].height = 100; }, "size"},
        {"a button out of the chart", [](MapText& m) { m.slots[7].x = 600; }, "place"},
        {"a button over the one before", [](MapText& m) { m.slots[7].centre -= 20; }, "rise"},
        {"a chest named as a level", [](MapText& m) { m.slots[15].name = "15"; }, "name"},
        {"a boss drawn as a time level", [](MapText& m) { m.slots[14].gid = 2; }, "tile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapText map;
        c.change(map);
        // A set, because one change may break the same rule on several objects; only which rules
        // appear matters, while `lines` keeps each violation for the message.
        std::set<std::string> rules;
        std::string lines;
        for (const Violation& v : map_file_rules::checkMapFile(map.text(), kButtonHeight)) {
            rules.insert(v.rule);
            lines += v.line() + "\n";
        }
        EXPECT_EQ(rules, *c.rule ? std::set<std::string>{c.rule} : std::set<std::string>{}) << lines;
    }
    // A map element with no content must be reported under "read", as the first violation.
    EXPECT_EQ(map_file_rules::checkMapFile("<map/>", kButtonHeight).front().rule, "read");
}

}  // namespace
