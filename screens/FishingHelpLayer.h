/*
 * The table is static because the base class keeps a reference to it, not a copy.
 */
#pragma once
// The fish pond's help.
#include "screens/FeatureHelpLayer.h"

class FishingHelpLayer : public FeatureHelpLayer {
public:
    static constexpr FeatureHelpTable kTable{"FishingHelp", 4, "FishingHelp_%d_0", "FishingHelp_%d_1",
                                             FishingHelpCourse};
    FishingHelpLayer() : FeatureHelpLayer(kTable) {}
};
