/*
 * Books the result of a training game once and then shows it. create stores the scene before init
 * runs, because init books from the scene's light, score and limit type; only then is the content
 * built. The scene stays the source of the light count, read again for the digits and for the
 * share text. A flag fixed just before the share button is built picks the button's look and goes
 * along to the share's return handling. Closing opens the loading scene and books nothing more.
 */
#include "screens/TrainingOverLayer.h"

#include "app/MapLoading.h"
#include "common/AdUtils.h"
#include "common/AudioEngine.h"
#include "common/CommonUtils.h"
#include "common/DeviceClock.h"
#include "common/LocalLanguage.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "level/popups/LoopingTimeline.h"
#include "level/scene/GameScene.h"
#include "level/scene/HudLabels.h"
#include "model/Achievement.h"
#include "model/NewbieTask.h"
#include "model/Props.h"
#include "model/Task.h"
#include "model/Training.h"
#include "server/Server.h"
#include "ui/ShareReturn.h"

using namespace engine;

namespace {

// Height of the role picture's lower edge above the content's bottom; the box hangs from this
// edge.
constexpr float kRoleRise = 380;
const Size kBoxSize(686, 160);
const Rect kBoxInsets(19, 19, 2, 2);
// Half the height in kBoxSize (160 / 2), used both to place the box and to centre its row, so the
// two must change together.
constexpr float kBoxMiddle = 80;
// Half of kDigitsGap, which keeps the light icon and its digits centred in the box as a pair;
// changing one alone shifts the row sideways.
constexpr float kIconGap = 3;
constexpr float kDigitsGap = 6;
constexpr int kDigitWidth = 33, kDigitHeight = 44;
constexpr float kNoteSize = 24;
constexpr float kNoteGap = 30;
const Color4B kNoteColour(51, 51, 51, 255);
const Size kShareSize(440, 80);
const Rect kShareInsets(14, 39, 2, 2);
constexpr float kShareY = 77;
constexpr float kCaptionSize = 36;
constexpr float kCaptionRaise = 2;
constexpr float kWinGain = 0.6f;
constexpr float kInterstitialDelay = 1.0f;

// The height of a picture as drawn before trimming; 0 when there is no such frame.
float untrimmedHeight(const std::string& frame) {
    // The original size ignores trimming, so repacking the picture with other transparent borders
    // does not move the layout built on it.
    const SpriteFrame* found = SpriteFrameCache::getInstance()->getSpriteFrameOrPlaceholder(frame);
    return found ? found->getOriginalSize().height : 0;
}

}  // namespace

TrainingOverLayer* TrainingOverLayer::create(GameScene* scene) {
    if (!scene) return nullptr;
    auto* layer = new TrainingOverLayer();
    layer->gameScene = scene;
    // A layer whose init failed was not yet handed to the autorelease pool, so it is deleted
    // directly here.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TrainingOverLayer::init() {
    // The base popup must be built before book runs: a failure returns here, while nothing has
    // been given to the player yet.
    if (!PopupLayer::init(LocalLanguage::getInstance()->localizedString("Training"), kHeight, true)) return false;
    book();
    addContent();
    AudioEngine::playEffect("highscore", 1.0f, false);
    AudioEngine::playEffect("win", kWinGain, false);
    // The callback captures nothing, so it does not depend on the popup's state a second later.
    scheduleOnce([](float) { AdUtils::interstitialShow(); }, kInterstitialDelay, GameScene::kInterstitialAdShow);
    return true;
}

// The results are not checked: a refused change leaves the popup as it is.
void TrainingOverLayer::book() {
    // One reading feeds the player's light, the training result and the light achievement, so the
    // three agree.
    const int lights = gameScene->trainingLights;
    Props::changeNumOfProps(Light, lights, false);
    // Any limit other than LimitTime is booked as a move game.
    Training::pass(gameScene->limitType == LimitTime ? TimeMode : MoveMode, lights, gameScene->currentScore);
    if (!NewbieTask::allFinished()) NewbieTask::getInstance()->realized(PlayTraining);
    Task::getInstance()->realizeTask(TrainingTask, 1);
    Achievement::getInstance()->realizeAchievement(TrainingAchievement, 1);
    // This achievement grows by the light won, the one before it by one per game: a game with 12
    // lights adds 12 here and 1 there.
    Achievement::getInstance()->realizeAchievement(LightAchievement, lights);
}

