#pragma once
// Going back to the map: the loading scene builds a new map, centred on a level or at the focus the
// map chooses itself.
#include <optional>

class LoadingScene;

class MapLoading {
public:
    // A loading scene, autoreleased, whose loader builds the map; with `focusLevel` the map is
    // entered centred on that 0-based level index. Null when the splash cannot be built.
    static LoadingScene* create(std::optional<int> focusLevel = std::nullopt);
    // Makes such a loading scene the running scene.
    static void open(std::optional<int> focusLevel = std::nullopt);
};
