// Bonus time, between a won level and the win popup: the specials left on the board fire, every
// move (or two seconds) not needed flies from the limit label and turns a fish into a special,
// moves beyond the fish left are paid straight into the score, and then the win popup opens. The
// end check calls one step after every settle; each step waits for the ends of its animations.
#include "common/AudioEngine.h"
#include "common/LocalLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "level/popups/SuccessfulLayer.h"
#include "level/rules/BonusTimeRules.h"
#include "level/scene/BossProjectile.h"
#include "level/scene/GameScene.h"
#include "level/scene/OneShotEffect.h"

using namespace engine;

namespace {

constexpr float kExcessRaise = 1.0f / 6;
constexpr float kFlightRaise = 0.25f;
constexpr float kRaisedScale = 1.5f;
constexpr uint8_t kRaisedOpacity = 51;
constexpr float kSettleWait = 1.0f;
constexpr float kChangeWait = 7.0f / 24;

Vec2 worldOf(const Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

void GameScene::bonusStep() {
    // No input during bonus time: the board stays the scene's until the win popup.
    busy = true;
    if (endOfLevelCourse()) return;
    const LimitState limit{limitType, limitValue, movesUsed, elapsedTime, endState};
    if (endState == 2) {
        endState = 3;
        if (BonusTimeRules::bannerPlays(limit, boardState())) {
            playBonusBanner();
            return;
        }
    }
    resetForClear(true);
    for (int cell : BonusTimeRules::specialCells(boardState())) checkWillClear(cell);
    if (!willClearCells.empty()) {
        doClear(true);
        return;
    }
    const int flights = BonusTimeRules::flightsLeft(limit);
    if (flights < 1) {
        openSuccessfulLayer();
        return;
    }
    std::vector<int> candidates;
    for (const Block& block : blocks)
        if (BonusTimeRules::isCandidate(cellState(block)) && isBlockIndexEnable(block.index))
            candidates.push_back(block.index);
    const BonusConversion conversion = BonusTimeRules::convert(flights, std::move(candidates), randomEngine);

    std::vector<FiniteTimeAction*> steps;
    if (conversion.surplus > 0) {
        AudioEngine::playEffect("bonus_score", 1.0f, false);
        steps.push_back(raiseLimitLabel(kExcessRaise));
        steps.push_back(CallFunc::create([this, surplus = conversion.surplus] { bonusExcessFlight(surplus); }));
    }
    for (int cell : conversion.cells) {
        steps.push_back(raiseLimitLabel(kFlightRaise));
        steps.push_back(CallFunc::create([this, cell] { bonusFlight(cell); }));
    }
    steps.push_back(DelayTime::create(kSettleWait));
    steps.push_back(CallFunc::create([this] { clearOver(true); }));
    pieceLayer->runAction(Sequence::createWithVector(steps));
}

void GameScene::playBonusBanner() {
    const char* file = LocalLanguage::getInstance()->isChinese() ? "word-bonus-cn.csb" : "word-bonus.csb";
    // A banner whose art is missing still ends on the next frame, so bonus time goes on.
    TimelineNode* banner = OneShotEffect::play(this, file, [this] { doClear(true); });
    banner->setPosition(pieceLayer->convertToWorldSpace(boardCentre));
    AudioEngine::playEffect("v_bonustime", 1.0f, false);
}

FiniteTimeAction* GameScene::raiseLimitLabel(float seconds) {
    if (!limitLabel) return DelayTime::create(seconds);
    return TargetedAction::create(limitLabel, Spawn::create(ScaleTo::create(seconds, kRaisedScale),
                                                            FadeTo::create(seconds, kRaisedOpacity)));
}

void GameScene::spendBonusLimit(int flights) {
    countLimit(BonusTimeRules::limitSpent(limitType, flights));
    if (!limitLabel) return;
    limitLabel->setOpacity(255);
    limitLabel->setScale(1.0f);
}

void GameScene::bonusFlight(int cell) {
    const Vec2 from = limitLabel ? worldOf(limitLabel) : Vec2::ZERO;
    const Vec2 to = pieceLayer->convertToWorldSpace(blocks[cell].position);
    const BossProjectile::Flight flight = BossProjectile::launch(this, from, to, cellSide);
    RefPtr<GameElement> piece(blocks[cell].mainElement);
    const Vec2 burstAt = blocks[cell].position;
    pieceLayer->runAction(Sequence::create(
        Spawn::create(BossProjectile::move(flight.trail, to, flight.seconds),
                      BossProjectile::move(flight.point, to, flight.seconds)),
        CallFunc::create([this, burstAt] {
            if (ParticleSystem* burst = ParticleSystem::create("bonus-particle-bomb.plist")) {
                burst->setPosition(burstAt);
                burst->setAutoRemoveOnFinish(true);
                overLayer->addChild(burst);
            }
        }),
        DelayTime::create(kChangeWait), CallFunc::create([this, cell, piece] {
            const int32_t status = BonusTimeRules::flightStatus(randomEngine);
            addScore(BonusTimeRules::kFlightScore * doubleMultiple * scoreMultiple);
            // Nothing moves during a conversion; a piece no longer in its cell is left alone.
            if (!piece || blocks[cell].mainElement != piece.get()) return;
            piece->setElementStatus(status, false);
            piece->setMultiple(0);
        })));
    spendBonusLimit(1);
    AudioEngine::playEffect("bonus_fly", 1.0f, false);
}

void GameScene::bonusExcessFlight(int surplus) {
    const Vec2 from = limitLabel ? worldOf(limitLabel) : Vec2::ZERO;
    const Vec2 to = scoreLabel ? worldOf(scoreLabel) : from;
    const BossProjectile::Flight flight = BossProjectile::launch(this, from, to, cellSide);
    const float points = BonusTimeRules::excessScore(static_cast<int>(boardSize.width),
                                                     static_cast<int>(boardSize.height), surplus, doubleMultiple,
                                                     scoreMultiple);
    pieceLayer->runAction(
        Spawn::create(Sequence::create(BossProjectile::move(flight.trail, to, flight.seconds),
                                       CallFunc::create([this, points] { addScore(points); })),
                      BossProjectile::move(flight.point, to, flight.seconds)));
    spendBonusLimit(surplus);
    AudioEngine::playEffectOneByOne("bonus_fly", 1.0f);
}

// Bonus time is over: the end is recorded and the win popup opens over the locked board.
void GameScene::openSuccessfulLayer() {
    recordPlayEnd(PlayEnd::Won, "won: bonus time is over, the win popup");
    if (SuccessfulLayer* popup = SuccessfulLayer::create(this)) addChild(popup);
}
