/*
 * Builds the role page from the top down, each block placed from the one above, and then lets the
 * carousel drive it. When the centred role changes, one callback empties the decoration layers and
 * the next fills them, along with the intro, the bonus rows and the cost row; a third callback
 * puts a tapped role in play. The upgrade button checks the cost, pays and upgrades the model.
 * Model changes reach the page through the "RoleInfoChange" event, which swaps the whole page for
 * a new one, so no widget has to be kept in step by hand.
 */
#include "screens/RoleLayer.h"

#include <algorithm>
#include <vector>

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "map/MapTimelines.h"
#include "model/Props.h"
#include "model/Role.h"
#include "screens/RoleChooserLayer.h"
#include "screens/RoleCostPayment.h"
#include "screens/RoleUpgradeLimitLayer.h"
#include "server/Server.h"
#include "ui/WindowButtons.h"

using namespace engine;

namespace {

const Color4B kDarkText(51, 51, 51, 255);
const Color4B kIntroColour(153, 214, 255, 255);
constexpr float kPlayerBarHeight = 140;
// Cap insets give the x, y, width and height of the part that stretches; the borders around it
// keep their size.
const Rect kPlayerBarCapInsets(2, 2, 1, 1);
const Rect kProgressCapInsets(14, 14, 2, 2);
constexpr float kNicknameWidth = 314;
constexpr float kCarouselHeight = 380;
constexpr float kCarouselSpacing = 30;
constexpr float kCarouselLift = 60;
const Rect kPanelCapInsets(14, 18, 2, 2);
constexpr float kPanelDesignWidth = 750;
constexpr float kPanelHeight = 400;
constexpr float kRowFontSize = 26;
// The attribute rows: where the names start, the space either side of the arrow, the right margin
// and the least space between a name and its value.
constexpr float kNameX = 70, kColumnGap = 36, kPanelInset = 24, kValueGap = 12;
constexpr float kConditionHeight = 100;
const Rect kBadgeCapInsets(14, 12, 2, 1);
// List indexes run from 0 to 5, which roleAt turns into role values 1 to 6.
constexpr int kRoleCount = 6;

Label* makeLabel(const std::string& text, float size, SystemFontWeight weight = FontRegular) {
    return Label::createWithSystemFont(text, CommonUtils::getSystemFont(false, weight), size);
}

Label* leftLabel(Node* parent, const std::string& text, float size, const Vec2& at) {
    Label* label = makeLabel(text, size);
    label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

Label* rightLabel(Node* parent, const std::string& text, const Vec2& at) {
    Label* label = leftLabel(parent, text, kRowFontSize, at);
    label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
    return label;
}

// A name too long for the room left of its value is drawn smaller, never over the value.
void fitBeside(Label* name, const Label* value) {
    // The value is anchored at its right end, so its left edge is its position less its width.
    // With the value at 339 and 60 wide and the name at 70, the room is 339 - 60 - 12 - 70 = 197,
    // and a name 250 wide is scaled to 0.788.
    const float room = value->getPositionX() - value->getContentSize().width - kValueGap - name->getPositionX();
    const float width = name->getContentSize().width;
    // The content size leaves the scale out, so fitting the same label again for another role does
    // not shrink it further. A negative room gives scale 0, and an empty name skips the division.
    name->setScale(width > room && width > 0 ? std::max(room, 0.0f) / width : 1.0f);
}

// The five bonuses of a role level as the rows show them.
std::array<std::string, RoleLayer::kAttributeCount> attributeTexts(RoleType role, unsigned roleLevel) {
    // These are neutral values: a multiple of 1 reads as 100%, and moves and seconds start at 0.
    // They show for any output that property leaves unwritten.
    float collect = 1, score = 1, damage = 1;
    int moves = 0, seconds = 0;
    Role::getInstance()->property(role, roleLevel, &collect, &score, &damage, &moves, &seconds);
    const LocalLanguage* texts = LocalLanguage::getInstance();
    // The bonuses are multiples, so 1.25 is shown as 125%.
    const auto percent = [](float multiple) { return format("%.0f%%", double(multiple) * 100); };
    return {percent(collect), percent(score), percent(damage), texts->localizedFormat("UnitMove", {int64_t{moves}}),
            texts->localizedFormat("UnitTime", {int64_t{seconds}})};
}

// DefaultRole counts as being at its maximum whatever its grade, so the page offers no unlock or
// upgrade for it. Both the cost row and the button handler rely on this test before they ask for a
// cost.
bool atMaximum(RoleType role) { return role == DefaultRole || Role::getInstance()->getRoleGrade(role) >= 3; }

// Level 0 means the role is still locked, so the unlock cost applies; from level 1 on it is the
// upgrade cost.
RoleCost costOf(RoleType role) {
    const Role* model = Role::getInstance();
    return model->getRoleLevel(role) == 0 ? model->unlockRoleNeed(role) : model->upgradeRoleNeed(role);
}

// A count badge at the bottom right of a cost picture.
void addCountBadge(Node* picture, unsigned count) {
    Label* text = makeLabel(std::to_string(count), 18);
    text->setTextColor(Color4B::WHITE);
    // The badge grows with its number but stays at least 30 wide: a text of 40 gives 58, a text of
    // 8 gives 30.
    const Size size(std::max(30.0f, text->getContentSize().width + 18), 25);
    auto* badge = Scale9Sprite::createWithSpriteFrameName("common-rewards-amount.png", kBadgeCapInsets);
    badge->setPreferredSize(size);
    badge->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
    // Fractions of the picture's size: the badge's bottom right corner sits 5% of the width beyond
    // the right edge and 3% of the height below the bottom.
    badge->setNormalizedPosition(Vec2(1.05f, -0.03f));
    badge->setName("Count");
    text->setPosition(size.width / 2, size.height / 2);
    text->setName("Text");
    badge->addChild(text);
    picture->addChild(badge);
}

}  // namespace

// The carousel's callbacks use the stage, the decoration layers and the labels that are created
// after it, so none of them may run before this method has finished.
bool RoleLayer::init() {
    LocalLanguage* texts = LocalLanguage::getInstance();
    if (!FullScreenLayer::init(texts->localizedString("RoleInfo"))) return false;
    const Size page = getContentSize();
    const float t = titleBarTopMargin();
    // Stretches the vertical gaps between the blocks by half on the taller design; the blocks
    // themselves keep their heights.
    const float k = CommonUtils::designiPhoneX() ? 1.5f : 1.0f;

    const float barY = addPlayerBar(page.height - kTitleBarHeight - t - kPlayerBarHeight / 2);

    std::vector<RoleType> roles;
    for (int i = 0; i < kRoleCount; ++i) roles.push_back(roleAt(i));
    const RoleType nowRole = Role::getInstance()->getNowRoleType();
    // The start index undoes roleAt: role value 3 opens the carousel at index 2.
    chooser = RoleChooserLayer::create(
        Size(page.width, kCarouselHeight), kCarouselSpacing, kCarouselLift, roles, int(nowRole) - 1,
        [this] { willChange(); }, [this](int index) { didChange(index); }, [this](int index) { select(index); });
    if (!chooser) return false;
    // barY is the centre of the bar, so 70, half of its 140, leads to its lower edge. The gap and
    // the carousel's own height then lead down to the carousel's origin.
    chooser->setPosition(0, barY - 70 - 40 * k - kCarouselHeight);
    chooser->setName("Chooser");
    addChild(chooser);

    stageSprite = Sprite::createWithSpriteFrameName("window-role-stage2.png");
    const Size stage = stageSprite->getContentSize();
    stageSprite->setPosition(page.width / 2, stage.height / 2);
    stageSprite->setName("Stage");
    // The negative order puts the stage beneath both decoration layers, which are added at 0 and
    // 1.
    chooser->addChild(stageSprite, -1);
    backDecorLayer = Layer::create();
    frontDecorLayer = Layer::create();
    // Both layers take the size of the stage and lie exactly over it, so effects can be placed in
    // the stage's own coordinates.
    for (Layer* decor : {backDecorLayer, frontDecorLayer}) {
        decor->setContentSize(stage);
        decor->setPosition(page.width / 2 - stage.width / 2, 0);
    }
    backDecorLayer->setName("BackDecor");
    frontDecorLayer->setName("FrontDecor");
    chooser->addChild(backDecorLayer, 0);
    chooser->addChild(frontDecorLayer, 1);

    introLabel = makeLabel(Role::getRoleIntro(nowRole), 30);
    introLabel->setTextColor(kIntroColour);
    introLabel->setWidth(page.width - 60);
    introLabel->setHorizontalAlignment(TextHAlignment::CENTER);
    introLabel->setPosition(page.width / 2, chooser->getPositionY() - 80 * k);
    introLabel->setName("Intro");
    addChild(introLabel);

    addAttributePanel(introLabel->getPositionY(), k);

    // The rebuild removes this page, so it is put off to the scheduler instead of being run inside
    // the event. An upgrade that raises the event can then finish its handler on a page that still
    // exists.
    auto* listener = EventListenerCustom::create("RoleInfoChange", [this](EventCustom*) {
        scheduleOnce([this](float) { rebuild(); }, 0, kRefreshKey);
    });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

// Takes the centre height of the bar and returns it unchanged, so that init can place the carousel
// from it.
float RoleLayer::addPlayerBar(float barY) {
    const Size page = getContentSize();
    const Role* role = Role::getInstance();
    auto* bar = Scale9Sprite::createWithSpriteFrameName("window-white-bg.png", kPlayerBarCapInsets);
    bar->setPreferredSize(Size(page.width, kPlayerBarHeight));
    bar->setPosition(page.width / 2, barY);
    bar->setName("PlayerBar");
    addChild(bar);

    Sprite* picture = Server::getPlayerImageSprite(Server::getPassportImageUrl(), true);
    const Size pictureSize = picture->getContentSize();
    // The left margin equals the margin above and below: a picture 100 wide and high leaves 20 on
    // each side and has its centre at 70.
    picture->setPosition((kPlayerBarHeight - pictureSize.height) / 2 + pictureSize.width / 2, kPlayerBarHeight / 2);
    bar->addChild(picture);

    // This sprite is created just to be measured. The track is stretched to the size of the fill,
    // so that a full bar covers it exactly.
    const Size fill = Sprite::createWithSpriteFrameName("window-role-progress-fg.png")->getContentSize();
    auto* track = Scale9Sprite::createWithSpriteFrameName("window-role-progress-bg.png", kProgressCapInsets);
    track->setPreferredSize(fill);
    track->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    track->setPosition(picture->getPositionX() + pictureSize.width / 2 + 15,
                       picture->getPositionY() - pictureSize.height / 4);
    bar->addChild(track);
    ProgressTimer* progress = ProgressTimer::create(Sprite::createWithSpriteFrameName("window-role-progress-fg.png"));
    progress->setType(ProgressTimer::Type::BAR);
    // A midpoint at the left edge and a change rate along x alone make the bar grow from left to
    // right at full height.
    progress->setMidpoint(Vec2(0, 0.5f));
    progress->setBarChangeRate(Vec2(1, 0));
    const int need = role->getUpgradeExp();
    // A need of 0 would divide by zero, so it shows an empty bar; 30 of 120 gives 25.
    progress->setPercentage(need > 0 ? float(role->getNowExp()) * 100 / float(need) : 0);
    progress->setPosition(fill.width / 2, fill.height / 2);
    progress->setName("Experience");
    track->addChild(progress);

    // The track lies a quarter of the picture's height below the picture's centre, so adding half
    // the height puts the nickname a quarter above it: 45 and 95 for a picture 100 high.
    Label* nickname = leftLabel(bar, Server::getPassportNickname(true), 30,
                                Vec2(track->getPositionX(), track->getPositionY() + pictureSize.height / 2));
    nickname->setTextColor(kDarkText);
    nickname->setWidth(kNicknameWidth);
    // A long nickname without spaces can then still wrap inside the fixed width instead of running
    // into the level text.
    nickname->setLineBreakWithoutSpace(true);
    nickname->setName("Nickname");

    LocalLanguage* texts = LocalLanguage::getInstance();
    Label* level = makeLabel(texts->localizedFormat("RolePlayerLevel", {int64_t{role->getLevel()}}), 24);
    level->setTextColor(kDarkText);
    level->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
    level->setPosition(page.width - 20, nickname->getPositionY());
    level->setName("PlayerLevel");
    bar->addChild(level);
    Label* experience = makeLabel(format("%u/%u", unsigned(role->getNowExp()), unsigned(need)), 24);
    experience->setTextColor(kDarkText);
    experience->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
    experience->setPosition(level->getPositionX(), track->getPositionY());
    experience->setName("ExperienceText");
    bar->addChild(experience);
    return barY;
}

// Places the panel's upper edge 80 * k below the centre of the intro text. The rows get their
// labels here, but their real values come from showAttributes.
void RoleLayer::addAttributePanel(float introY, float k) {
    const Size page = getContentSize();
    auto* panel = Scale9Sprite::createWithSpriteFrameName("window-role-bg.png", kPanelCapInsets);
    // The width follows the page: 750 on a page 768 wide, 1000 on one 1024 wide. The height is
    // fixed, so the row positions below need no scaling.
    const Size size(kPanelDesignWidth * (page.width / 768), kPanelHeight);
    panel->setPreferredSize(size);
    panel->setPosition(page.width / 2, introY - 80 * k - kPanelHeight / 2);
    panel->setName("Attributes");
    addChild(panel);

    LocalLanguage* texts = LocalLanguage::getInstance();
    for (int i = 0; i < kAttributeCount; ++i) {
        // The five rows come to lie at 360, 305, 250, 195 and 140, which leaves the lowest 100
        // units of the panel to the condition row.
        const float y = size.height - 40 - 55 * float(i);
        auto* icon = Sprite::createWithSpriteFrameName(format("window-role-attribute%d.png", i + 1));
        icon->setPosition(40, y);
        panel->addChild(icon);
        const std::string name = texts->localizedString(format("RoleAttribute_%d", i + 1));
        // Each column: the name from its left, the value ending at the column's right.
        nameLabels[size_t(i)] = leftLabel(panel, name, kRowFontSize, Vec2(kNameX, y));
        nameLabels[size_t(i)]->setName(format("Name%d", i));
        // The text is a placeholder that stands until didChange fills in the bonuses of the
        // centred role.
        valueLabels[size_t(i)] = rightLabel(panel, "1%", Vec2(size.width / 2 - kColumnGap, y));
        valueLabels[size_t(i)]->setName(format("Value%d", i));
        auto* arrow = Sprite::createWithSpriteFrameName("window-role-arrow.png");
        arrow->setPosition(size.width / 2, y);
        panel->addChild(arrow);
        nextNameLabels[size_t(i)] = leftLabel(panel, name, kRowFontSize, Vec2(size.width / 2 + kColumnGap, y));
        nextNameLabels[size_t(i)]->setName(format("NextName%d", i));
        nextValueLabels[size_t(i)] = rightLabel(panel, "2%", Vec2(size.width - kPanelInset, y));
        nextValueLabels[size_t(i)]->setName(format("NextValue%d", i));
    }

    // Left at the panel's origin, the node covers the strip below the last attribute row. It stays
    // for the life of the page, while its children are replaced for each centred role.
    conditionNode = Node::create();
    conditionNode->setContentSize(Size(size.width, kConditionHeight));
    conditionNode->setName("Condition");
    panel->addChild(conditionNode);
}

// Clears the effects of the role that is leaving the centre. didChange adds to these layers
// without emptying them, so skipping this step would pile up animations and level numbers.
void RoleLayer::willChange() {
    backDecorLayer->removeAllChildren();
    frontDecorLayer->removeAllChildren();
}

// Brings everything that depends on the centred role up to date. It reads the model afresh and
// keeps nothing, so the page cannot show one role's level beside another's cost.
void RoleLayer::didChange(int listIndex) {
    const RoleType role = roleAt(listIndex);
    const unsigned level = Role::getInstance()->getRoleLevel(role);
    const auto addCentred = [](Layer* layer, const std::string& file) {
        TimelineNode* animation = map_timelines::looped(file);
        const Size size = layer->getContentSize();
        animation->setPosition(size.width / 2, size.height / 2);
        animation->setName(file);
        layer->addChild(animation);
    };
    // Three cases: the role in play gets the lights, another unlocked role gets the arrow that
    // marks it as selectable, and a locked role gets neither.
    if (role == Role::getInstance()->getNowRoleType()) {
        addCentred(backDecorLayer, "role-light1.csb");
        addCentred(frontDecorLayer, "role-light2.csb");
        addCentred(frontDecorLayer, "role-light3.csb");
    } else if (level > 0) {
        addCentred(frontDecorLayer, "role-arrow.csb");
    }
    if (level > 0) {
        Label* number = makeLabel(std::to_string(level), 18, FontMedium);
        number->setPosition(frontDecorLayer->getContentSize().width / 2, 23);
        number->setName("RoleLevel");
        frontDecorLayer->addChild(number);
    }
    // Both frames are set explicitly, because the same sprite serves every role and may still show
    // the frame of the previous one.
    stageSprite->setSpriteFrame(level > 0 ? "window-role-stage2.png" : "window-role-stage1.png");
    introLabel->setString(Role::getRoleIntro(role));
    showAttributes(role, level);
    buildConditionRow(role);
}

// For a locked role the left column shows level 0 and the right one level 1, so the player sees
// what unlocking brings.
void RoleLayer::showAttributes(RoleType role, unsigned roleLevel) {
    const auto now = attributeTexts(role, roleLevel);
    const auto next = attributeTexts(role, roleLevel + 1);
    for (size_t i = 0; i < size_t(kAttributeCount); ++i) {
        valueLabels[i]->setString(now[i]);
        nextValueLabels[i]->setString(next[i]);
        // Fitting comes after the new values are set, since the room for a name depends on the
        // width of the value beside it.
        fitBeside(nameLabels[i], valueLabels[i]);
        fitBeside(nextNameLabels[i], nextValueLabels[i]);
    }
}

// Starts from an empty node each time. A role at its maximum gets a mark instead of a button, and
// the early return keeps costOf from being asked about it.
void RoleLayer::buildConditionRow(RoleType role) {
    conditionNode->removeAllChildren();
    const Size node = conditionNode->getContentSize();
    if (atMaximum(role)) {
        auto* mark = Sprite::createWithSpriteFrameName("window-role-max.png");
        mark->setPosition(node.width / 2, node.height / 2);
        mark->setName("Max");
        conditionNode->addChild(mark);
        return;
    }
    LocalLanguage* texts = LocalLanguage::getInstance();
    const bool unlocked = Role::getInstance()->getRoleLevel(role) > 0;
    Label* label = leftLabel(conditionNode, texts->localizedString(unlocked ? "UpgradeCondition" : "UnlockCondition"), 30,
                             Vec2(20, 50));
    label->setName("ConditionLabel");

    const RoleCost cost = costOf(role);
    int entry = 0;
    for (const auto& [type, count] : cost) {
        auto* picture = Sprite::createWithSpriteFrameName(type == Fragment ? Role::getRoleFragmentSpriteName(role, Small)
                                                                           : Props::getSpriteName(type, Small));
        const float width = picture->getContentSize().width;
        // The first picture begins 10 past the end of the label, and each further one moves on by
        // its width plus 30. With pictures 60 wide the centres lie 40, 130 and 220 past the label.
        picture->setPosition(label->getPositionX() + label->getContentSize().width + width / 2 + 10 +
                                 (width + 30) * float(entry),
                             label->getPositionY());
        picture->setName(format("Cost%d", entry));
        addCountBadge(picture, count);
        conditionNode->addChild(picture);
        ++entry;
    }

    ControlButton* button = makeTitledButton("btn-g-l.png", texts->localizedString(unlocked ? "Upgrade" : "Unlock"));
    // The tag carries the role to upgradeBtnTouchUpInside, so a tap acts on the role this row was
    // built for without asking the carousel.
    button->setTag(int(role));
    button->addTargetWithActionForControlEvents(this, &RoleLayer::upgradeBtnTouchUpInside,
                                                Control::EventType::TOUCH_UP_INSIDE);
    button->setPosition(node.width - 140 - 20, label->getPositionY());
    button->setName("Upgrade");
    conditionNode->addChild(button);
    // The glow tells the player that every entry can be paid. It is a hint from the time the row
    // was built; the button works without it and the tap checks the cost again.
    if (!firstRoleCostShortfall(role, cost)) {
        TimelineNode* glow = map_timelines::looped("role-btn-light.csb");
        glow->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        glow->setName("Glow");
        button->addChild(glow);
    }
}

// A tap on the role already in play or on a locked one is ignored without a sound. Nothing is
// redrawn here: the page waits for the event to replace it.
void RoleLayer::select(int listIndex) {
    const RoleType role = roleAt(listIndex);
    Role* model = Role::getInstance();
    if (role == model->getNowRoleType() || model->getRoleLevel(role) == 0) return;
    CommonUtils::playClickSound();
    model->changeNowRoleType(role);
}

void RoleLayer::upgradeBtnTouchUpInside(Ref* sender, Control::EventType) {
    CommonUtils::playClickSound();
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    // Read back from the tag that buildConditionRow set. The maximum and the cost are worked out
    // again, since both may have changed after the row was built.
    const RoleType role = static_cast<RoleType>(button->getTag());
    if (atMaximum(role)) return;
    const RoleCost cost = costOf(role);
    // This check has to come before payRoleCost, which does not look for a shortfall itself.
    // Nothing has been taken at this point, so the popup can simply open over the page.
    if (const auto shortfall = firstRoleCostShortfall(role, cost)) {
        if (auto* popup = RoleUpgradeLimitLayer::create(shortfall->type, role, int(shortfall->missing))) addChild(popup);
        return;
    }
    // A payment the stores refused upgrades nothing.
    if (!payRoleCost(role, cost)) return;
    if (Node* parent = getParent()) {
        // On the parent, so the burst outlives the rebuild that the upgrade starts.
        ParticleSystem* burst = ParticleSystem::create("role-particle-light3.plist");
        // No pointer to the burst is kept, so it has to take itself off the parent when it has
        // finished.
        burst->setAutoRemoveOnFinish(true);
        // The stage and the burst have different parents, so the stage's anchor point goes through
        // world space to get its position in the parent's coordinates.
        burst->setPosition(parent->convertToNodeSpace(stageSprite->convertToWorldSpaceAR(Vec2::ZERO)));
        parent->addChild(burst, 1);
    }
    Role::getInstance()->upgradeRole(role);
}

// Puts a newly built page in this one's place. The close callback and the carousel position are
// carried over by hand; the rest is read from the model again. If the new page cannot be built,
// the old one stays on screen.
void RoleLayer::rebuild() {
    Node* parent = getParent();
    if (!parent) return;
    auto* fresh = createAutoreleased<RoleLayer>();
    if (!fresh) return;
    fresh->closeCallback = closeCallback;
    // Set before the page is added, so that it opens on the role the player was looking at and not
    // on the role in play.
    fresh->chooser->startIndex = chooser->currentIndex;
    parent->addChild(fresh, getLocalZOrder());
    // Removal can release this page, so it comes last and no member is used after it.
    removeFromParent();
}
