/*
 * Shows a player's new level as a picture above a table that compares six attributes with those of
 * the level before. init first creates all cells and records the widest one of each column, then
 * places the columns from left to right, since no x position is known before all widths are. The
 * texts come from rowTexts, which reads both levels from the Role singleton. The layer takes
 * touches from what lies beneath and removes itself when a touch ends or is cancelled.
 */
#include "level/popups/LevelUpLayer.h"

#include <algorithm>
#include <array>

#include "common/AdUtils.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "level/scene/HudLabels.h"
#include "model/Role.h"

using namespace engine;

namespace {

const Color4B kVeil(0, 0, 0, 230);
constexpr float kPictureHeight = 880;
constexpr float kTallScreenHeight = 1366;
constexpr float kRowFontSize = 26;
const Color4B kNewValueColour(252, 245, 25, 255);
// The space between the table's columns; the columns are as wide as their widest text, and the
// table is centred on the layer.
constexpr float kColumnGap = 24;

// The defaults are neutral: multipliers of 1 appear as 100%, and there are no extra moves or
// seconds.
struct Attributes {
    float collect = 1.0f, score = 1.0f, damage = 1.0f;
    int moves = 0, seconds = 0;
};

// The cast to unsigned would turn a negative level into a huge one. For a new level of 2, the
// smallest asked for is 1.
Attributes attributesOf(int playerLevel) {
    Attributes out;
    Role::getInstance()->property(static_cast<unsigned>(playerLevel), &out.collect, &out.score, &out.damage, &out.moves,
                                  &out.seconds);
    return out;
}

// Rounds to whole per cent: 1.25 gives "125%".
std::string percent(float multiple) { return format("%.0f%%", static_cast<double>(multiple) * 100); }

// The anchor at the left edge makes x the start of the text, which the column layout in init
// depends on.
Label* leftAligned(const std::string& text, const Color4B& colour, float x, float y) {
    Label* label = hud_labels::text(text, FontRegular, kRowFontSize, colour);
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(x, y);
    return label;
}

}  // namespace

// playerLevel is set before init, which builds the table from it.
LevelUpLayer* LevelUpLayer::create(int playerLevel) {
    auto* layer = new LevelUpLayer();
    layer->playerLevel = playerLevel;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The order of the rows is fixed by init, which uses the row index to pick the attribute picture
// and the "RoleAttribute_" name. Moving a row here means renumbering those too.
std::array<std::pair<std::string, std::string>, LevelUpLayer::kRows> LevelUpLayer::rowTexts(int playerLevel) {
    LocalLanguage* language = LocalLanguage::getInstance();
    const Attributes before = attributesOf(playerLevel - 1);
    const Attributes after = attributesOf(playerLevel);
    return {{
        {language->localizedFormat("UnitLevel", {int64_t{playerLevel - 1}}),
         language->localizedFormat("UnitLevel", {int64_t{playerLevel}})},
        {percent(before.collect), percent(after.collect)},
        {percent(before.score), percent(after.score)},
        {percent(before.damage), percent(after.damage)},
        {language->localizedFormat("UnitMove", {int64_t{before.moves}}),
         language->localizedFormat("UnitMove", {int64_t{after.moves}})},
        {language->localizedFormat("UnitTime", {int64_t{before.seconds}}),
         language->localizedFormat("UnitTime", {int64_t{after.seconds}})},
    }};
}

bool LevelUpLayer::init() {
    if (!LayerColor::initWithColor(kVeil)) return false;
    const Size size = getContentSize();
    const float middle = size.width / 2;
    // Raises the picture in proportion on tall screens: a visible height of 1600 gives about 1.17,
    // so 880 becomes about 1031. Other screens keep 880. The banner height and bottom margin are
    // added unscaled.
    const float k = CommonUtils::designiPhoneX() ? Director::getInstance()->getVisibleSize().height / kTallScreenHeight : 1;

    LocalLanguage* language = LocalLanguage::getInstance();
    auto* picture = Sprite::createWithSpriteFrameName(language->isChinese() ? "window-upgrade-cn.png" : "window-upgrade-en.png");
    picture->setPosition(middle, k * kPictureHeight + AdUtils::bannerHeight() + CommonUtils::designMarginBottom());
    picture->setName("Picture");
    addChild(picture);
    ParticleSystem* light = ParticleSystem::create("upgrade-particle-light.plist");
    light->setPosition(picture->getPosition());
    addChild(light);

    // The table hangs from the picture's bottom edge: the first row is 60 below it, the sixth 300
    // further down.
    const float firstRow = picture->getPositionY() - picture->getContentSize().height / 2 - kRowGap;
    const auto texts = rowTexts(playerLevel);
    // Columns: icon, name, old value, arrow, new value.
    constexpr size_t kColumns = 5;
    std::array<std::array<Node*, kColumns>, kRows> cells{};
    std::array<float, kColumns> widths{};
    for (int i = 0; i < kRows; ++i) {
        const float y = firstRow - kRowGap * static_cast<float>(i);
        auto& row = cells[static_cast<size_t>(i)];
        row[0] = Sprite::createWithSpriteFrameName(format("window-role-attribute%d.png", i));
        row[1] = leftAligned(language->localizedString(format("RoleAttribute_%d", i)), Color4B::WHITE, 0, y);
        row[1]->setName(format("Name%d", i));
        row[2] = leftAligned(texts[static_cast<size_t>(i)].first, Color4B::WHITE, 0, y);
        row[2]->setName(format("Old%d", i));
        row[3] = Sprite::createWithSpriteFrameName("window-role-arrow.png");
        row[4] = leftAligned(texts[static_cast<size_t>(i)].second, kNewValueColour, 0, y);
        row[4]->setName(format("New%d", i));
        for (size_t c = 0; c < kColumns; ++c) {
            widths[c] = std::max(widths[c], row[c]->getContentSize().width);
            row[c]->setPositionY(y);
            addChild(row[c]);
        }
    }
    // Five columns have four gaps, 96 in all. With widths 40, 120, 60, 30 and 70 the table is 416
    // wide and starts 208 left of the middle; the icons are then centred at middle - 188 and the
    // names start at middle - 144.
    float tableWidth = kColumnGap * (kColumns - 1);
    for (float width : widths) tableWidth += width;
    float left = middle - tableWidth / 2;
    for (size_t c = 0; c < kColumns; ++c) {
        // The pictures are centred in their columns, the texts start at their left.
        const bool picture = c == 0 || c == 3;
        for (auto& row : cells) row[c]->setPositionX(picture ? left + widths[c] / 2 : left);
        left += widths[c] + kColumnGap;
    }

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch; without it neither of the two handlers below would be
    // called.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [this](Touch*, Event*) { removeFromParent(); };
    listener->onTouchCancelled = [this](Touch*, Event*) { removeFromParent(); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}
