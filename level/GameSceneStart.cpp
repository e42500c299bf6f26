// The start of play, once the target panel is done: the props taken into the level play one after
// another and land their effects, the role's bonus, the turtle's opening skill, and the box that
// introduces new piece kinds; then the first settle and, on a time level, the clock.
#include <algorithm>
#include <unordered_set>

#include "common/AudioEngine.h"
#include "common/LocalLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "level/BossRules.h"
#include "level/BuiltBoard.h"
#include "level/GameScene.h"
#include "level/HudLabels.h"
#include "level/OneShotEffect.h"
#include "level/StartRules.h"
#include "model/Course.h"
#include "model/Props.h"

using namespace engine;

namespace {

// Moves and seconds given by Step and Time. They reach `countLimit` as negative amounts, as the
// role's bonus does.
constexpr int kStepMoves = 5;
constexpr int kTimeSeconds = 8;
constexpr float kDoubleMultiple = 1.5f;
// The size of one digit in the bonus picture, before the content scale factor is applied.
constexpr float kDigitWidth = 47;
constexpr float kDigitHeight = 70;
constexpr float kBoxWidth = 450;
constexpr float kTextGap = 15;
constexpr float kRowGap = 30;
constexpr float kTextSize = 30;
// 204 of 255 leaves the board showing through at a fifth of its strength.
constexpr uint8_t kVeilOpacity = 204;
constexpr int kOverlayDepth = 999;

// Seconds per frame at the current rate, which turns a delay given in frames into time: 1/60 s at
// 60 frames a second.
float frameInterval() { return static_cast<float>(Director::getInstance()->getAnimationInterval()); }

}  // namespace

// Builds the whole opening as one list of steps and runs it on `pieceLayer`. Each step starts when
// the one before has ended, so a prop's effect is on the board before the next prop picks its
// cells.
void GameScene::levelStartSequence() {
    busy = true;
    // Every prop is spent before anything plays.
    std::vector<FiniteTimeAction*> steps;
    for (PropsType type : preLevelProps) {
        // A prop that cannot be spent is passed over without an animation or an effect.
        if (!Props::changeNumOfProps(type, -1, true)) continue;
        const std::optional<StartProp> prop = StartRules::prop(type);
        if (!prop) {
            // The use is given back when the rules have no start effect for this type, so the
            // store ends where it began.
            Props::changeNumOfProps(type, 1, true);
            continue;
        }
        steps.push_back(startAnimation(prop->file, prop->panel, prop->sound, [](Node*) {},
                                       [this, type] { applyStartProp(type); }));
    }
    const int bonus = StartRules::roleBonus(limitType, bonusMoves, bonusSeconds);
    if (bonus > 0) {
        const std::string picture = StartRules::bonusPicture(limitType, LocalLanguage::getInstance()->isChinese());
        const auto dress = [bonus, picture](Node* node) {
            if (auto* sprite = dynamic_cast<Sprite*>(seekNodeByName(node, "Sprite_1"))) sprite->setSpriteFrame(picture);
            if (auto* digits = dynamic_cast<TextAtlas*>(seekNodeByName(node, "AtlasLabel_1"))) {
                const float scale = Director::getInstance()->getContentScaleFactor();
                // The atlas starts at "/", the character just before "0", so its first picture is
                // the sign and the digits follow. For a bonus of 12 the text "/12" takes pictures
                // 0, 2 and 3. At a scale factor of 2 one picture is 94 by 140.
                digits->setProperty(format("/%d", bonus), "start-attribute-digit.png",
                                    static_cast<int>(kDigitWidth * scale), static_cast<int>(kDigitHeight * scale), "/");
            }
        };
        steps.push_back(startAnimation("start-attribute.csb", "Panel_2", "sp_addstep", dress,
                                       [this, bonus] { countLimit(static_cast<float>(-bonus)); }));
    }
    if (targetType == TargetBoss && bossInfo.bossKind == BossRules::kTurtle) {
        // The boss is put into its skill status before the skill runs, and both come after the
        // props and the bonus have landed.
        steps.push_back(CallFunc::create([this] {
            bossStatusChange(BossSkill);
            boss3Skill();
        }));
    }
    // This step is added in any case, so the sequence is never empty and leads to `startPlay` even
    // without props or bonus. The records are copied now, when the list is built.
    steps.push_back(CallFunc::create([this, records = newElements] { newElementBox(records); }));
    pieceLayer->runAction(Sequence::createWithVector(steps));
}

