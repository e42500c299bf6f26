#pragma once
// The continue offer of a spent limit: a few more moves or seconds for a rewarded video (or a
// share where the platform asks for one) during the first three continues of a play, else for
// diamonds; closing it gives the level up and opens the lose popup. The level scene adds it to
// itself with play stopped.
#include "common/VideoAdsDelegate.h"
#include "level/rules/ContinueOfferRules.h"
#include "ui/PopupLayer.h"

class GameScene;

class LimitedLayer : public PopupLayer, public VideoAdsDelegate {
public:
    static constexpr float kHeight = 551;

    // Autoreleased; null when it cannot be built.
    static LimitedLayer* create(bool isTimeLimit);
    using PopupLayer::init;
    bool init() override;
    // Chooses the offer (once) and builds the content.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    // From the button (a sender) or, silently, from the diamond popup's close (no sender).
    void continueBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void onCompleted(int result, int reason) override;
    // Gives the play back its moves or seconds and removes the offer.
    void revive(bool free);
    void closeBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent) override;

    bool isTimeLimit = false;
    bool byShare = false;
    bool byVideo = false;

private:
    GameScene* gameScene() const;
    continue_offer::Offer offer() const { return {byShare, byVideo}; }
    void buildContent();
    void addButtonContent(engine::Node* button) const;
    void shareToContinue(engine::Ref* sender);
    void payToContinue();
    bool offerChosen = false;
};
