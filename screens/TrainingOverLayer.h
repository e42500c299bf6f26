#pragma once
// The end of a training game, over the level scene: its init books the game (the light becomes the
// player's, the result is queued for the server, the beginner task, the daily task and two
// achievements count it) before anything shows; then it shows the light won and offers a share.
// Its close leaves the level for a new map through the loading scene; the training page is not
// shown again.
#include <string>

#include "ui/PopupLayer.h"

class GameScene;

class TrainingOverLayer : public PopupLayer {
public:
    static constexpr float kHeight = 640;

    // Books the game and builds the popup; autoreleased, null when the popup cannot be built (then
    // nothing was booked). The caller adds it to the scene.
    static TrainingOverLayer* create(GameScene* scene);
    using PopupLayer::init;
    bool init() override;

    void shareBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    // Goes to a new map; the popup goes with the scene.
    void closeBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent) override;

    // The share: the app and the light in the order of the device language, then the invite line
    // when there is a player id.
    static std::string shareText(int lights);

    GameScene* gameScene = nullptr;
    // A share may still earn the share bonus.
    bool shareBonusPending = false;

private:
    void book();
    void addContent();
    void addShareButton();
};
