#pragma once
#include <string>

#include "level/rules/BossInfo.h"

class Boss {
public:
    // Fills skillCount and skillPeriod from bossKind and bossLevel; both end up at least 1.
    // A kind without a skill table (the shrimp, or one out of range) keeps its values.
    static void getAttackInfo(BossInfo& info);
    // The kind's word in its picture, sheet and animation names ("shrimp" … "jellyfish"); "" for
    // a kind out of range.
    static std::string kindName(int bossKind);
};
