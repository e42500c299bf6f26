// The creature turn on the scene's side: the plan of the rules is applied to the pieces at once
// and animated; every move runs on the piece that moves, so the fall waits for it.
#include <map>

#include "common/AudioEngine.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animation.h"
#include "level/CreatureRules.h"
#include "level/GameElement.h"
#include "level/GameScene.h"

using namespace engine;

namespace {

// Length of one timeline frame, used to turn frame counts into delays: 30 frames last 0.5 s.
constexpr float kFrame = 1.0f / 60;
constexpr float kStepSeconds = 1.0f / 12;
constexpr float kTradeSeconds = 1.0f / 6;
constexpr float kExchangeGapSeconds = 0.25f;
constexpr float kExchangeRestSeconds = 0.5f;
// An exchange timeline is used in two halves: frames 0 to 30 for the colour that goes, 30 to 60
// for the colour that comes.
constexpr int kExchangeHalf = 30;
// Depths while a piece is eaten by a shark: the victim at 2 stays above the bite sprite at 1, and
// both are above pieces that rest at 0.
constexpr int kEatenDepth = 2;
constexpr int kEatSpriteDepth = 1;
constexpr int kJellyfishDepth = 1;
constexpr float kWrackFrameSeconds = 1.0f / 24;
constexpr float kWrackLineFrameSeconds = 1.0f / 48;
// Time a line needs per cell of distance: a cell three sides away takes 3 * 1.5 / 24 = 0.1875 s.
constexpr float kWrackCellSeconds = 1.5f / 24;
constexpr float kWithdrawDelaySeconds = 0.125f;

const char* exchangeTimeline(ElementType colour) {
    static const char* const kFiles[] = {"fish-color-r-exchange.csb", "fish-color-g-exchange.csb",
                                         "fish-color-b-exchange.csb", "fish-color-y-exchange.csb",
                                         "fish-color-p-exchange.csb", "fish-color-w-exchange.csb"};
    // The index is the distance from FishRed, folded into the six files, so FishRed + 7 picks the
    // same file as FishRed + 1. The colour must not lie below FishRed, since % keeps the sign of a
    // negative difference.
    return kFiles[(colour - FishRed) % 6];
}

// Plays frames first … last of a timeline once at a point of `parent`, then removes it.
FiniteTimeAction* playFrames(const std::string& file, Node* parent, const Vec2& position, int first, int last) {
    // Captures by value, because the body runs when the action is reached, long after the
    // arguments have gone. The call itself takes no time, so a caller that wants to wait for the
    // frames must add a delay of its own.
    return CallFunc::create([=] {
        TimelineNode* node = CSLoader::createNode(file);
        ActionTimeline* timeline = CSLoader::createTimeline(file);
        node->setPosition(position);
        parent->addChild(node);
        node->runAction(timeline);
        timeline->gotoFrameAndPlay(first, last, false);
        node->runAction(Sequence::create(DelayTime::create((last - first) * kFrame), RemoveSelf::create()));
    });
}

// Frame names count from 1, and the length is frames * perFrame: 6 frames at 1/48 s last 0.125 s.
Animate* wrackAnimation(const std::string& name, int frames, float perFrame) {
    Animation* animation = Animation::create();
    for (int n = 1; n <= frames; ++n) animation->addSpriteFrameWithName(name + "_" + std::to_string(n) + ".png");
    animation->setDelayPerUnit(perFrame);
    return Animate::create(animation);
}

// The line sprite is drawn pointing left.
void turnLine(Sprite* line, int direction) {
    // Right is mirrored rather than turned by 180 degrees, which would put the picture upside
    // down. Left needs no change and falls to the default.
    switch (direction) {
    case OrientationUp: line->setRotation(90); break;
    case OrientationDown: line->setRotation(-90); break;
    case OrientationRight: line->setScaleX(-1); break;
    default: break;
    }
}

}  // namespace

