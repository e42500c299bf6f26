// The pre-level popup's buttons: choosing the prop slots (buying an item that is not held), the
// start with its life, and the whole ranking.
#include "app/LevelLoading.h"
#include "app/LoadingScene.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/scene/Label.h"
#include "map/LevelSelectedLayer.h"
#include "model/Course.h"
#include "model/Life.h"
#include "model/Props.h"
#include "model/PurchaseLifeLayer.h"
#include "model/PurchasePropsLayer.h"
#include "screens/RankListLayer.h"

using namespace engine;

namespace {

// The popup's buttons are registered here for TOUCH_UP_INSIDE alone, so TOUCH_UP_OUTSIDE is free
// to mark the repeat calls made by the shop callbacks below.
bool confirmed(Control::EventType event) { return event == Control::EventType::TOUCH_UP_OUTSIDE; }

}  // namespace

// Returns a reference so the tap handler can write the flag. Step and Time share one flag because
// the left slot holds just one of them, depending on the level's limit.
bool& LevelSelectedLayer::selectionFlag(PropsType type) {
    if (type == Step || type == Time) return extraPropSelected;
    if (type == Double) return doublePropSelected;
    return levelPropSelected;
}

// Without a shop or a parent nothing happens and `after` does not run.
void LevelSelectedLayer::openOver(PopupLayer* shop, std::function<void()> after) {
    Node* parent = getParent();
    if (!shop || !parent) return;
    // A rebuild of the map (a reload from the server) may remove this popup before the shop closes.
    shop->closeCallback = [this, alive = aliveToken(), after = std::move(after)] {
        if (!alive.alive()) return;
        setVisible(true);
        after();
    };
    // The shop becomes a sibling, not a child, because hiding this popup would hide its children
    // too.
    parent->addChild(shop);
    setVisible(false);
}

void LevelSelectedLayer::propsBtnTouchUpInside(Ref* sender, Control::EventType event) {
    if (!confirmed(event)) CommonUtils::playClickSound();
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    const auto type = static_cast<PropsType>(button->getTag());
    // erase returns 1 on the first tap of a waiting slot and 0 later. It must run before
    // showPropsCourse, which takes the first entry left in the map and would otherwise light the
    // same slot again.
    if (pendingPropIntros.erase(type) != 0) {
        if (courseOverlay) courseOverlay->removeFromParent();
        courseOverlay = nullptr;
        showPropsCourse();
    }
    Node* tick = button->getChildByTag(kTickTag);
    auto* caption = dynamic_cast<Label*>(button->getChildByTag(kCaptionTag));
    if (!tick || !caption) return;
    if (tick->isVisible()) {
        tick->setVisible(false);
        caption->setString(LocalLanguage::getInstance()->localizedString("Use"));
        selectionFlag(type) = false;
        return;
    }
    if (Props::numOfProps(type) < 1) {
        // The slot is looked up again by its tag when the shop closes. The count check stops the
        // repeat call from reopening the shop when nothing was bought.
        openOver(PurchasePropsLayer::create(type, 1), [this, type] {
            Node* slot = contentNode->getChildByTag(type);
            if (slot && Props::numOfProps(type) != 0) propsBtnTouchUpInside(slot, Control::EventType::TOUCH_UP_OUTSIDE);
        });
        return;
    }
    tick->setVisible(true);
    caption->setString(LocalLanguage::getInstance()->localizedString("Selected"));
    selectionFlag(type) = true;
}

void LevelSelectedLayer::starBtnTouchUpInside(Ref*, Control::EventType event) {
    // A level that cannot be read would take a life and never open.
    if (!level.readable) return;
    if (!confirmed(event)) CommonUtils::playClickSound();
    // The index test comes first, so levels 0 to 2 never reach useOneLife. From index 3 on, this
    // call both tests for a life and spends it; the repeat after the shop passes here again and
    // spends the life then.
    if (levelIndex >= kFirstPaidLevel && !Life::useOneLife()) {
        openOver(createAutoreleased<PurchaseLifeLayer>(), [this] {
            if (Life::getLives() >= 1) starBtnTouchUpInside(startButton, Control::EventType::TOUCH_UP_OUTSIDE);
        });
        return;
    }
    LoadingScene* loading = LevelLoading::create(levelIndex, extraPropSelected, doublePropSelected, levelPropSelected);
    if (!loading) return;
    if (CourseType course; startCourse(levelIndex, &course)) {
        // `build` captures the former loader before the assignment replaces it. The tutorial is
        // marked as over after the level has been built, not on the tap.
        loading->loader = [build = loading->loader, course] {
            build();
            if (Course::isNeedCourse(course)) Course::setCourseOver(course);
        };
    }
    Director::getInstance()->replaceScene(loading);
}

void LevelSelectedLayer::rankBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    // The page is a child of this popup, at 1000 so that it lies above the tutorial overlays at
    // 999.
    if (RankListLayer* page = RankListLayer::create(levelIndex)) addChild(page, 1000);
}
