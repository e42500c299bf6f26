#pragma once
// What is missing for a role unlock or upgrade: the short item's picture and the missing count.
// Short of coins or diamonds its button leads on to the free-currency popup over the role screen;
// short of fragments it only informs. It never repeats the unlock or upgrade.
#include "model/PropsType.h"
#include "model/RoleType.h"
#include "ui/PopupLayer.h"

class RoleUpgradeLimitLayer : public PopupLayer {
public:
    static constexpr float kHeight = 551;

    // Null when the popup cannot be built. `lackCount` is cost − held.
    static RoleUpgradeLimitLayer* create(PropsType propsType, RoleType roleType, int lackCount);
    using PopupLayer::init;
    bool init() override;

    void purchaseBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);

    PropsType propsType = None;
    RoleType roleType = DefaultRole;
    int lackCount = 0;
};
