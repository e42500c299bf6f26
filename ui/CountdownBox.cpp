#include "ui/CountdownBox.h"

#include "common/CommonUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"

using namespace engine;

namespace {
const Rect kCapInsets(50, 24, 1, 2);
// The time starts right of the clock drawn at the box's left end.
const Vec2 kTimeAnchor(50, 22);
constexpr float kTimeFontSize = 24;
const Color4B kTimeColour(11, 51, 5, 255);

// Room kept between the time and the box's right end.
constexpr float kTimeRightMargin = 12;

std::string timeText(float seconds) { return CommonUtils::formatTime(static_cast<long>(seconds), false); }

// A time wider than the room right of the clock is drawn smaller, inside the box.
void fitTime(Label* time) {
    const float room = kCountdownBoxSize.width - kTimeAnchor.x - kTimeRightMargin;
    const float width = time->getContentSize().width;
    time->setScale(width > room ? room / width : 1.0f);
}
}  // namespace

Scale9Sprite* makeCountdownBox(float seconds) {
    auto* box = Scale9Sprite::createWithSpriteFrameName("window-countdown.png", kCapInsets);
    box->setPreferredSize(kCountdownBoxSize);
    Label* time = Label::createWithSystemFont(timeText(seconds), CommonUtils::getSystemFont(false, FontRegular), kTimeFontSize);
    time->setTextColor(kTimeColour);
    time->setAnchorPoint(Vec2(0, 0.5f));
    time->setPosition(kTimeAnchor);
    time->setName("Time");
    fitTime(time);
    box->addChild(time);
    return box;
}

void setCountdownBoxTime(Scale9Sprite* box, float seconds) {
    if (auto* time = dynamic_cast<Label*>(box->getChildByName("Time"))) {
        time->setString(timeText(seconds));
        fitTime(time);
    }
}
