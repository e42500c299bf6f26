/*
 * Asks for confirmation of an early harvest and passes the answer to the pond page it is a child
 * of.
 */
#include "screens/FishingHarvestWarningLayer.h"

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "screens/FishingLayer.h"

bool FishingHarvestWarningLayer::init() {
    const LocalLanguage* texts = LocalLanguage::getInstance();
    return initWithTexts(texts->localizedString("FishHarvestConfirm"), texts->localizedString("FishingHarvestWarning"),
                         texts->localizedString("FishHarvestConfirm"), texts->localizedString("FishHarvestCancel"));
}

void FishingHarvestWarningLayer::confirmBtnTouchUpInside(engine::Ref*, engine::Control::EventType) {
    CommonUtils::playClickSound();
    // The page reads a null sender as the harvest button and any event but TOUCH_UP_INSIDE as
    // confirmed.
    if (auto* pond = dynamic_cast<FishingLayer*>(getParent()))
        pond->funcBtnTouchUpInside(nullptr, engine::Control::EventType::TOUCH_UP_OUTSIDE);
}
