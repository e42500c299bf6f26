/*
 * Draws the bag as a scrolling grid and opens an info bubble over a tapped cell. init builds and
 * places the cells, wraps them in scrollView and then attaches their touch listeners. A tap leads
 * to showInfo, whose button carries the item's kind and role; the two button handlers read these
 * back to choose a page, a shop or the map. Pages take the bag's place through replaceBy, which
 * leaves them a callback that builds a new bag at the old scroll position.
 */
#include "screens/BagLayer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/AdUtils.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "level/scene/HudLabels.h"
#include "map/MenuScene.h"
#include "model/Passed.h"
#include "model/Props.h"
#include "model/PurchaseLifeLayer.h"
#include "model/PurchasePropsLayer.h"
#include "model/Role.h"
#include "screens/BagItems.h"
#include "screens/FishingLayer.h"
#include "screens/RoleChooserLayer.h"
#include "screens/RoleLayer.h"
#include "screens/TrainingLayer.h"
#include "ui/CountBadge.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
const Rect kCellCapInsets(14, 14, 2, 2);
const Rect kInfoCapInsets(149, 27, 2, 1);
const Rect kButtonCapInsets(9, 27, 2, 2);
constexpr float kInfoWidth = 256;
constexpr float kInfoTail = 25;
constexpr float kInfoMinHeight = 80;
constexpr float kInfoPadding = 59;
constexpr float kIntroWidth = 224;
const Size kButtonSize(138, 56);
constexpr float kNameFontSize = 30;
constexpr float kIntroFontSize = 24;
constexpr float kButtonFontSize = 24;
const Color4B kNameColour(51, 51, 51, 255);
const Color4B kIntroColour(102, 102, 102, 255);
constexpr float kPulseSeconds = 1.0f / 12;
constexpr float kPulseScale = 1.1f;
// The last row's centres sit this far above the grid's bottom, the top row this far below its top.
constexpr float kBottomRowLift = 10;
constexpr float kTopRoom = 13;

bool inside(const Node* node, const Touch* touch) {
    // Converting the touch into the node's own space takes the grid's scroll offset into account.
    const Vec2 local = node->convertToNodeSpace(touch->getLocation());
    return Rect(Vec2::ZERO, node->getContentSize()).containsPoint(local);
}

std::string cellName(const BagCell& item) {
    return item.type == Fragment ? Role::getRoleFragmentName(item.role) : Props::getName(item.type);
}

std::string cellIntro(const BagCell& item) {
    return item.type == Fragment ? Role::getRoleFragmentIntro(item.role) : Props::getIntro(item.type);
}

long long cellCount(const BagCell& item) {
    return item.type == Fragment ? Role::getInstance()->getRoleFragment(item.role) : Props::numOfProps(item.type);
}

}  // namespace

