/*
 * Passes a constant table to FeatureHelpLayer and adds no behaviour of its own; TrainingLayer
 * checks the same course before opening this help.
 */
#pragma once
// The training page's help.
#include "screens/FeatureHelpLayer.h"

class TrainingHelpLayer : public FeatureHelpLayer {
public:
    static constexpr FeatureHelpTable kTable{"TrainingHelp", 3, "TrainingHelp_%d_0", "TrainingHelp_%d_1",
                                             TrainingHelpCourse};
    TrainingHelpLayer() : FeatureHelpLayer(kTable) {}
};