// The rules get a snapshot and hand back a plan; the steps below then rewrite blocks in a fixed
// order. Each step finds its piece by cell in blocks as the earlier steps left it, so moving a
// step can give a tag or an action to a different piece.
bool GameScene::creatureTurn() {
    CreatureTurnInput input;
    input.levelColours = levelColours;
    for (const RefPtr<GameElement>& piece : skipTurnPieces) input.skipTurnPieces.insert(piece->pieceId);
    input.venomHitThisMove = venomHitThisMove;
    const CreatureTurnPlan plan = CreatureRules::turn(boardState(), input, randomEngine);

    for (const creature::DoorTurn& door : plan.doors) {
        // The overlay is an index into subElements as it was when the plan was made, so this must
        // come before the grower turns, which add and erase overlays.
        GameElement* piece = blocks[door.cell].subElements[door.overlay];
        piece->setTag(door.tag);
        if (door.swings) piece->startAnimation(true);
    }
    for (const creature::ColourChange& change : plan.colourChanges) playColourChange(change.cell, change.from, change.to);

    // Butterflies trade cells top rows first; each piece runs its own moves in order.
    std::map<GameElement*, std::vector<FiniteTimeAction*>> queued;
    for (const creature::Trade& trade : plan.trades) {
        Block& low = blocks[trade.from];
        Block& high = blocks[trade.to];
        std::swap(low.mainElement, high.mainElement);
        // After the swap high.mainElement is the piece that came from the lower cell. A piece
        // going from cell 20 to 11 and then to 2 collects two moves, to 11 and to 2, and takes 2/6
        // s in all.
        queued[high.mainElement].push_back(MoveTo::create(kTradeSeconds, high.position));
        queued[low.mainElement].push_back(MoveTo::create(kTradeSeconds, low.position));
        overLayer->runAction(boardEffect("fish-bf-exchange.csb", overLayer, low.position));
    }
    // One sequence per piece: actions started separately on the same node would run together, and
    // two MoveTo actions would pull it to both targets at once.
    for (auto& [piece, moves] : queued) piece->runAction(Sequence::createWithVector(moves));
    for (const int32_t id : plan.failingButterflies) {
        // The plan names the piece by id, so the whole board is searched after the trades have
        // moved pieces about.
        for (const Block& block : blocks)
            if (block.mainElement && block.mainElement->pieceId == id) failingButterfly = block.mainElement;
        // Drops a timer left under the same key first, so a single one runs however often this is
        // reached.
        unschedule(kProtectButterflyFailed);
        schedule([this](float) { butterflyFailTick(); }, kProtectButterflyFailed);
    }

    for (const creature::Countdown& countdown : plan.countdowns) {
        GameElement* piece = blocks[countdown.cell].mainElement;
        piece->setTag(countdown.tag);
        if (countdown.wakes) piece->setElementStatus(0, true);
    }
    playCreatureAct(plan);
    // At most one venom spread happens in a turn. It reads its cells after the sharks and
    // jellyfish have moved.
    if (plan.venom) playVenomSpread(plan.venom->source, plan.venom->target);
    for (const creature::GrowerTurn& grower : plan.growers) {
        blocks[grower.grower].mainElement->setTag(grower.tag);
        playGrowerTurn(grower.grower, static_cast<int>(grower.action), grower.cells);
    }
    return plan.changed;
}

// The piece takes the new colour at once but stays hidden while two effect nodes play the change
// in its place. The whole sequence lasts 0.5 + 0.25 + 0.5 + 0.5 = 1.75 s.
void GameScene::playColourChange(int cell, ElementType from, ElementType to) {
    GameElement* fish = blocks[cell].mainElement;
    const Vec2 at = blocks[cell].position;
    fish->setElement(to, Colorful);
    // The first effect removes itself after 0.5 s and the second starts at 0.75 s, so the cell
    // looks empty for a quarter of a second. The last delay keeps the fish busy for half a second
    // after it is visible again.
    fish->runAction(Sequence::create(Hide::create(), playFrames(exchangeTimeline(from), pieceLayer, at, 0, kExchangeHalf),
                                     DelayTime::create(kExchangeHalf * kFrame + kExchangeGapSeconds),
                                     playFrames(exchangeTimeline(to), pieceLayer, at, kExchangeHalf, 2 * kExchangeHalf),
                                     DelayTime::create(kExchangeHalf * kFrame), Show::create(),
                                     DelayTime::create(kExchangeRestSeconds)));
}

