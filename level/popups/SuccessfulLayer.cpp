/*
 * Records the result of a won level, then presents it. The record kept in `won` drives everything
 * after it: the panel chooses its pictures and numbers from it, and runReveal turns it into one
 * action sequence on the popup. The panel has to be built before the sequence, which works on its
 * nodes. From there the buttons lead to a share, the next level's popup or the map, where
 * goMenuScene keeps the index in range.
 */
#include "level/popups/SuccessfulLayer.h"

#include "app/MapLoading.h"
#include "common/AdUtils.h"
#include "common/AudioEngine.h"
#include "common/CommonUtils.h"
#include "common/DeviceClock.h"
#include "common/LocalLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/timeline/CSLoader.h"
#include "level/popups/LevelUpLayer.h"
#include "level/scene/GameScene.h"
#include "map/LevelSelectedLayer.h"
#include "model/Passed.h"
#include "ui/InviteCode.h"
#include "ui/ShareReturn.h"

using namespace engine;

namespace {

// Follows each star, so three stars hold back the next step by 3 * 5/12 = 1.25 seconds.
constexpr float kStarInterval = 5.0f / 12;
constexpr float kPulseUp = 1.0f / 6;
constexpr float kPulseDown = 1.0f / 8;
constexpr float kIconPulse = 1.1f;
constexpr float kNumberPulse = 1.2f;
constexpr float kWinGain = 0.6f;
constexpr float kInterstitialDelay = 1.0f;
constexpr int kLevelUpZOrder = 999;

// The node scales up and back: the pulse of a reward as it is counted.
FiniteTimeAction* pulse(Node* node, float scale) {
    // The sequence runs on the popup, so TargetedAction is what makes the scaling act on another
    // node. One pulse lasts 1/6 + 1/8 = 7/24 second.
    return TargetedAction::create(node, Sequence::create(ScaleTo::create(kPulseUp, scale), ScaleTo::create(kPulseDown, 1.0f)));
}

// The earned star's burst, started once from its first frame over the star.
void playStarBurst(Sprite* star) {
    Node* parent = star->getParent();
    if (!parent) return;
    TimelineNode* burst = CSLoader::createNode("success-star.csb");
    ActionTimeline* timeline = CSLoader::createTimeline("success-star.csb");
    // The burst becomes a sibling of the star, so the star's position holds for it without
    // conversion.
    burst->setPosition(star->getPosition());
    parent->addChild(burst);
    burst->runAction(timeline);
    timeline->gotoFrameAndPlay(0, false);
}

}  // namespace

