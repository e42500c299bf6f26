// The ranking page comes with its own issue; until then "RankMore" only clicks.
#include "level/SuccessfulLayer.h"

void SuccessfulLayer::showRankList() {}
