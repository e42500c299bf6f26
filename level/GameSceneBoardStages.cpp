// The after-fall stages of the board's own mechanisms: snails crawling over lit tiles, black pearls
// leaving at the bottom, conveyors carrying their pieces and eels discharging after a move; and the
// butterfly failure that ends the level once the move is over.
#include <algorithm>

#include "common/AudioEngine.h"
#include "engine/actions/Actions.h"
#include "level/ConveyorRules.h"
#include "level/EelArrivalRules.h"
#include "level/GameElement.h"
#include "level/GameScene.h"
#include "level/PearlRules.h"
#include "level/SnailRules.h"
#include "level/PieceKinds.h"

using namespace engine;

namespace {

// Time for one cell, shared by the snail's crawl and the conveyor's slide: a snail crossing three
// cells takes 3/12 = 0.25 s.
constexpr float kStepSeconds = 1.0f / 12;
constexpr int kSnailCollectScore = 15;
constexpr int kSnailEndScore = 20;
constexpr float kBiteApproachSeconds = 1.0f / 12;
// Shorter than the 1/6 s bite it runs beside, so the butterfly has finished shrinking before the
// piranha closes on it.
constexpr float kBiteShrinkSeconds = 0.125f;
constexpr float kBiteSeconds = 1.0f / 6;
constexpr int kBiteDepth = 100;

}  // namespace

// --- snails ---

bool GameScene::snailsAdvance() {
    const BoardState board = boardState();
    const bool anySnail = std::any_of(board.cells.begin(), board.cells.end(), [](const BoardCell& cell) {
        return cell.mainPiece && cell.mainPiece->kind == Snail;
    });
    if (!anySnail) return false;
    // Cleared first because each crawl sets it again: with a snail on the board, the flag ends up
    // true only if at least one plan moved.
    snailWayResetPending = false;
    // All plans come from the one snapshot taken above, before any snail has left its cell.
    const std::vector<SnailPlan> plans = SnailRules::plan(board, snailWays);
    for (const SnailPlan& plan : plans) moveSnail(plan);
    return !plans.empty();
}

// The snail's cell is emptied at once, but the cells it crosses change one by one as the crawl
// reaches them. The real piece stays hidden while an animated node crawls in its place, and
// callbacks in the sequence update the board. `plan.cells` must not be empty, since its last cell
// is read.
void GameScene::moveSnail(const SnailPlan& plan) {
    snailWayResetPending = true;
    Block& start = blocks[plan.snail];
    RefPtr<GameElement> snail(start.mainElement);
    start.mainElement = nullptr;
    snail->setVisible(false);
    const std::string file = plan.fast ? "fish-conch-cloth2.csb" : "fish-conch-cloth1.csb";
    TimelineNode* cloth = CSLoader::createNode(file);
    ActionTimeline* loop = CSLoader::createTimeline(file);
    cloth->setPosition(start.position);
    overLayer->addChild(cloth);
    cloth->runAction(loop);
    loop->gotoFrameAndPlay(0, true);

    std::vector<FiniteTimeAction*> steps;
    // Each move is followed by its callback, so a cell is cleared when the snail arrives there and
    // not before. For cells 4, 5, 6 the callbacks come at 1/12, 2/12 and 3/12 s, and the closing
    // step follows the last one.
    for (int cell : plan.cells) {
        steps.push_back(MoveTo::create(kStepSeconds, blocks[cell].position));
        steps.push_back(CallFunc::create([this, cell] { snailPassesCell(cell); }));
    }
    // Copied because the callback runs after this method has returned, when the plan may be gone.
    // For the same reason the lambda captures `end` by value instead of reading `plan`.
    const std::vector<int> way = snailWays[plan.way];
    const int last = plan.cells.back();
    steps.push_back(CallFunc::create([this, snail, way, last, end = plan.reachesEnd] {
        if (end) snailReachesEnd(snail, way);
        else snailStops(snail, last);
    }));
    steps.push_back(RemoveSelf::create());
    // Run from the piece layer so that the fall waits for the whole crawl.
    pieceLayer->runAction(TargetedAction::create(cloth, Sequence::createWithVector(steps)));
}

