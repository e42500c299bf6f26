// The chart of the map: its slot buttons, chests and background.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/CommonUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/GLView.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/core/Format.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "map/MapBackground.h"
#include "map/MapSlots.h"
#include "map/MapTimelines.h"
#include "map/MenuScene.h"
#include "map/SectionRewardLayer.h"
#include "model/Passed.h"
#include "model/Role.h"

using namespace engine;

namespace {

constexpr const char* kDigits = "map-level-digit.png";
constexpr float kDigitWidth = 24;
constexpr float kDigitHeight = 32;
constexpr float kStarTilt = 15;
constexpr float kChestRise = 32;
constexpr const char* kDecorations[] = {"map-coral.csb", "map-fish1.csb", "map-starfish.csb", "map-fish2.csb",
                                        "map-crab.csb",  "map-fish3.csb", "map-fish4.csb"};
constexpr const char* kCoralParticles = "map-particle-coral2.plist";
const Vec2 kParallaxRatio(0, map_background::kParallaxRatio);

// A key the object lacks reads as 0. The values are returned in the order of SlotObject's fields,
// so the two must change together.
map_slots::SlotObject slotObject(const Value& value) {
    const ValueMap& object = value.asValueMap();
    auto number = [&object](const char* key) {
        auto found = object.find(key);
        return found == object.end() ? 0.0f : found->second.asFloat();
    };
    return {number("x"), number("y"), number("width"), number("height")};
}

}  // namespace

// Reads the map file and lays all slots over its objects, starting again with the first object
// when they run out. Slots are added in ascending order because addSlot appends to levelY, and
// that order is what ties an entry to its level index. When the file is empty, cannot be parsed or
// has no objects in the group, no button is made, levelY stays empty and the result is 0.
float MenuScene::buildSlots(Node* chart, int passedCount) {
    const std::string text = CommonUtils::getBinFileContents(kMapFile);
    // The RefPtr holds the map for the whole loop, since group and objects are used through it.
    RefPtr<TMXTiledMap> map(text.empty() ? nullptr : TMXTiledMap::createWithXML(text));
    TMXObjectGroup* group = map ? map->getObjectGroup(kMapGroup) : nullptr;
    // A group without objects is no chart at all.
    if (!group || group->getObjects().empty()) return 0;
    const ValueVector& objects = group->getObjects();
    const float mapHeight = map->getMapSize().height * map->getTileSize().height;
    float maxTop = 0;
    for (int slot = 0; slot < map_slots::kSlotCount; ++slot) {
        const int count = int(objects.size());
        // With 40 objects, slot 85 takes object 5 and stands in round 2, two map heights up.
        const map_slots::SlotPlace place =
            map_slots::placeSlot(slot, count, slotObject(objects[size_t(slot % count)]), mapHeight);
        Sprite* button = addSlot(chart, slot, place.centre, place.scale, passedCount);
        // The content height is unscaled, so half of it is multiplied by the button's scale: a
        // centre at 500, height 200 and scale 0.5 give a top edge of 550.
        maxTop = std::max(maxTop, place.centre.y + button->getContentSize().height / 2 * place.scale);
    }
    return maxTop;
}

Sprite* MenuScene::addSlot(Node* chart, int slot, Vec2 centre, float scale, int passedCount) {
    const MapNodeKind kind = map_slots::kMapNodeKinds[size_t(slot)];
    const bool locked = map_slots::slotLocked(slot, passedCount);
    Sprite* button = Sprite::createWithSpriteFrameName(map_slots::buttonFrame(locked));
    button->setScale(scale);
    button->setPosition(centre);
    button->setName(format("Slot%d", slot));
    // The negative order draws lower slots in front: where slots 3 and 4 overlap, slot 3 at −3
    // covers slot 4 at −4.
    chart->addChild(button, -slot);

    const Vec2 middle(button->getContentSize().width / 2, button->getContentSize().height / 2);
    if (map_slots::isLevel(kind)) {
        Sprite* icon = Sprite::createWithSpriteFrameName(map_slots::kindIcon(kind, locked));
        icon->setPosition(middle);
        button->addChild(icon);
    }
    // A locked slot gets no listener at all, so a tap on it does nothing.
    if (!locked) listenForTaps(button, slot);
    if (kind == MapNodeBox) {
        addChest(button, slot, passedCount);
        return button;
    }
    addLevelMarks(button, slot, passedCount);
    // Chests have returned by now, so entries count levels and not slots: slot 16, just after the
    // first chest, adds entry 15, the same number levelsBefore gives for it.
    levelY.push_back(centre.y);
    return button;
}

