#pragma once
// The chart's map file: one tile object per slot of the chart, winding up across the map with one
// bend per section and the chest at each section's end.
#include <optional>
#include <string>

struct MapLayout {
    int tileSide = 64;
    int columns = 12;           // the map is columns × tileSide wide
    int objectWidth = 200;      // a button at scale 1
    int objectHeight = 120;     // the button picture's height
    int spacing = 150;          // between consecutive button centres
    int bottomMargin = 40;      // below the first button
    int topMargin = 40;         // above the last
    int leftmostX = 20;         // the left edge of the leftmost button
    int rightmostX = 548;       // the left edge of the rightmost

    // Reads layout.json; every key is optional and keeps its default.
    static std::optional<MapLayout> read(const std::string& path, std::string* error);
};

class MapFile {
public:
    static constexpr const char* kSlotsPicture = "slots.png";

    static std::string document(const MapLayout& layout);
    // The picture of the four slot tiles (step, time, boss, chest).
    static std::string slotsPicture(const MapLayout& layout);
};