// Also runs for the last cell, before the snail is set down there. The eel house is spared
// (`false`), and another snail standing in the cell is left alone.
void GameScene::snailPassesCell(int cell) {
    Block& block = blocks[cell];
    subElementsClearAll(block, false);
    if (block.mainElement && block.mainElement->getElementType() != Snail) snailTakes(block, true);
}

// The old snail is booked at the end of the way and a new one starts at its beginning: on a way 3,
// 4, 5 the score is given at 5 and the new snail stands on 3. Whatever occupied the first cell is
// replaced without a score.
void GameScene::snailReachesEnd(RefPtr<GameElement> snail, const std::vector<int>& way) {
    Block& end = blocks[way.back()];
    snail->setPosition(end.position);
    snail->setVisible(true);
    realizeTarget(snail.get(), kSnailEndScore, false);
    Block& begin = blocks[way.front()];
    snailTakes(begin, false);
    GameElement* reborn = GameElement::create(Snail, 0);
    reborn->pieceId = nextPieceId++;
    reborn->setPosition(begin.position);
    pieceLayer->addChild(reborn);
    begin.mainElement = reborn;
}

void GameScene::snailStops(RefPtr<GameElement> snail, int cell) {
    Block& block = blocks[cell];
    // Must come before the snail is stored in the cell, or it would remove the snail itself.
    snailTakes(block, false);
    block.mainElement = snail.get();
    snail->setPosition(block.position);
    snail->setVisible(true);
}

void GameScene::snailTakes(Block& block, bool collected) {
    GameElement* piece = block.mainElement;
    if (!piece) return;
    const ElementType kind = piece->getElementType();
    // A 2 × 2 piece spans several cells, so it can't simply be taken out of this one. Its quarter
    // is handled here and the check then decides whether the whole piece breaks; `collected` plays
    // no part.
    if (PieceKinds::isBigPiece(kind)) {
        destroyInHouse(block);
        bigPieceCheck();
        return;
    }
    block.mainElement = nullptr;
    // Pearls are counted down whether they are collected or merely replaced, so the count follows
    // what is on the board.
    if (kind == BlackPearl) blackPearlsOnBoard = PearlRules::afterLeaving(blackPearlsOnBoard);
    if (collected) realizeTarget(piece, kSnailCollectScore, false);
    else piece->removeFromParent();
}

// --- black pearls ---

bool GameScene::pearlsLeave() {
    // Every listed pearl leaves its cell and lowers the count, but only a collected one gives
    // sound and score. The answer is true even if none was collected, because the board has
    // changed.
    const std::vector<PearlLeaving> leaving = PearlRules::leaving(boardState(), pearlCollectorColumns);
    for (const PearlLeaving& pearl : leaving) {
        Block& block = blocks[pearl.cell];
        GameElement* piece = block.mainElement;
        block.mainElement = nullptr;
        blackPearlsOnBoard = PearlRules::afterLeaving(blackPearlsOnBoard);
        if (!pearl.collected) {
            piece->removeFromParent();
            continue;
        }
        AudioEngine::playEffectOneByOne("blackpearl", 1.0f);
        realizeTarget(piece, PearlRules::kCollectScore, false);
    }
    return !leaving.empty();
}

// --- conveyors ---