// Creates and dresses the effect at once but keeps it hidden, and returns the action that shows
// it, plays it and then calls `effect`. The sound starts some frames in; if its delay were longer
// than the timeline, `effect` would wait for the delay.
FiniteTimeAction* GameScene::startAnimation(const std::string& file, const std::string& panel,
                                            const std::string& sound, const std::function<void(Node*)>& dress,
                                            const std::function<void()>& effect) {
    ActionTimeline* timeline = nullptr;
    TimelineNode* node = OneShotEffect::create(file, &timeline);
    // A missing node is left out; the timeline still runs its length.
    if (Node* cover = seekNodeByName(node, panel)) cover->setContentSize(getContentSize() * 2);
    dress(node);
    // The node is a child of the scene, while `boardCentre` is in the coordinates of `pieceLayer`,
    // hence the conversion.
    node->setPosition(pieceLayer->convertToWorldSpace(boardCentre));
    node->setVisible(false);
    addChild(node);
    const float length = timeline->getDurationSeconds();
    return Sequence::create(
        CallFunc::create([node, timeline] {
            // The nodes of all steps are in the scene from the start, so one shown earlier would
            // stand over the board during the steps before it.
            node->setVisible(true);
            timeline->gotoFrameAndPlay(0, false);
        }),
        Spawn::create(DelayTime::create(length),
                      Sequence::create(DelayTime::create(StartRules::kSoundDelayFrames * frameInterval()),
                                       CallFunc::create([sound] { AudioEngine::playEffect(sound.c_str(), 1.0f, false); }))),
        CallFunc::create(effect));
}

// Lands one prop. The cells are chosen now and not when the list was built, so they fit the board
// as earlier props left it. The changed cells come first, then the hits, then what acts on the
// limit or the score.
void GameScene::applyStartProp(PropsType type) {
    const StartPropCells cells = StartRules::propCells(type, boardState(), randomEngine);
    for (int cell : cells.changed) {
        Block& block = blocks[cell];
        GameElement* piece = block.mainElement;
        switch (type) {
        case Defibrillator: piece->setElementStatus(piece->getElementStatus() + 1, true); break;
        case Sonar: paralysisFishToNormal(block); break;
        case Depressant: sadFishToNormal(block); break;
        case Somnifacient:
            piece->setElementStatus(StartRules::kDizzy, false);
            // The tag of a dizzy piece holds the number of turns.
            piece->setTag(StartRules::kDizzyTurns);
            break;
        case Weeder: piece->setElementStatus(StartRules::kFastSnail, false); break;
        case Torch: {
            // Relies on `propCells` naming cells that carry ice: the overlay's index is its
            // distance from the start of the list. Shovel below relies on grass in the same way,
            // but passes the overlay's id instead of an index.
            const auto ice = std::find_if(block.subElements.begin(), block.subElements.end(),
                                          [](const GameElement* overlay) { return overlay->getElementType() == IceBlock; });
            breakOverlayIce(block.subElements, static_cast<int>(ice - block.subElements.begin()));
            break;
        }
        case Shovel: {
            const auto grass = std::find_if(block.subElements.begin(), block.subElements.end(),
                                            [](const GameElement* overlay) { return overlay->getElementType() == SeaGrass; });
            removeSeaGrass(cell, (*grass)->pieceId);
            break;
        }
        case Psychedelic: {
            // A new white fish takes the cell; the old one leaves with no score and no count.
            piece->removeFromParent();
            // The fields of the record not named here keep their defaults, so nothing of the old
            // piece's state carries over.
            block.mainElement = makePiece(PieceSpec{.record = {.kind = FishWhite}, .position = block.position});
            break;
        }
        default: break;
        }
    }
    for (int cell : cells.hit) {
        // The set starts empty for every hit cell, so what one hit has reached does not limit the
        // next.
        std::unordered_set<int> affected;
        clearingAffect(cell, affected, true);
    }
    switch (type) {
    case Step: countLimit(-kStepMoves); break;
    case Time: countLimit(-kTimeSeconds); break;
    case Double: doubleMultiple = kDoubleMultiple; break;
    default: break;
    }
}