bool BagLayer::init() {
    if (!FullScreenLayer::init(LocalLanguage::getInstance()->localizedString("Bag"))) return false;
    const Size size = getContentSize();
    const float top = titleBarTopMargin();
    // Three gaps serve three columns: two whole ones between the cells and a half at either edge.
    // With a width of 630 and cells of 180 the gap is 30 and the centres lie at 105, 315 and 525.
    const float gap = (size.width - kColumns * kCellSide) / 3;

    Node* grid = Node::create();
    std::vector<Node*> cells;
    float badgeOverhang = 0;   // how far the count badges reach below their cells
    for (size_t n = 0; n < kBagCells.size(); ++n) {
        const BagCell& item = kBagCells[n];
        auto* cell = Scale9Sprite::createWithSpriteFrameName("window-bag-box.png", kCellCapInsets);
        cell->setPreferredSize(Size(kCellSide, kCellSide));
        // The whole-number division gives the row: cell 7 is column 1 of row 2, both counted from
        // 0. Rows run down into negative y until the shift below lifts them, spaced by two thirds
        // of the gap.
        cell->setPosition(gap / 2 + kCellSide / 2 + (gap + kCellSide) * float(n % kColumns),
                          -kCellSide / 2 - (2 * gap / 3 + kCellSide) * float(n / kColumns));
        cell->setName("Cell" + std::to_string(n));
        grid->addChild(cell);
        auto* picture = Sprite::createWithSpriteFrameName(item.type == Fragment
                                                              ? Role::getRoleFragmentSpriteName(item.role, Big)
                                                              : Props::getSpriteName(item.type, Big));
        picture->setPosition(kCellSide / 2, kCellSide / 2);
        picture->setName("Picture");
        cell->addChild(picture);
        Scale9Sprite* badge = attachCountBadge(cell, cellCount(item));
        // Measured from the cell's bottom edge, so a negative value is overhang: a badge at y 4,
        // 20 high and anchored at its middle, ends at -6 and reaches 6 below. Badges that end
        // inside their cells leave the maximum at 0.
        const float badgeBottom = badge->getPositionY() - badge->getContentSize().height * badge->getAnchorPoint().y;
        badgeOverhang = std::max(badgeOverhang, -badgeBottom);
        // Items redraw their badge on the event named by their key. A fragment's badge keeps the
        // number drawn here until the bag is built again.
        if (item.type != Fragment) {
            getEventDispatcher()->addEventListenerWithSceneGraphPriority(
                EventListenerCustom::create(Props::getTheKey(item.type),
                                            [badge, item](EventCustom*) { setCountBadge(badge, cellCount(item)); }),
                badge);
        }
        cells.push_back(cell);
    }
    // The bottom row's badges stay inside the view.
    const float shift = kCellSide / 2 - cells.back()->getPositionY() + kBottomRowLift + badgeOverhang;
    // The last cell is in the lowest row, so its position sets the shift. With cells of 180, a
    // last centre at -1000 and an overhang of 6 the shift is 1106: the centre lands at 106, the
    // cell's edge at 16 and the badge's at 10.
    for (Node* cell : cells) cell->setPositionY(cell->getPositionY() + shift);

    // The view ends above the ad banner and the design margin, with a third of the gap as spacing
    // here and again below the title bar.
    const float bottom = gap / 3 + float(AdUtils::bannerHeight()) + CommonUtils::designMarginBottom();
    const Size view(size.width, size.height - kTitleBarHeight - top - gap / 3 - bottom);
    scrollView = ScrollView::create(view, grid);
    scrollView->setDirection(ScrollView::Direction::VERTICAL);
    // The top row's upper edge lies at 0 before the shift and at the shift after it, so the shift
    // plus the room above is the whole height.
    scrollView->setContentSize(Size(size.width, shift + kTopRoom));
    // The lowest offset shows the upper end of content taller than the view, so the bag opens on
    // its first row.
    scrollView->setContentOffset(scrollView->minContainerOffset(), false);
    scrollView->setPosition(0, bottom);
    scrollView->setName("Grid");
    addChild(scrollView);
    // The listeners after the view, so that each knows whether the grid moved during its touch.
    for (size_t n = 0; n < cells.size(); ++n) listenToCell(cells[n], cells[n]->getChildByName("Picture"), kBagCells[n]);
    return true;
}

void BagLayer::listenToCell(Node* cell, Node* picture, const BagCell& item) {
    auto* listener = EventListenerTouchOneByOne::create();
    // The touch is left to the scroll view as well, so the grid can be dragged by its cells.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this, cell](Touch* touch, Event*) {
        // A cell scrolled out of the view still has its place behind the title bar or the banner;
        // the second test refuses touches there.
        return inside(cell, touch) && scrollView->getViewRect().containsPoint(touch->getLocation());
    };
    listener->onTouchEnded = [this, cell, picture, item](Touch* touch, Event*) {
        // Dragging the grid, or lifting the finger off the cell, does not count as a tap.
        if (scrollView->isTouchMoved() || !inside(cell, touch)) return;
        CommonUtils::playClickSound();
        picture->runAction(Sequence::create(ScaleTo::create(kPulseSeconds, kPulseScale), ScaleTo::create(kPulseSeconds, 1)));
        showInfo(cell, item);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, cell);
}

