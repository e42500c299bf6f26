#pragma once
// The invitation popup: a field to accept another player's invite code, the player's own code to
// copy or share, and (from 30 passed levels) the count of players who joined with it and a button
// that collects 50 diamonds for each newly joined one, for at most ten in all. On opening it asks
// the server how many joined and whether the player accepted a code himself ("loadInvitee").
#include "engine/ui/EditBox.h"
#include "ui/PopupLayer.h"

namespace engine {
class ControlButton;
class Label;
}

class InviteLayer : public PopupLayer, public engine::EditBoxDelegate {
public:
    static constexpr float kHeightWithRewards = 811;
    static constexpr float kHeight = 551;
    // Passed levels from which the rewards section shows.
    static constexpr int kRewardsFromPassed = 30;

    bool init() override;

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    void inputConfirmBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void inviteCodeCopyBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void inviteConfirmBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void getBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);

private:
    void buildAcceptSection();
    engine::Node* buildOwnCodeSection(bool withRewards);
    void buildRewardsSection(engine::Node* ownCodeBar);
    void loadInvitees();
    void invitesLoaded(const std::string& reply);
    void acceptanceAnswered(const std::string& sentId, bool accepted, const std::string& reply);
    void rewardsAnswered(const std::string& sentId, bool accepted, const std::string& reply);
    void moveContent(float heightShare);

    engine::EditBox* codeEditBox = nullptr;
    engine::Label* placeholderLabel = nullptr;
    engine::ControlButton* acceptButton = nullptr;
    engine::Label* rewardsLabel = nullptr;          // null without the rewards section
    engine::ControlButton* collectButton = nullptr;  // null without the rewards section
};