// Shows one row for each new kind and holds the start of play until the player touches the box
// away. Without records play starts at once.
void GameScene::newElementBox(std::vector<ElementSpec> records) {
    if (records.empty()) {
        startPlay();
        return;
    }
    Node* content = Node::create();
    // Rows are laid out downwards from 0, so `y` is negative from the second row on.
    float y = 0;
    // What is left beside the piece: with a cell side of 80 it is 450 - 80 - 15 = 355.
    const float textWidth = kBoxWidth - cellSide - kTextGap;
    for (const NewElementRow& row : StartRules::newElementRows(std::move(records))) {
        GameElement* piece = GameElement::create(row.drawn, row.drawnStatus);
        const float width = piece->getContentSize().width;
        // Brings the piece to the width of a cell before the row's own scale is applied: a piece
        // 160 wide in a cell of 80 gets 0.5. A width of 0 would divide by zero, so it counts as
        // already fitting.
        piece->setScale((width > 0 ? cellSide / width : 1.0f) * row.scale);
        Label* text = hud_labels::text(LocalLanguage::getInstance()->localizedString(StartRules::rowTextKey(row)),
                                       FontRegular, kTextSize);
        text->setAnchorPoint(Vec2(0, 0.5f));
        // Height 0 lets the wrapped text grow downwards. This must come before the row's height is
        // measured on the next line.
        if (text->getContentSize().width > textWidth) text->setDimensions(textWidth, 0);
        const float height = std::max(cellSide, text->getContentSize().height);
        const float middle = y - height / 2;
        piece->setPosition(cellSide / 2, middle - row.drop);
        text->setPosition(cellSide + kTextGap, middle);
        content->addChild(piece);
        content->addChild(text);
        y -= height + kRowGap;
    }
    // Takes off the gap after the last row. Two rows of 80 leave `y` at -220, and the height is
    // 220 - 30 = 190.
    const float height = -y - kRowGap;
    content->setContentSize(Size(kBoxWidth, height));
    // Moves the rows so that the origin is their centre: with a height of 190, x runs from -225 to
    // 225 and y from 95 to -95.
    for (Node* child : content->getChildren()) child->setPosition(child->getPosition() + Vec2(-kBoxWidth / 2, height / 2));

    auto* veil = LayerColor::create(Color4B(0, 0, 0, kVeilOpacity));
    // Kept in a member so that the touch handler below can remove the veil, and the box with it.
    courseLayer = veil;
    addChild(veil, kOverlayDepth);
    Node* box = Course::createCourseBoxNode(fittedBoxContent(content), false);
    box->setPosition(veil->getContentSize().width / 2, veil->getContentSize().height / 2);
    veil->addChild(box);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claiming every touch, together with swallowing, keeps the board beneath from getting any
    // while the box is up. The touch may end anywhere.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [this](Touch*, Event*) {
        courseLayer->removeFromParent();
        courseLayer = nullptr;
        startPlay();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, veil);
}

// The course box scrolls content taller than half the window, which would hide the last rows
// of a long list behind a scroll nobody is asked to make: such content is scaled down to fit.
Node* GameScene::fittedBoxContent(Node* content) {
    // With a window 1280 high the room is 640: content of 450 by 800 is scaled by 0.8 and reported
    // as 360 by 640.
    const Size size = content->getContentSize();
    const float room = Director::getInstance()->getWinSize().height / 2;
    if (size.height <= room) return content;
    const float scale = room / size.height;
    content->setScale(scale);
    // A node's content size does not change with its scale, so the holder is what carries the
    // reduced size to the box.
    Node* holder = Node::create();
    holder->setContentSize(Size(size.width * scale, room));
    holder->addChild(content);
    return holder;
}

// Runs the first settle, then starts the frame updates on a time level, so the opening and the box
// cost the player no time.
void GameScene::startPlay() {
    clearOver(true);
    if (limitType == LimitTime) scheduleUpdate();
}