// Sharks go first, so a jellyfish act works on the cells the sharks have left. Blocks change
// immediately, while the pictures follow within one step of 1/12 s.
void GameScene::playCreatureAct(const CreatureTurnPlan& plan) {
    const auto apply = [this](const creature::Act& act, bool shark) {
        Block& from = blocks[act.from];
        Block& to = blocks[act.to];
        GameElement* creature = from.mainElement;
        // Holds the victim before its block pointer is overwritten. It is null when the act eats
        // nothing and also when the target cell has no main piece; both cases become a plain move.
        RefPtr<GameElement> eaten = act.eats ? RefPtr<GameElement>(to.mainElement) : RefPtr<GameElement>();
        to.mainElement = creature;
        from.mainElement = nullptr;
        if (!eaten) {
            if (!shark) creature->setLocalZOrder(kJellyfishDepth);
            // The callback's bare pointer holds because the action runs on the creature itself. It
            // brings a raised jellyfish back to depth 0 once it has arrived.
            creature->runAction(Sequence::create(MoveTo::create(kStepSeconds, to.position),
                                                 CallFunc::create([creature] { creature->setLocalZOrder(0); })));
            return;
        }
        if (shark) {
            eaten->setLocalZOrder(kEatenDepth);
            // The bite sprite stands in for the hidden shark and travels the same way in the same
            // 1/12 s, so it vanishes as the shark reappears.
            Sprite* bite = Sprite::createWithSpriteFrameName("game-fish-shark-eat.png");
            bite->setPosition(from.position);
            pieceLayer->addChild(bite, kEatSpriteDepth);
            bite->runAction(Sequence::create(MoveTo::create(kStepSeconds, to.position), RemoveSelf::create()));
            // The hidden shark still has to move, or Show would bring it back in its old cell.
            creature->runAction(Sequence::create(Hide::create(), MoveTo::create(kStepSeconds, to.position), Show::create()));
            eaten->runAction(Sequence::create(ScaleTo::create(kStepSeconds, 0.2f), RemoveSelf::create()));
            AudioEngine::playEffect("sharkmove", 0.5f);
            return;
        }
        eaten->setLocalZOrder(kJellyfishDepth);
        creature->setLocalZOrder(kJellyfishDepth);
        creature->runAction(Sequence::create(MoveTo::create(kStepSeconds, to.position),
                                             CallFunc::create([creature] { creature->setLocalZOrder(0); })));
        // The victim is already out of blocks; it stays in the layer just to shrink to nothing,
        // then removes itself.
        eaten->runAction(Sequence::create(ScaleTo::create(kStepSeconds, 0), RemoveSelf::create()));
        AudioEngine::playEffect("jellyfishmove", 1.0f);
    };
    for (const creature::Act& act : plan.sharks) apply(act, true);
    for (const creature::Act& act : plan.jellyfish) apply(act, false);
}