void TrainingOverLayer::addContent() {
    const float roleHeight = untrimmedHeight("window-training-role.png");
    TimelineNode* role = LoopingTimeline::create("training-role.csb");
    // The column is laid out downwards from the role. With a picture 200 high its centre is at 100
    // + 380 = 480 and the box centre at 480 - (100 + 80) = 300. The picture's height cancels out,
    // so the box stays at 300 for any height, even 0.
    role->setPosition(kContentWidth / 2, roleHeight / 2 + kRoleRise);
    role->setName("Role");
    contentNode->addChild(role);

    Scale9Sprite* box = Scale9Sprite::createWithSpriteFrameName("window-box-bg.png", kBoxInsets);
    box->setPreferredSize(kBoxSize);
    box->setPosition(kContentWidth / 2, role->getPositionY() - (roleHeight / 2 + kBoxMiddle));
    box->setName("Box");
    contentNode->addChild(box);
    Label* digits = hud_labels::digits(std::to_string(gameScene->trainingLights), "window-dmd-digit.png", kDigitWidth,
                                       kDigitHeight);
    digits->setName("Lights");
    Sprite* icon = Sprite::createWithSpriteFrameName("game-top-light.png");
    const float digitsWidth = digits->getContentSize().width;
    // With digits 66 wide and an icon 50 wide, the icon's centre is at 343 - 33 - 3 = 307 and the
    // digits' at 307 + 25 + 33 + 6 = 371. The pair then spans 282 to 404, whose middle is 343, the
    // middle of the box.
    icon->setPosition(kBoxSize.width / 2 - digitsWidth / 2 - kIconGap, kBoxMiddle);
    digits->setPosition(icon->getPositionX() + icon->getContentSize().width / 2 + digitsWidth / 2 + kDigitsGap,
                        kBoxMiddle);
    ParticleSystem* sparkle = ParticleSystem::create("training-particle-quit.plist");
    sparkle->setPosition(icon->getPosition());
    box->addChild(icon);
    box->addChild(digits);
    box->addChild(sparkle);

    Label* note = hud_labels::text(LocalLanguage::getInstance()->localizedString("TrainingLight"), FontRegular, kNoteSize,
                                   kNoteColour);
    // The note's upper edge stays 30 below the box, at 190, however tall the text is; a taller
    // text grows down towards the share button, whose upper edge is at 77 + 40 = 117.
    note->setPosition(kContentWidth / 2, box->getPositionY() - (kBoxMiddle + note->getContentSize().height / 2 + kNoteGap));
    note->setName("Note");
    contentNode->addChild(note);

    // Must be set before addShareButton, which chooses the caption and the diamond by it.
    shareBonusPending = CommonUtils::rewardNeedShare();
    addShareButton();
}

void TrainingOverLayer::addShareButton() {
    Scale9Sprite* background = Scale9Sprite::createWithSpriteFrameName("btn-b-l.png", kShareInsets);
    background->setPreferredSize(kShareSize);
    ControlButton* share = ControlButton::create(background);
    share->setPreferredSize(kShareSize);
    share->setPosition(kContentWidth / 2, kShareY);
    share->setName("Share");
    share->addTargetWithActionForControlEvents(this, &TrainingOverLayer::shareBtnTouchUpInside,
                                               Control::EventType::TOUCH_UP_INSIDE);
    contentNode->addChild(share);
    const LocalLanguage* language = LocalLanguage::getInstance();
    const float y = kShareSize.height / 2 + kCaptionRaise;
    Label* title = hud_labels::text(language->localizedString(shareBonusPending ? "FlauntGift" : "Flaunt"),
                                    FontRegular, kCaptionSize);
    title->setName("Title");
    share->addChild(title);
    if (!shareBonusPending) {
        title->setPosition(kShareSize.width / 2, y);
        return;
    }
    // The bonus look stays after the bonus is paid.
    Sprite* diamond = Sprite::createWithSpriteFrameName("btn-dmd.png");
    const float iconWidth = diamond->getContentSize().width;
    // Title and diamond are centred as one: a title 100 wide and an icon 40 wide sit at 200 and
    // 270, spanning 150 to 290 around the button's middle, 220.
    title->setPosition(kShareSize.width / 2 - iconWidth / 2, y);
    diamond->setPosition(title->getPositionX() + title->getContentSize().width / 2 + iconWidth / 2, y);
    share->addChild(diamond);
}

std::string TrainingOverLayer::shareText(int lights) {
    const LocalLanguage* language = LocalLanguage::getInstance();
    const std::string app = language->localizedString("AppName");
    // The values are passed by position, so the Chinese text must take the app name first and the
    // others the number first; a translation with the other order would get them swapped.
    std::string text = language->isChinese() ? language->localizedFormat("TrainingShareWord", {app, int64_t{lights}})
                                             : language->localizedFormat("TrainingShareWord", {int64_t{lights}, app});
    const std::string id = Server::getIDCode();
    if (!id.empty()) text += language->localizedFormat("UseMyInviteCode", {id});
    return text;
}

void TrainingOverLayer::shareBtnTouchUpInside(Ref* sender, Control::EventType) {
    CommonUtils::playClickSound();
    const std::string text = shareText(gameScene->trainingLights);
    // Taken before the share opens, so that shareReturned gets the moment of the tap and not that
    // of the return.
    const int64_t start = DeviceClock::now();
    Vec2 where;
    // A button's position is in its parent's coordinates, hence the conversion through the parent.
    // A sender that is no node, or has no parent, leaves the default point.
    if (auto* button = dynamic_cast<Node*>(sender); button && button->getParent())
        where = button->getParent()->convertToWorldSpace(button->getPosition());
    // The platform calls back on the scene later; the close may have taken the popup away by then.
    const AliveToken alive = aliveToken();
    // The callback holds a plain pointer to the popup, so the token must be asked before any
    // member is touched. The bonus flag is read on return, not at the tap: after two shares, the
    // second return sees what the flag holds by then.
    CommonUtils::share(where, text, "", [this, alive, start] {
        if (alive.alive()) shareReturned(start, shareBonusPending);
    }, false, false);
}

// No booking is needed here, since init did it; a player who leaves in another way loses nothing
// by skipping this button.
void TrainingOverLayer::closeBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    MapLoading::open();
}
