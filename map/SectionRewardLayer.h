#pragma once
// The star chest of a map section: the stars collected in the section and its three grades, each
// with the stars it needs, its reward and its state (taken, not yet earned, or a button that
// collects it). Collecting pays the grade, marks it taken and shows the reward rising from the
// button; every "StarRewardedChange" (a collect, a reload from the server) replaces the popup by
// a fresh one, so it is never updated in place.
#include "model/StarSectionGrade.h"
#include "ui/PopupLayer.h"

class SectionRewardLayer : public PopupLayer {
public:
    static constexpr float kHeight = 913;
    static constexpr const char* kRefreshKey = "StarRewardedAutoRefresh";

    // The chest of the section that ends at that level index (14, 29, ..., 779, 789, 799),
    // autoreleased; null when it cannot be built.
    static SectionRewardLayer* create(int sectionLastLevel);
    using PopupLayer::init;
    bool init() override;

    // Pays grade `grade` when it is earned and not yet taken; `from` is where its pops start.
    void collect(StarSectionGrade grade, const engine::Vec2& from);

    int sectionLastLevel = 0;

private:
    void addHeader(engine::Node* header, unsigned stars);
    void addGradeBar(engine::Node* body, StarSectionGrade grade, unsigned stars, bool taken);
    void rebuild();
};
