#pragma once
// The events page: one tab per open event present, a guide picture with a speech bubble and the
// selected present's title and intro, and a panel with its page: a list of steps with a claim
// button each (sign-in days, diamonds spent) or one set of rewards with a claim button, or until
// then a button to the screen where the present is earned. "PresentChange" draws the selected
// page again in place, keeping the list's scroll position; the tabs stay until the page reopens.
#include <vector>

#include "engine/ui/Control.h"
#include "ui/FullScreenLayer.h"

namespace engine {
class Label;
class Scale9Sprite;
class ScrollView;
class Sprite;
}

class EventLayer : public FullScreenLayer {
public:
    // The step list's offset meaning "the default position".
    static constexpr float kNoOffset = 9999;

    bool init() override;

    // Shows the page of the present at `index` (its type − 1); `offset` is the step list's vertical
    // content offset to restore, or kNoOffset.
    void itemSelected(int index, float offset);
    // The claim and go-to buttons of a single page; the sender's tag is the tab index.
    void getRewardBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void gotoBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);

    engine::ScrollView* tabScrollView = nullptr;
    std::vector<engine::Sprite*> tabs;
    engine::Label* dialogLabel = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Label* introLabel = nullptr;
    engine::Scale9Sprite* contentPanel = nullptr;
    float dialogTextWidth = 0;
    float introTextWidth = 0;
    float titleTextWidth = 0;
    int selectedIndex = 0;
    float stepListOffset = kNoOffset;

private:
    float buildTabs(float stripY);
    void listenAsTab(engine::Sprite* tab);
    void buildGuide(float stripBottom, float gap);
    float buildSinglePage(int index);
    float buildStepList(int index, float offset);
    void claimStep(int index, int step, engine::Node* button, engine::ScrollView* list);
};
