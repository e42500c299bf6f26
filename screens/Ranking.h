#pragma once
// The ranking of one level as the server last returned it, kept so that the pre-level popup, the
// ranking page and the win popup show it without asking again. Only one level is cached; a request
// is made only for another level and only while the server clock is known.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "screens/RankInfo.h"

class Ranking {
public:
    using Callback = std::function<void(bool ok)>;

    // Made on first use and kept for the whole run.
    static Ranking* getInstance();
    // Tests: frees the singleton.
    static void destroyInstance();

    // Makes `levelIndex` the cached level when it can and reports success. The cached level and a
    // missing server clock call back before this returns. An accepted reply fills the cache even
    // when the asking screen is gone; its callback then runs only while `owner` is alive.
    void loadRank(int levelIndex, Callback callback, bool showMask,
                  std::optional<engine::AliveToken> owner = std::nullopt);
    // The rows of the cached level, best first; empty for any other level.
    std::vector<RankInfo> getRankList(int levelIndex) const;
    // The local player's 1-based rank on the cached level; 0 when not ranked or another level.
    int getLocalUserRank(int levelIndex) const;
    void clear();
    // Inserts the local player's row after every row scoring at least `score` and ranks it there.
    void addLocalScore(int score);

private:
    Ranking() = default;

    int loadedLevel = -1;
    std::vector<RankInfo> rankList;
    int localUserRank = 0;
};
