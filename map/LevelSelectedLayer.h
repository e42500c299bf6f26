#pragma once
// STAND-IN for the pre-level popup: the real one (goal, boosters to choose, ranking strip)
// replaces this file. It keeps the shape its openers rely on: create by level index, add to a
// scene, an optional closeCallback run by the close button, and a start button that takes a life
// from the fourth level on and opens the level through the loading scene.
#include "ui/PopupLayer.h"

class LevelSelectedLayer : public PopupLayer {
public:
    static constexpr float kHeight = 400;
    // Levels before this index cost no life.
    static constexpr int kFirstPaidLevel = 3;

    // The popup of a 0-based level index, autoreleased; null when it cannot be built.
    static LevelSelectedLayer* create(int levelIndex);
    using PopupLayer::init;
    bool init() override;

    // Takes a life where the level costs one, then opens the level. Does nothing when the level
    // cannot be read or no life is left.
    void startBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);

    int levelIndex = 0;

private:
    bool levelReadable() const;
};
