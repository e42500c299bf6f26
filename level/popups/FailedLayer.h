#pragma once
// The popup of a lost level: how far the goal got (the targets with their counts, the score
// against the first star, or the stunned role before the boss and its health), a retry through
// the pre-level popup of the same level, the way back to the map, and a native ad below the
// panel. It records nothing. Added to the level scene, which is its parent.
#include "ui/PopupLayer.h"

class GameScene;

class FailedLayer : public PopupLayer {
public:
    static constexpr float kHeight = 572;
    // The panel moves up this far to leave room for the native ad.
    static constexpr float kAdRoom = 185;

    // Autoreleased; null when it cannot be built.
    static FailedLayer* create(GameScene* gameScene);
    using PopupLayer::init;
    bool init() override;

    void retryBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void closeBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent) override;

    GameScene* gameScene = nullptr;

private:
    void addScoreRow(engine::Node* box) const;
    void addTargetColumns(engine::Node* box) const;
    void addBossDuel(engine::Node* box) const;
};