void MenuScene::addChest(Sprite* button, int slot, int passedCount) {
    Node* chest = Node::create();
    chest->setName("Chest");
    // Cancels the button's scale, so that the animation keeps its own size: a button at 0.5 gets a
    // chest node at 2.
    chest->setScale(1 / button->getScale());
    chest->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(chest);
    // Counts the levels up to and including the section's boss. For the first chest it is 15: the
    // boss has index 14, and the section is passed from a passed count of 15 on.
    const int before = map_slots::levelsBefore(slot);
    const bool passed = passedCount >= before;
    // Captures by value because the listener calls it long after this method has returned. The
    // grades are read anew on each call, whereas passed keeps its value from when the chart was
    // built. The old animation is removed first, so that two never lie over each other.
    auto fill = [chest, before, passed](EventCustom*) {
        chest->removeAllChildren();
        bool low = false, middle = false, high = false;
        Passed::getInstance()->getStarRewardedInfo(unsigned(before - 1), &low, &middle, &high);
        TimelineNode* animation = map_timelines::looped(map_slots::chestAnimation(passed, low, middle, high));
        if (!animation) return;
        animation->setPosition(0, kChestRise);
        chest->addChild(animation);
    };
    // The first fill is a direct call with no event, which works because the parameter is unused.
    // Later ones come with StarRewardedChange.
    fill(nullptr);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(EventListenerCustom::create("StarRewardedChange", fill),
                                                                 chest);
}

// Marks depend on where the level stands against the passed count. With 5 passed, levels 0 to 4
// get stars, level 5 gets the current-level animation, the role badge and the tutorial finger
// step, and higher ones get only their number. Sizes are multiplied by unscale, so that marks look
// alike on buttons of different scale.
void MenuScene::addLevelMarks(Sprite* button, int slot, int passedCount) {
    const int level = map_slots::levelsBefore(slot);
    const float unscale = 1 / button->getScale();
    const Size size = button->getContentSize();
    if (level < passedCount) {
        const auto& records = Passed::getInstance()->getPassed();
        // A passed level without a record counts as 0 stars and still shows three star1 pictures.
        // With 2 stars the first two use star2 and the third star1.
        const unsigned stars = size_t(level) < records.size() ? unsigned(records[size_t(level)].stars.value()) : 0;
        for (unsigned l = 0; l < 3; ++l) {
            Sprite* star = Sprite::createWithSpriteFrameName(stars >= l + 1 ? "map-level-star2.png" : "map-level-star1.png");
            star->setScale(unscale);
            star->setRotation(kStarTilt * (float(l) - 1));
            // The star's width as a share of the button's: a star 40 wide at unscale 2 on a button
            // 200 wide gives 0.4, so the three stand at 0.1, 0.5 and 0.9. A button without width
            // would divide by zero, so its stars share the middle instead.
            const float w = size.width > 0 ? star->getContentSize().width * unscale / size.width : 0;
            star->setNormalizedPosition(Vec2(0.5f + w * (float(l) - 1), l == 1 ? 1.0f : 0.95f));
            button->addChild(star);
        }
    }
    if (level == passedCount) {
        if (TimelineNode* current = map_timelines::looped("map-level.csb")) {
            current->setName("Current");
            current->setPosition(size.width / 2, size.height / 2);
            button->addChild(current);
        }
        Sprite* badge = Sprite::createWithSpriteFrameName("map-role-bg.png");
        badge->setName("RoleBadge");
        badge->setScale(unscale);
        // Anchored at its bottom middle and placed at the button's top middle, the badge stands on
        // the button's upper edge.
        badge->setAnchorPoint(Vec2(0.5f, 0));
        badge->setNormalizedPosition(Vec2(0.5f, 1.0f));
        Role* role = Role::getInstance();
        const RoleType inPlay = role->getNowRoleType();
        if (Node* face = Role::getRoleSprite(inPlay, role->getRoleLevel(inPlay), Small)) {
            face->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
            face->setPosition(badge->getContentSize().width / 2, badge->getContentSize().height / 2);
            badge->addChild(face);
        }
        // Order 1 keeps the badge above the number, which is added later at the default order.
        button->addChild(badge, 1);
        placeLevelFinger(button, passedCount);
    }
    const float scale = Director::getInstance()->getContentScaleFactor();
    // The digit cells grow with the content scale factor: at 2 they are 48 by 64.
    Label* number = Label::createWithCharMap(kDigits, int(kDigitWidth * scale), int(kDigitHeight * scale), '0');
    number->setName("Number");
    // Level indices start at 0 and the numbers shown at 1.
    number->setString(std::to_string(level + 1));
    number->setScale(unscale);
    number->setNormalizedPosition(Vec2(0.5f, 0.25f));
    button->addChild(number);
}

