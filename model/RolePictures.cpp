/*
 * Builds file names from a role, a size and, for figures, the stage its level falls in. Both name
 * functions reject unknown roles and sizes before formatting, so a bad stored number never ends up
 * in a file name.
 */
#include "model/RolePictures.h"

#include "engine/core/Format.h"

namespace {

bool knownRole(RoleType role) { return role >= DefaultRole && role <= TimeRole; }
bool knownSize(RoleSize size) { return size == Big || size == Middle || size == Small; }
// Files number the roles from 0.
int fileNumber(RoleType role) { return static_cast<int>(role) - 1; }

}  // namespace

std::string RolePictures::fragmentSpriteName(RoleType role, RoleSize size) {
    if (!knownRole(role) || !knownSize(size)) return "";
    // DefaultRole has a numbered picture here, with number 0; only the smaller sizes use a name
    // without a number for it.
    if (size == Big) return engine::format("window-bag-fragment%d.png", fileNumber(role));
    if (role == DefaultRole) return "common-rewards-fragment.png";
    return engine::format("common-rewards-fragment%d.png", fileNumber(role));
}

int RolePictures::figureStage(RoleType role, unsigned level) {
    if (role == TargetRole || role == ScoreRole || role == BossRole) return level <= 10 ? 1 : level <= 20 ? 2 : 3;
    if (role == MoveRole || role == TimeRole) return level <= 3 ? 1 : level <= 7 ? 2 : 3;
    return 0;
}

std::string RolePictures::figureFile(RoleType role, unsigned level, RoleSize size) {
    if (!knownRole(role) || !knownSize(size)) return "";
    const char* prefix = size == Big ? "window-role" : "window-rank-role";
    if (role == DefaultRole) return engine::format("%s0.csb", prefix);
    // ScoreRole at level 15 in Big has file number 2 and stage 2, giving "window-role2-2.csb".
    return engine::format("%s%d-%d.csb", prefix, fileNumber(role), figureStage(role, level));
}