// Puts a new venom piece in the target cell at once and shows it leaving the source while the fish
// there shrinks. The venom waits 1/12 s, grows and moves for 1/12 s, then pulses for 2 * 4/24 s,
// which makes 0.5 s.
void GameScene::playVenomSpread(int source, int target) {
    Block& from = blocks[source];
    Block& to = blocks[target];
    RefPtr<GameElement> fish(to.mainElement);
    GameElement* venom = GameElement::create(Venom, 0);
    // A new piece needs an id of its own, since pieces are looked up by id, as in the search for a
    // failing butterfly.
    venom->pieceId = nextPieceId++;
    venom->setPosition(from.position);
    venom->setScale(0);
    pieceLayer->addChild(venom, 1);
    to.mainElement = venom;
    // Builds a fresh action per call, because the venom and the spreader each run the pulse and
    // one action object can't serve two nodes at a time.
    const auto pulse = [] {
        return Repeat::create(Sequence::create(ScaleTo::create(kStepSeconds / 2, 0.9f), ScaleTo::create(kStepSeconds / 2, 1),
                                               ScaleTo::create(kStepSeconds / 2, 0.95f), ScaleTo::create(kStepSeconds / 2, 1)),
                              2);
    };
    // The fish's shrinking and removal are part of the venom's sequence, so the fish can't be
    // taken away before it has shrunk.
    venom->runAction(Sequence::create(DelayTime::create(kStepSeconds),
                                      Spawn::create(ScaleTo::create(kStepSeconds, 1), MoveTo::create(kStepSeconds, to.position),
                                                    TargetedAction::create(fish.get(), ScaleTo::create(kStepSeconds, 0))),
                                      TargetedAction::create(fish.get(), RemoveSelf::create()),
                                      CallFunc::create([venom] { venom->setLocalZOrder(0); }), pulse()));
    GameElement* spreader = from.mainElement;
    if (spreader->getElementType() == Octopus) {
        spreader->runAction(Sequence::create(Hide::create(), boardEffect("fish-octopus2.csb", pieceLayer, from.position),
                                             Show::create()));
    } else {
        // 1/12 + 1/12 + 1/3 s comes to the same 0.5 s as the venom's sequence, so both end
        // together.
        spreader->runAction(Sequence::create(ScaleTo::create(kStepSeconds, 0.8f), ScaleTo::create(kStepSeconds, 1), pulse()));
    }
    AudioEngine::playEffect("venommove", 1.0f);
}