SuccessfulLayer* SuccessfulLayer::create(GameScene* gameScene) {
    // A training game ends in its own result popup and records no level.
    if (!gameScene || gameScene->targetType == TargetTraining) return nullptr;
    auto* layer = new SuccessfulLayer();
    // Set before init, which reads the level and its scores from the scene.
    layer->gameScene = gameScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SuccessfulLayer::init() {
    LocalLanguage* language = LocalLanguage::getInstance();
    if (!PopupLayer::init(language->localizedFormat("Level", {int64_t{gameScene->levelIndex + 1}}), kHeight, true))
        return false;
    // Read before buildPanel, because addButtons picks the share title and the delay of "Next" by
    // this flag.
    shareRewardPending = CommonUtils::rewardNeedShare();

    PlayerWinModels models;
    // The win is recorded before buildPanel and runReveal, which both read `won`.
    won = win_recording::record({gameScene->levelIndex, gameScene->starScores, gameScene->currentScore,
                                 gameScene->targetType, gameScene->limitType},
                                models, gameScene->randomEngine);

    buildPanel();
    runReveal();
    AudioEngine::playEffect("win", kWinGain, false);
    scheduleOnce([](float) { AdUtils::interstitialShow(); }, kInterstitialDelay, GameScene::kInterstitialAdShow);
    buildRankingStrip();
    return true;
}

// Collects the steps that apply and runs them in order. With two stars, experience, no fragments
// and no level-up, the waits take 2 * 5/12 second and the icon and number pulses 2 * 7/24, about
// 1.42 seconds in all.
void SuccessfulLayer::runReveal() {
    std::vector<FiniteTimeAction*> steps;
    for (int i = 0; i < won.stars; ++i) {
        // won.stars has to stay within 0 to 3, the size of panel.stars.
        Sprite* star = panel.stars[static_cast<size_t>(i)];
        // Star and index are captured by value, since the loop is long over when the step runs;
        // the sounds are star_1 to star_3.
        steps.push_back(CallFunc::create([star, i] {
            AudioEngine::playEffect(format("star_%d", i + 1).c_str(), 1.0f, false);
            playStarBurst(star);
        }));
        steps.push_back(DelayTime::create(kStarInterval));
    }
    if (won.newBest) {
        Node* badge = panel.badge;
        steps.push_back(CallFunc::create([badge] {
            AudioEngine::playEffect("highscore", 1.0f, false);
            badge->setVisible(true);
        }));
    }
    // Added whatever the record holds, so the sequence has at least one step even with no stars
    // and no rewards.
    steps.push_back(CallFunc::create([this] {
        AudioEngine::playEffect("cheer", 1.0f, false);
        ParticleSystem* firework = ParticleSystem::create("success-particle-firework.plist");
        firework->setAutoRemoveOnFinish(true);
        firework->setPosition(kContentWidth / 2, kHeight);
        contentNode->addChild(firework);
    }));
    if (won.exp > 0) {
        steps.push_back(pulse(panel.expIcon, kIconPulse));
        steps.push_back(pulse(panel.expNumber, kNumberPulse));
    }
    if (won.fragments > 0) {
        steps.push_back(pulse(panel.fragmentIcon, kIconPulse));
        steps.push_back(pulse(panel.fragmentNumber, kNumberPulse));
    }
    // Comes last, so the panel opens only after the reward pulses are done.
    if (won.levelledUp) steps.push_back(CallFunc::create([this] { openLevelUpPanel(); }));
    runAction(Sequence::createWithVector(steps));
}

void SuccessfulLayer::openLevelUpPanel() {
    Node* scene = getParent();
    if (!scene) return;
    if (LevelUpLayer* levelUp = LevelUpLayer::create(won.playerLevel)) scene->addChild(levelUp, kLevelUpZOrder);
}

std::string SuccessfulLayer::shareText(int levelIndex, int score) {
    LocalLanguage* language = LocalLanguage::getInstance();
    const std::string app = language->localizedString("AppName");
    const int64_t level = levelIndex + 1;
    std::string text = language->isChinese()
                           ? language->localizedFormat("PassedShareWord", {app, level, int64_t{score}})
                           : language->localizedFormat("PassedShareWord", {int64_t{score}, level, app});
    const std::string code = InviteCode::current();
    if (!code.empty()) text += language->localizedFormat("UseMyInviteCode", {code});
    return text;
}

void SuccessfulLayer::shareBtnTouchUpInside(Ref* sender, Control::EventType) {
    CommonUtils::playClickSound();
    // Stays at its default when the sender is no node or has no parent.
    Vec2 where;
    if (auto* button = dynamic_cast<Node*>(sender); button && button->getParent())
        where = button->getParent()->convertToWorldSpace(button->getPosition());
    // The platform calls back on the scene after the tap; "Next" may have removed the popup by then.
    const int64_t tapTime = DeviceClock::now();
    const AliveToken alive = aliveToken();
    CommonUtils::share(where, shareText(gameScene->levelIndex, gameScene->currentScore), "", [this, alive, tapTime] {
        if (alive.alive()) shareReturned(tapTime);
    }, true, false);
}

// The leading :: calls the free function; without it the name would find this one-argument member
// and the call would not compile.
void SuccessfulLayer::shareReturned(int64_t tapTime) { ::shareReturned(tapTime, shareRewardPending); }

void SuccessfulLayer::nextBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    const int levelIndex = gameScene->levelIndex;
    const int passedNum = Passed::getInstance()->getPassedNum();
    Node* scene = getParent();
    // The next level's popup opens only after the newest passed level. With 10 levels passed,
    // index 9 offers index 10, while a replay of index 4 goes back to the map at 4. The last level
    // and a count of exactly three also go to the map.
    if (passedNum == 3 || !scene || levelIndex != passedNum - 1 || levelIndex + 1 >= Passed::getMaxLevel())
        return goMenuScene(levelIndex);
    LevelSelectedLayer* next = LevelSelectedLayer::create(levelIndex + 1);
    if (!next) return goMenuScene(levelIndex);
    // Captures the index alone, because this popup is removed before the callback can run.
    next->closeCallback = [levelIndex] { MapLoading::open(levelIndex + 1); };
    scene->addChild(next);
    removeFromParent();
}

void SuccessfulLayer::closeBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    // Centres the map on the level after the won one; goMenuScene handles the index past the end.
    goMenuScene(gameScene->levelIndex + 1);
}

void SuccessfulLayer::goMenuScene(int levelIndex) {
    const int last = Passed::getMaxLevel() - 1;
    // The unsigned comparison catches both ends at once: -1 turns into a huge number and so also
    // becomes the last level.
    MapLoading::open(static_cast<unsigned>(levelIndex) >= static_cast<unsigned>(Passed::getMaxLevel()) ? last : levelIndex);
}

void SuccessfulLayer::moreBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    showRankList();
}
