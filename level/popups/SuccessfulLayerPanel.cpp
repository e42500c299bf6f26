// The win popup's panel: the three stars, the score with its best-score badge, the reward bar
// with the experience and the fragments, and the share and "Next" buttons.
#include <algorithm>

#include "common/LocalLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "level/popups/SuccessfulLayer.h"
#include "level/scene/GameScene.h"
#include "level/scene/HudLabels.h"
#include "model/Role.h"

using namespace engine;

namespace {

constexpr float kWidth = PopupLayer::kContentWidth;
constexpr float kTitleAreaHeight = 84;
constexpr float kStarsBelowTitle = 20;
constexpr float kStarGap = 30;
constexpr float kScoreBelowStars = 40;
constexpr int kDigitWidth = 33, kDigitHeight = 44;
// The 2 by 2 centre of a cap inset rectangle is the part that stretches; the corners around it
// keep their size.
const Rect kBadgeCapInsets(19, 14, 2, 2);
constexpr float kBadgeFontSize = 20;
constexpr float kBadgePadding = 20;
constexpr float kBadgeMinWidth = 40;
constexpr float kBadgeHeight = 30;
const Rect kBarCapInsets(4, 4, 2, 2);
// Leaves 7 units free on each side of the content.
const Size kBarSize(kWidth - 14, 210);
constexpr float kBarBelowScore = 40;
constexpr float kRewardFontSize = 30;
const Color4B kDarkText(51, 51, 51, 255);
const Rect kButtonCapInsets(14, 39, 2, 2);
const Size kShareSize(440, 80);
const Size kNextSize(180, 80);
constexpr float kButtonFontSize = 36;
constexpr float kShareShift = 100;
constexpr float kButtonY = 77;
constexpr float kNextGap = 50;
constexpr float kNextDelay = 2.0f;
constexpr float kNextFade = 1.0f;

std::string localizedString(const std::string& key) { return LocalLanguage::getInstance()->localizedString(key); }

// One column of the reward bar: its icon at 60 % of the bar's height, its number at 20 %.
void addRewardColumn(Node* bar, float share, const std::string& picture, int amount, Node** icon, Node** number) {
    const Size size = bar->getContentSize();
    auto* sprite = Sprite::createWithSpriteFrameName(picture);
    sprite->setPosition(size.width * share, size.height * 0.6f);
    Label* label = hud_labels::text(std::to_string(amount), FontRegular, kRewardFontSize, kDarkText);
    label->setPosition(size.width * share, size.height * 0.2f);
    bar->addChild(sprite);
    bar->addChild(label);
    *icon = sprite;
    *number = label;
}

}  // namespace

void SuccessfulLayer::buildPanel() {
    // Goes first because it sets scoreLabel, from which the bar's place is worked out. The buttons
    // stand at a fixed height and depend on neither.
    addStarsAndScore();
    // The label is placed by its centre, so half its height leads to its lower edge.
    const float scoreBottom = scoreLabel->getPositionY() - scoreLabel->getContentSize().height / 2;
    addRewardBar(scoreBottom - kBarBelowScore);
    addButtons();
}

void SuccessfulLayer::addStarsAndScore() {
    for (size_t i = 0; i < panel.stars.size(); ++i) {
        // All three get the same picture however many were earned; runReveal marks the earned ones
        // with a burst.
        Sprite* star = Sprite::createWithSpriteFrameName("window-success-star1.png");
        const Size size = star->getContentSize();
        // Runs through -1, 0 and 1, which puts the middle star on the centre line. With stars 100
        // wide the centres are 130 apart.
        const float d = static_cast<float>(i) - 1;
        // Worked out from the top: the stars' upper edge lies at 732 - 84 - 20 = 628, whatever the
        // height of the picture.
        star->setPosition(kWidth / 2 + d * (size.width + kStarGap), kHeight - (kTitleAreaHeight + size.height / 2 + kStarsBelowTitle));
        star->setName(format("Star%d", static_cast<int>(i)));
        contentNode->addChild(star);
        panel.stars[i] = star;
    }
    // Any of the three would do, as they share one height and one picture.
    const Sprite* star = panel.stars[0];
    const float starsBottom = star->getPositionY() - star->getContentSize().height / 2;

    Label* score = hud_labels::digits(std::to_string(gameScene->currentScore), "window-dmd-digit.png",
                                      kDigitWidth, kDigitHeight);
    // Keeps 40 units between the stars' lower edge and the top of the digits.
    score->setPosition(kWidth / 2, starsBottom - kScoreBelowStars - score->getContentSize().height / 2);
    score->setName("Score");
    contentNode->addChild(score);
    scoreLabel = score;

    Label* text = hud_labels::text(localizedString("New"), FontRegular, kBadgeFontSize);
    auto* badge = Scale9Sprite::createWithSpriteFrameName("window-success-new.png", kBadgeCapInsets);
    // A text 30 wide gives a badge of 50; one 10 wide would give 30 and is raised to the minimum
    // of 40.
    const float badgeWidth = std::max(text->getContentSize().width + kBadgePadding, kBadgeMinWidth);
    badge->setPreferredSize(Size(badgeWidth, kBadgeHeight));
    text->setPosition(badgeWidth / 2, kBadgeHeight / 2);
    badge->addChild(text);
    const Size scoreSize = score->getContentSize();
    // The badge's left edge touches the score's right edge and its middle lies level with the
    // score's top, so it moves outwards as the score gains digits.
    badge->setPosition(score->getPositionX() + scoreSize.width / 2 + badgeWidth / 2,
                       score->getPositionY() + scoreSize.height / 2);
    // Hidden until the reveal shows it, which happens only for a new best score.
    badge->setVisible(false);
    badge->setName("Badge");
    contentNode->addChild(badge);
    panel.badge = badge;
}