// Idle just restarts the grower's animation, Grow adds grass to the cells, and any other action
// takes it away. In the last two the grower runs one sequence that contains the lines, so it stays
// busy until the slowest line is done.
void GameScene::playGrowerTurn(int growerCell, int action, const std::vector<int>& cells) {
    GameElement* grower = blocks[growerCell].mainElement;
    const Vec2 at = blocks[growerCell].position;
    // A grower's element status holds the direction in which its lines point.
    const int direction = grower->getElementStatus();
    const auto lineTo = [&] {
        Sprite* line = Sprite::createWithSpriteFrameName("game-wrack-line_1.png");
        turnLine(line, direction);
        overLayer->addChild(line);
        return line;
    };
    if (static_cast<creature::GrassAction>(action) == creature::GrassAction::Idle) {
        grower->startAnimation(true);
        return;
    }
    // The flash shows only once the grower has squeezed or swelled.
    Sprite* flash = Sprite::createWithSpriteFrameName("game-wrack-c.png");
    flash->setPosition(at);
    flash->setVisible(false);
    overLayer->addChild(flash);
    if (static_cast<creature::GrassAction>(action) == creature::GrassAction::Grow) {
        // The burst plays on a sprite of its own: played on the grower it would leave the grower
        // showing its last frame.
        Sprite* burst = Sprite::createWithSpriteFrameName("game-wrack-c_1.png");
        burst->setPosition(at);
        burst->setVisible(false);
        overLayer->addChild(burst);
        // The burst is the first entry, so it starts together with the lines when the Spawn
        // begins.
        std::vector<FiniteTimeAction*> lines{TargetedAction::create(
            burst, Sequence::create(Show::create(), wrackAnimation("game-wrack-c", 5, kWrackFrameSeconds), RemoveSelf::create()))};
        for (int cell : cells) {
            GameElement* grass = GameElement::create(SeaGrass, 0);
            grass->pieceId = nextPieceId++;
            grass->setPosition(blocks[cell].position);
            grass->setVisible(false);
            overLayer->addChild(grass);
            // The grass belongs to the cell from now on, though it stays invisible until its line
            // has arrived and finished its frames.
            blocks[cell].subElements.push_back(grass);
            Sprite* line = lineTo();
            line->setPosition(at);
            line->setVisible(false);
            const float travel = kWrackCellSeconds * static_cast<float>(blocks[cell].position.distance(at) / cellSide);
            // For a cell two sides away: 1/12 s of waiting, 0.125 s of travel and 9/48 s of
            // frames, so the grass shows after about 0.4 s. Show needs its own target here because
            // the other actions work on the line.
            lines.push_back(TargetedAction::create(
                line, Sequence::create(DelayTime::create(kStepSeconds), Show::create(), MoveTo::create(travel, blocks[cell].position),
                                       wrackAnimation("game-wrack-line", 3, kWrackLineFrameSeconds),
                                       wrackAnimation("game-wrack-create", 6, kWrackLineFrameSeconds),
                                       TargetedAction::create(grass, Show::create()), RemoveSelf::create())));
        }
        FiniteTimeAction* flashing = TargetedAction::create(
            flash, Sequence::create(Show::create(), Spawn::create(ScaleTo::create(kTradeSeconds, 3), FadeOut::create(kTradeSeconds)),
                                    RemoveSelf::create()));
        // The flash stands in the sequence and not in the Spawn, so the lines wait for squeeze,
        // release and flash: 3/6 = 0.5 s.
        grower->runAction(Sequence::create(ScaleTo::create(kTradeSeconds, 0.75f), ScaleTo::create(kTradeSeconds, 1),
                                           flashing, Spawn::createWithVector(lines)));
        AudioEngine::playEffectOneByOne("seagrasson", 1.0f);
        return;
    }
    // The zero delay keeps the list from being empty when there are no cells to clear.
    std::vector<FiniteTimeAction*> lines{DelayTime::create(0)};
    for (int cell : cells) {
        Block& block = blocks[cell];
        // Takes the grass off the screen in the same pass that drops it from the cell; overlays of
        // other types stay.
        std::erase_if(block.subElements, [](GameElement* overlay) {
            if (overlay->getElementType() != SeaGrass) return false;
            overlay->removeFromParent();
            return true;
        });
        // The grass's picture stays where the grass was while the line pulls back.
        Sprite* trace = Sprite::createWithSpriteFrameName("game-wrack.png");
        trace->setPosition(block.position);
        overLayer->addChild(trace);
        Sprite* line = lineTo();
        line->setPosition(block.position);
        const float travel = kWrackCellSeconds * static_cast<float>(block.position.distance(at) / cellSide);
        FiniteTimeAction* frames = Sequence::create(wrackAnimation("game-wrack-line", 3, kWrackLineFrameSeconds),
                                                    wrackAnimation("game-wrack-create", 6, kWrackLineFrameSeconds));
        // The reverse order of growing: the frames play at the grass's cell, then the line returns
        // to the grower, and the trace goes once it has arrived.
        lines.push_back(TargetedAction::create(
            line, Sequence::create(DelayTime::create(kWithdrawDelaySeconds), frames, MoveTo::create(travel, at),
                                   TargetedAction::create(trace, RemoveSelf::create()), RemoveSelf::create())));
    }
    // The growing flash backwards: it starts large and transparent, then shrinks to normal size
    // while fading in.
    flash->setScale(3);
    flash->setOpacity(0);
    FiniteTimeAction* flashing = TargetedAction::create(
        flash, Sequence::create(Show::create(), Spawn::create(ScaleTo::create(kTradeSeconds, 1), FadeIn::create(kTradeSeconds)),
                                RemoveSelf::create()));
    grower->runAction(Sequence::create(ScaleTo::create(kTradeSeconds, 1.25f), ScaleTo::create(kTradeSeconds, 1), flashing,
                                       Spawn::createWithVector(lines)));
    AudioEngine::playEffectOneByOne("seagrassoff", 1.0f);
}
