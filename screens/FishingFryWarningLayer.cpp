/*
 * Asks for confirmation of a small batch and hands the answer to the fry popup it is a child of.
 */
#include "screens/FishingFryWarningLayer.h"

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "model/Fishing.h"
#include "screens/FishingFryLayer.h"

FishingFryWarningLayer* FishingFryWarningLayer::create(int count) {
    auto* layer = new FishingFryWarningLayer();
    // Set before init, which writes the count into the warning text.
    layer->count = count;
    if (!layer->init()) {
        // Not yet autoreleased at this point, so a failed layer is deleted directly.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool FishingFryWarningLayer::init() {
    const LocalLanguage* texts = LocalLanguage::getInstance();
    const std::string text =
        texts->localizedFormat("FishFryWarning", {int64_t{Fishing::maxFishingNum()}, int64_t{count}});
    return initWithTexts(texts->localizedString("FishFryConfirm"), text, texts->localizedString("FishFryConfirm"),
                         texts->localizedString("FishFryCancel"));
}

void FishingFryWarningLayer::confirmBtnTouchUpInside(engine::Ref*, engine::Control::EventType) {
    CommonUtils::playClickSound();
    // TOUCH_UP_OUTSIDE means confirmed to the fry popup, and the null sender avoids a second click
    // sound. With any other parent the cast gives null and nothing is bought.
    if (auto* fry = dynamic_cast<FishingFryLayer*>(getParent()))
        fry->purchaseBtnTouchUpInside(nullptr, engine::Control::EventType::TOUCH_UP_OUTSIDE);
}