void BagLayer::showInfo(Node* cell, const BagCell& item) {
    // Removing the old bubble first keeps at most one child under kInfoName, the name removeInfo
    // searches by.
    removeInfo();
    // The count is read once, on opening; the button keeps this choice until the bubble is opened
    // again.
    const BagButton choice = bagButtonFor(item, cellCount(item));
    Label* name = hud_labels::text(cellName(item), FontRegular, kNameFontSize, kNameColour);
    name->setName("Name");
    Label* intro = hud_labels::text(cellIntro(item), FontRegular, kIntroFontSize, kIntroColour);
    intro->setName("Intro");
    // A short intro keeps its natural width, and only a wider one, or one that measures 0, is set
    // to the limit. This must precede the height reading below, because wrapping makes the text
    // taller.
    if (intro->getContentSize().width > kIntroWidth || intro->getContentSize().width == 0) intro->setWidth(kIntroWidth);

    auto* button = ControlButton::create(Scale9Sprite::createWithSpriteFrameName("btn-g-m.png", kButtonCapInsets));
    button->setPreferredSize(kButtonSize);
    Label* caption = hud_labels::text(LocalLanguage::getInstance()->localizedString(choice.key), FontRegular, kButtonFontSize);
    caption->setPosition(kButtonSize.width / 2, kButtonSize.height / 2 + 2);
    caption->setName("Title");
    button->addChild(caption);
    // The handlers receive only the button, so the cell travels on it: the kind as its tag, the
    // role's number as text in its name.
    button->setTag(int(item.type));
    button->setName(std::to_string(int(item.role)));
    if (choice.action == BagAction::Purchase) {
        button->addTargetWithActionForControlEvents(this, &BagLayer::purchaseBtnTouchUpInside,
                                                    Control::EventType::TOUCH_UP_INSIDE);
    } else {
        button->addTargetWithActionForControlEvents(this, &BagLayer::useBtnTouchUpInside,
                                                    Control::EventType::TOUCH_UP_INSIDE);
    }

    const float nameHeight = name->getContentSize().height, introHeight = intro->getContentSize().height;
    // A name 36 high and an intro 60 high give 36 + 60 + 56 + 59 = 211. Without the tail 186
    // remain, of which the texts, the button and their spacing take 170, leaving 16 under the
    // button.
    const float height = std::max(nameHeight + introHeight + kButtonSize.height + kInfoPadding, kInfoMinHeight);
    auto* info = Scale9Sprite::createWithSpriteFrameName("window-bag-lable.png", kInfoCapInsets);
    info->setPreferredSize(Size(kInfoWidth, height));
    info->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    // The cell belongs to the scrolled grid and the bubble to the bag, so the point goes through
    // world space. With the bottom anchor the bubble's tail end meets the cell's centre.
    info->setPosition(convertToNodeSpace(cell->convertToWorldSpace(Vec2(kCellSide / 2, kCellSide / 2))));
    info->setName(kInfoName);
    Node* content = Node::create();
    content->setContentSize(Size(kInfoWidth, height - kInfoTail));
    content->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The tail takes the lowest 25, so the content is centred in the rest: at a height of 211 it
    // spans 25 to 211 around 118.
    content->setPosition(kInfoWidth / 2, (height + kInfoTail) / 2);
    content->setName("Content");
    info->addChild(content);
    const float contentHeight = height - kInfoTail;
    name->setPosition(kInfoWidth / 2, contentHeight - nameHeight / 2 - 8);
    intro->setPosition(kInfoWidth / 2, name->getPositionY() - nameHeight / 2 - 2 - introHeight / 2);
    button->setPosition(kInfoWidth / 2, intro->getPositionY() - introHeight / 2 - 8 - kButtonSize.height / 2);
    content->addChild(name);
    content->addChild(intro);
    content->addChild(button);
    // Near the top the bubble hangs below its cell instead, its text kept upright.
    if (info->getPositionY() + height > getContentSize().height) {
        // The flip turns about the bottom anchor, so the tail end stays on the cell; the content
        // flips about its own middle and keeps its place in the bubble.
        info->setScaleY(-1);
        content->setScaleY(-1);
    }
    addChild(info);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // A touch outside closes the bubble and goes on to what lies beneath, so another cell may open its own.
    listener->onTouchBegan = [info](Touch* touch, Event*) {
        // The conversion also undoes the flip, so one test serves bubbles above and below their
        // cell.
        const Vec2 local = info->convertToNodeSpace(touch->getLocation());
        if (Rect(Vec2::ZERO, info->getContentSize()).containsPoint(local)) return true;
        // Nothing may use info after this call, since the removal can release it.
        info->removeFromParent();
        return false;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, info);
}