// The board takes its new state as the moves are collected; the tick only plays them.
bool GameScene::conveyorsMove() {
    const std::vector<ConveyorMove> moves = ConveyorRules::moves(boardState(), conveyorLines);
    if (moves.empty()) return false;
    struct Carried {
        GameElement* piece = nullptr;
        std::vector<GameElement*> overlays;
    };
    // Everything is picked up before anything is put down. With moves 0 → 1 and 1 → 2, writing the
    // first directly would overwrite the piece still waiting to go to 2. The overlay numbers are
    // positions in the untouched lists, so they must also be read before any erasing.
    std::vector<Carried> carried;
    for (const ConveyorMove& move : moves) {
        Block& from = blocks[move.from];
        Carried load;
        if (move.piece) load.piece = from.mainElement;
        for (int overlay : move.overlays) load.overlays.push_back(from.subElements[overlay]);
        carried.push_back(std::move(load));
    }
    for (size_t i = 0; i < moves.size(); ++i) {
        Block& from = blocks[moves[i].from];
        if (moves[i].piece) from.mainElement = nullptr;
        // Matched by pointer, since positions shift as soon as one overlay is erased.
        std::erase_if(from.subElements, [&](GameElement* overlay) {
            return std::find(carried[i].overlays.begin(), carried[i].overlays.end(), overlay) != carried[i].overlays.end();
        });
    }
    conveyorActions.clear();
    for (size_t i = 0; i < moves.size(); ++i) {
        Block& to = blocks[moves[i].to];
        std::vector<GameElement*> nodes = carried[i].overlays;
        if (carried[i].piece) {
            to.mainElement = carried[i].piece;
            nodes.insert(nodes.begin(), carried[i].piece);
        }
        to.subElements.insert(to.subElements.end(), carried[i].overlays.begin(), carried[i].overlays.end());
        for (GameElement* node : nodes) {
            FiniteTimeAction* slide = MoveTo::create(kStepSeconds, to.position);
            // A piece that wraps from one end of the line to the other is hidden during its slide,
            // so it isn't seen crossing the board.
            if (moves[i].wraps) slide = Sequence::create(Hide::create(), slide, Show::create());
            conveyorActions.emplace_back(TargetedAction::create(node, slide));
        }
    }
    // The belts advance one frame as their pieces start to move.
    for (const std::vector<int>& line : conveyorLines) {
        for (int cell : line) {
            const auto belt = std::find_if(blocks[cell].subElements.begin(), blocks[cell].subElements.end(),
                                           [](GameElement* overlay) { return overlay->getElementType() == Conveyor; });
            if (belt == blocks[cell].subElements.end()) continue;
            RefPtr<GameElement> tile(*belt);
            conveyorActions.emplace_back(CallFunc::create([tile] { tile->startAnimation(true); }));
        }
    }
    // Replaces a wait still pending under this key, so the moves are played by one tick only.
    unschedule(kWaitElementsAction);
    schedule([this](float) { conveyorWaitTick(); }, kWaitElementsAction);
    return true;
}

// Holds back until no piece or overlay in any cell runs an action, so the slides don't compete
// with a movement still under way. All slides and belt frames then start together on the piece
// layer, and the pass is closed as a chain, which arms no creature turn.
void GameScene::conveyorWaitTick() {
    for (const Block& block : blocks) {
        if (block.mainElement && block.mainElement->getNumberOfRunningActions() > 0) return;
        for (const GameElement* overlay : block.subElements)
            if (overlay->getNumberOfRunningActions() > 0) return;
    }
    unschedule(kWaitElementsAction);
    std::vector<FiniteTimeAction*> all;
    for (const RefPtr<FiniteTimeAction>& action : conveyorActions) all.push_back(action.get());
    pieceLayer->runAction(Spawn::createWithVector(all));
    conveyorActions.clear();
    clearOver(true);
}

// --- eel arrivals ---

void GameScene::eelArrivalsDischarge() {
    // The rules pick the eels that lose their charge and the fish they paralyse. The list is
    // emptied afterwards, so a charge recorded during one move can't act again in a later one.
    if (chargedEelCells.empty()) return;
    const EelDischarge discharge = EelArrivalRules::discharge(boardState(), chargedEelCells);
    for (int cell : discharge.eels) {
        GameElement* eel = blocks[cell].mainElement;
        eel->removeChildByName(kEelLight);
        eel->setElementStatus(0, false);
    }
    for (int cell : discharge.fish) blocks[cell].mainElement->setElementStatus(Paralysis, false);
    chargedEelCells.clear();
}