void MenuScene::listenForTaps(Sprite* button, int slot) {
    auto* listener = EventListenerTouchOneByOne::create();
    // Touches are left unswallowed so that a drag beginning on a button can still scroll the
    // chart.
    listener->setSwallowTouches(false);
    // The point is converted to the button's own space, where the unscaled content size is the
    // right rectangle whatever the button's scale.
    auto inside = [button](Touch* touch) {
        const Vec2 local = button->convertToNodeSpace(touch->getLocation());
        return Rect(Vec2::ZERO, button->getContentSize()).containsPoint(local);
    };
    listener->onTouchBegan = [inside](Touch* touch, Event*) { return inside(touch); };
    // The position is tested again on release, so sliding off the button cancels the tap.
    listener->onTouchEnded = [this, inside, slot](Touch* touch, Event*) {
        // A drag of the chart is no tap.
        if (!inside(touch) || mapView->isTouchMoved()) return;
        CommonUtils::playClickSound();
        const int before = map_slots::levelsBefore(slot);
        if (map_slots::kMapNodeKinds[size_t(slot)] != MapNodeBox) return selectLevel(before);
        // A chest is opened by its boss's level index, one less than the levels before it: 14 for
        // the first chest.
        if (SectionRewardLayer* chest = SectionRewardLayer::create(before - 1)) addChild(chest);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
}

// Builds the tile column and the decorations under one parallax node and sets backgroundTiles,
// tileHeight and tileCount. scrollViewDidScroll works from the first two, and does nothing until
// they are set.
Node* MenuScene::buildBackground() {
    const Size size = getContentSize();
    ParallaxNode* parallax = ParallaxNode::create();
    backgroundTiles = Node::create();
    // The first picture's size; a missing picture stands in at its catalog size.
    const Size texture = Sprite::create(map_background::pictureFile(1))->getContentSize();
    tileHeight = map_background::tileHeight(texture.width, texture.height, size.width);
    tileCount = map_background::tileCount(size.height, tileHeight);
    const float scaleFactor = Director::getInstance()->getContentScaleFactor();
    for (int i = 0; i < tileCount; ++i) {
        const float y = map_background::tileY(i, tileHeight);
        // The picture follows from the tile's position, by the same rule used when scrolling moves
        // it, so the sequence stays unbroken from the first tile on.
        Sprite* tile = Sprite::create(map_background::pictureFile(map_background::pictureNumber(y, tileHeight)));
        // Neighbouring tiles overlap by two pixels so that no seam shows.
        tile->setScale(size.width / texture.width, (tileHeight + 2 / scaleFactor) / texture.height);
        tile->setPosition(size.width / 2, y);
        backgroundTiles->addChild(tile);
    }
    parallax->addChild(backgroundTiles, 1, kParallaxRatio, Vec2::ZERO);

    const GLView* view = Director::getInstance()->getOpenGLView();
    const Size design = view ? view->getDesignResolutionSize() : size;
    Node* decorations = Node::create();
    for (int j = 0; j < int(std::size(kDecorations)); ++j) {
        if (TimelineNode* animation = map_timelines::looped(kDecorations[j])) {
            // Integer division places the decorations in pairs, one design height apart: entries 0
            // and 1 at half a height, 2 and 3 at 1.5, 4 and 5 at 2.5, and the last alone at 3.5.
            animation->setPosition(design.width / 2, design.height / 2 + design.height * float(j / 2));
            decorations->addChild(animation);
        }
    }
    if (ParticleSystem* coral = ParticleSystem::create(kCoralParticles)) {
        // Grouped particles move along with their emitter, so those already in flight follow the
        // background as it scrolls.
        coral->setPositionType(ParticleSystem::PositionType::GROUPED);
        coral->setPosition(design.width / 2 - 250, design.height * 1.5f + 660);
        decorations->addChild(coral);
    }
    if (texture.width > 0) decorations->setScale(size.width / texture.width);
    parallax->addChild(decorations, 2, kParallaxRatio, Vec2::ZERO);
    return parallax;
}

// Copies the tiles' heights, lets recycle change the copy and writes each moved height back to its
// sprite. The copy keeps the order of the children, so an index means the same tile in both. A
// long jump, such as the one on entry, can move a tile several times within one call.
void MenuScene::scrollViewDidScroll(ScrollView* view) {
    if (!backgroundTiles || tileHeight <= 0) return;
    const auto& tiles = backgroundTiles->getChildren();
    std::vector<float> ys;
    for (Node* tile : tiles) ys.push_back(tile->getPositionY());
    // The offset is 0 at the foot of the chart and negative further up, while recycle wants a
    // positive distance.
    const float d = std::fabs(view->getContentOffset().y);
    map_background::recycle(ys, d, getContentSize().height, tileHeight, [&](int index) {
        auto* tile = static_cast<Sprite*>(tiles[size_t(index)]);
        tile->setPositionY(ys[size_t(index)]);
        // A moved tile needs the picture of its new place: with tiles 1000 high, one going from
        // 500 to 3500 changes from picture 1 to picture 4.
        tile->setTexture(map_background::pictureFile(map_background::pictureNumber(ys[size_t(index)], tileHeight)));
    });
}