void SuccessfulLayer::addRewardBar(float top) {
    auto* bar = Scale9Sprite::createWithSpriteFrameName("window-bar.png", kBarCapInsets);
    bar->setPreferredSize(kBarSize);
    // `top` is the bar's upper edge, so its centre lies 105 lower.
    bar->setPosition(kWidth / 2, top - kBarSize.height / 2);
    bar->setName("RewardBar");
    contentNode->addChild(bar);
    auto* divider = Sprite::createWithSpriteFrameName("window-success-line.png");
    divider->setPosition(kBarSize.width / 2, kBarSize.height / 2);
    bar->addChild(divider);

    // The column is built for a zero reward too, with the "null" picture and the number 0, so the
    // panel's pointers are set in either case. runReveal leaves such a column without a pulse.
    addRewardColumn(bar, 0.25f, won.exp > 0 ? "window-success-exp.png" : "window-success-exp-null.png", won.exp,
                    &panel.expIcon, &panel.expNumber);
    // fragmentRole is used only when there are fragments; with none, a fixed picture stands in.
    addRewardColumn(bar, 0.75f,
                    won.fragments > 0 ? Role::getRoleFragmentSpriteName(won.fragmentRole, Big) : "window-bag-fragment0-null.png",
                    won.fragments, &panel.fragmentIcon, &panel.fragmentNumber);
    panel.expIcon->setName("ExpIcon");
    panel.expNumber->setName("ExpNumber");
    panel.fragmentIcon->setName("FragmentIcon");
    panel.fragmentNumber->setName("FragmentNumber");
}

void SuccessfulLayer::addButtons() {
    Label* shareTitle = hud_labels::text(localizedString(shareRewardPending ? "FlauntGift" : "Flaunt"), FontRegular,
                                         kButtonFontSize);
    auto* share = ControlButton::create(Scale9Sprite::createWithSpriteFrameName("btn-g-l.png", kButtonCapInsets));
    share->setPreferredSize(kShareSize);
    share->addChild(shareTitle);
    if (shareRewardPending) {
        auto* diamond = Sprite::createWithSpriteFrameName("btn-dmd.png");
        const float titleWidth = shareTitle->getContentSize().width;
        // Centres title and diamond as one group. With a title 200 wide and a diamond 40 wide,
        // left is (440 - 240) / 2 = 100, the title's centre 200 and the diamond's 320, which
        // leaves 100 free on both sides.
        const float left = (kShareSize.width - titleWidth - diamond->getContentSize().width) / 2;
        shareTitle->setPosition(left + titleWidth / 2, kShareSize.height / 2);
        diamond->setPosition(left + titleWidth + diamond->getContentSize().width / 2, kShareSize.height / 2);
        share->addChild(diamond);
    } else {
        shareTitle->setPosition(kShareSize.width / 2, kShareSize.height / 2);
    }
    share->setPosition(kWidth / 2 - kShareShift, kButtonY);
    share->addTargetWithActionForControlEvents(this, &SuccessfulLayer::shareBtnTouchUpInside, Control::EventType::TOUCH_UP_INSIDE);
    share->setName("Share");
    contentNode->addChild(share);

    Label* nextTitle = hud_labels::text(localizedString("Next"), FontMedium, kButtonFontSize, kDarkText);
    auto* next = ControlButton::create();
    next->setPreferredSize(kNextSize);
    nextTitle->setPosition(kNextSize.width / 2, kNextSize.height / 2);
    next->addChild(nextTitle);
    // The share button's right edge is at the middle + 120; a gap of 50 and half of this button's
    // width put its centre at the middle + 260.
    next->setPosition(share->getPositionX() + kShareSize.width / 2 + kNextGap + kNextSize.width / 2, kButtonY);
    next->addTargetWithActionForControlEvents(this, &SuccessfulLayer::nextBtnTouchUpInside, Control::EventType::TOUCH_UP_INSIDE);
    next->setName("Next");
    contentNode->addChild(next);
    // While a share reward is open, "Next" appears after two seconds and is fully visible after
    // three. Show has to come before the fade, which would otherwise run on a hidden node, and the
    // zero opacity keeps the button from appearing at full strength at once.
    if (shareRewardPending) {
        next->setVisible(false);
        next->setOpacity(0);
        next->runAction(Sequence::create(DelayTime::create(kNextDelay), Show::create(), FadeIn::create(kNextFade)));
    }
}