// --- the butterfly failure ---

void GameScene::butterflyFailTick() {
    // Retries on each tick while the board is busy, then takes `busy` itself so that no move can
    // start during the bite. Once unscheduled, `butterflyFailureDue()` answers false.
    if (busy) return;
    busy = true;
    unschedule(kProtectButterflyFailed);
    RefPtr<GameElement> butterfly = std::move(failingButterfly);
    // It may have fallen or moved since the turn; gone from the board, there is nothing to bite.
    const bool onBoard = butterfly && std::any_of(blocks.begin(), blocks.end(), [&](const Block& block) {
                             return block.mainElement == butterfly.get();
                         });
    // The bite needs both animals; without either one the level still ends, directly with the
    // popup.
    if (!onBoard || !piranha || !piranha->getParent()) {
        showLosePopup(PlayEnd::Butterfly);
        return;
    }
    playButterflyBite(butterfly.get());
}

void GameScene::playButterflyBite(GameElement* butterfly) {
    Node* water = piranha->getParent();
    piranha->stopAllActions();
    // The piranha swims in its own parent's points; the butterfly lives on the piece layer.
    const Vec2 prey = water->convertToNodeSpace(pieceLayer->convertToWorldSpace(butterfly->getPosition()));
    const Vec2 hunter = piranha->getPosition();
    const bool fromLeft = hunter.x < prey.x;
    const float side = fromLeft ? -1.0f : 1.0f;
    piranha->setScaleX(side);
    // Distance between the centres at which the two pictures touch. With widths 80 and 120 it is
    // 100, so a piranha coming from the left towards prey at x = 400 first stops at 300.
    const float reach = (butterfly->getContentSize().width + piranha->getContentSize().width) / 2;
    const Vec2 goal(prey.x + (fromLeft ? -reach : reach), hunter.y);
    // The bite is drawn over the whole scene, so above the pieces, in the scene's own points.
    const auto inScene = [this, water](const Vec2& point) { return convertToNodeSpace(water->convertToWorldSpace(point)); };
    Sprite* bite = Sprite::createWithSpriteFrameName("game-fish-piranha7.png");
    bite->setScaleX(side);
    bite->setPosition(inScene(goal));
    bite->setVisible(false);
    addChild(bite, kBiteDepth);
    // The piranha keeps its height and the butterfly is drawn to it, so they meet at the prey's x
    // and the hunter's y.
    const Vec2 caught(prey.x, hunter.y);
    const Vec2 caughtOnPieces = pieceLayer->convertToNodeSpace(water->convertToWorldSpace(caught));
    // The butterfly runs the whole sequence, with the other two nodes driven as targets, which
    // keeps all three in step. The approach takes 1/12 s and the bite 1/6 s, so the popup opens
    // after 0.25 s.
    butterfly->runAction(Sequence::create(
        Spawn::create(MoveTo::create(kBiteApproachSeconds, caughtOnPieces),
                      TargetedAction::create(piranha, MoveTo::create(kBiteApproachSeconds, goal))),
        TargetedAction::create(bite, Show::create()), TargetedAction::create(piranha, Hide::create()),
        Spawn::create(ScaleTo::create(kBiteShrinkSeconds, 0.2f),
                      TargetedAction::create(piranha, MoveTo::create(kBiteSeconds, caught)),
                      TargetedAction::create(bite, MoveTo::create(kBiteSeconds, inScene(caught)))),
        TargetedAction::create(bite, Hide::create()), TargetedAction::create(piranha, Show::create()),
        CallFunc::create([this] { showLosePopup(PlayEnd::Butterfly); })));
}