void BagLayer::removeInfo() {
    if (Node* info = getChildByName(kInfoName)) info->removeFromParent();
}

void BagLayer::useBtnTouchUpInside(Ref* sender, Control::EventType) {
    CommonUtils::playClickSound();
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    const auto type = static_cast<PropsType>(button->getTag());
    // Four kinds swap the bag for a page, the powers open the lives shop over it, and the
    // remaining kinds leave the switch and lead to the map.
    switch (type) {
    case Light: return replaceBy(createAutoreleased<TrainingLayer>());
    case Harvest:
    case Food: return replaceBy(createAutoreleased<FishingLayer>());
    case Fragment: {
        RoleLayer* page = createAutoreleased<RoleLayer>();
        // The name holds the role's number as showInfo wrote it, while the start index counts from
        // 0: role 3 gives 2. It is set before replaceBy adds the page.
        if (page && page->chooser) page->chooser->startIndex = std::atoi(button->getName().c_str()) - 1;
        return replaceBy(page);
    }
    case Power1:
    case Power3:
    case Power5:
        if (PurchaseLifeLayer* lives = createAutoreleased<PurchaseLifeLayer>()) addChild(lives);
        return removeInfo();
    default: break;
    }
    // Keeps the bag alive until the handler returns, although its removal below may drop the last
    // other reference.
    RefPtr<BagLayer> self(this);
    if (auto* map = dynamic_cast<MenuScene*>(getParent())) {
        const int maxLevel = Passed::getMaxLevel();
        int index = Passed::getInstance()->getPassedNum();
        // The number of passed levels is also the index of the next one: 10 passed gives index 10.
        // With all of 50 passed it is held at 49, the last level.
        if (index >= maxLevel) index = maxLevel - 1;
        map->mapScrollTo(index, false);
        map->selectLevel(index);
    }
    // Also reached when the parent is not the map; the bag then closes without selecting a level.
    removeFromParent();
}

void BagLayer::purchaseBtnTouchUpInside(Ref* sender, Control::EventType) {
    CommonUtils::playClickSound();
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    if (PurchasePropsLayer* shop = PurchasePropsLayer::create(static_cast<PropsType>(button->getTag()), 1)) addChild(shop);
    // The sending button sits inside the bubble, so this comes last, once its tag has been read.
    removeInfo();
}

void BagLayer::replaceBy(FullScreenLayer* page) {
    Node* parent = getParent();
    // Without a page or a parent the bag stays as it is, so a page that could not be created does
    // not leave an empty screen.
    if (!page || !parent) return;
    RefPtr<BagLayer> self(this);
    const Vec2 offset = scrollView->getContentOffset();
    // Runs when this bag is already gone, so it captures copies of the offset and closeCallback
    // and must not use this. Handing the callback on lets the opener's action survive the detour
    // through the page.
    page->closeCallback = [parent, offset, callback = closeCallback] {
        BagLayer* bag = createAutoreleased<BagLayer>();
        if (!bag) return;
        bag->closeCallback = callback;
        // Overrides the first-row position that init sets, so the player returns to the same rows.
        bag->scrollView->setContentOffset(offset, false);
        parent->addChild(bag);
    };
    parent->addChild(page);
    removeFromParent();
}
