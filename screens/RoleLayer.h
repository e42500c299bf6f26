#pragma once
// The page of the six roles: the player's picture, nickname, level and experience; the role
// carousel on its stage; the centred role's intro, its five bonuses now and at the next level; and
// a row that unlocks or upgrades it against its cost. A tap on the centred role puts it in play.
// The page holds nothing of its own and rebuilds itself on "RoleInfoChange", keeping the centred
// role.
//
// Opening: construct, init, autorelease; set the carousel's startIndex to open on another role.
#include <array>

#include "engine/scene/Scene.h"
#include "model/RoleType.h"
#include "ui/FullScreenLayer.h"

namespace engine {
class Label;
class Sprite;
}
class RoleChooserLayer;

class RoleLayer : public FullScreenLayer {
public:
    static constexpr int kAttributeCount = 5;
    static constexpr const char* kRefreshKey = "RoleInfoAutoRefresh";

    using FullScreenLayer::init;
    bool init() override;

    // The condition row's button; the sender's tag is the role.
    void upgradeBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);

    RoleChooserLayer* chooser = nullptr;
    engine::Sprite* stageSprite = nullptr;
    engine::Layer* backDecorLayer = nullptr;
    engine::Layer* frontDecorLayer = nullptr;
    engine::Label* introLabel = nullptr;
    std::array<engine::Label*, kAttributeCount> nameLabels{};
    std::array<engine::Label*, kAttributeCount> nextNameLabels{};
    std::array<engine::Label*, kAttributeCount> valueLabels{};
    std::array<engine::Label*, kAttributeCount> nextValueLabels{};
    engine::Node* conditionNode = nullptr;

    // The carousel's list: every role, list index = role − 1.
    static RoleType roleAt(int listIndex) { return static_cast<RoleType>(listIndex + 1); }

private:
    float addPlayerBar(float top);
    void addAttributePanel(float introY, float spacingScale);
    void willChange();
    void didChange(int listIndex);
    void select(int listIndex);
    void showAttributes(RoleType role, unsigned roleLevel);
    void buildConditionRow(RoleType role);
    void rebuild();
};
