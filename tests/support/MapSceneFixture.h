#pragma once
// The map scene headless over the feature screens' fixture: a small chart file of three objects
// (800 level buttons), a chosen passed count, and ways to find and count what the map opened.
#include <string>

#include "engine/scene/Node.h"
#include "tests/support/FeatureScreenFixture.h"

class MenuScene;

class MapSceneFixture : public FeatureScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The chart file the map reads; "" removes it, so the map has no level buttons.
    void installMap(const std::string& text);
    static const char* threeObjectMap();
    // `count` levels passed with two stars each.
    static void passLevels(int count);
    // A new map as the running scene, its entry run (two frames).
    MenuScene* runMap();

    template <class T>
    static int childrenOf(engine::Node* parent) {
        int n = 0;
        for (engine::Node* child : parent->getChildren()) n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }
    template <class T>
    static T* childOf(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
};
