/*
 * Fetches one level's ranking and keeps its level, rows and own rank as a single cache, which the
 * getters hand out when asked for that same level. A load answers from the cache, fails at once
 * without a server clock, or sends a request and fills the cache when the reply arrives. The reply
 * is stored in the current singleton before the caller hears of it, so a closed screen loses its
 * callback but not the data.
 */
#include "screens/Ranking.h"

#include <string>

#include "common/DeviceClock.h"
#include "common/LocalLanguage.h"
#include "model/Role.h"
#include "screens/RankReply.h"
#include "server/Server.h"
#include "server/ServerReply.h"

namespace {

Ranking*& instance() {
    static Ranking* ranking = nullptr;
    return ranking;
}

RankNaming naming() {
    const LocalLanguage* language = LocalLanguage::getInstance();
    return {Server::getIDCode(), language->localizedString("You"), language->localizedString("GuestName"),
            language->isChinese()};
}

}  // namespace

Ranking* Ranking::getInstance() {
    if (!instance()) instance() = new Ranking();
    return instance();
}

void Ranking::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

void Ranking::loadRank(int levelIndex, Callback callback, bool showMask, std::optional<engine::AliveToken> owner) {
    // The owner is tested when the answer arrives, since the screen may close while the request is
    // under way.
    const auto report = [callback = std::move(callback), owner](bool ok) {
        if (callback && (!owner || owner->alive())) callback(ok);
    };
    if (levelIndex == loadedLevel) return report(true);
    if (Server::getServerTime() < 1) return report(false);
    const Server::Parameters request = {{"level", std::to_string(levelIndex)},
                                        {"uid", Server::getIDCode()},
                                        {"lt", std::to_string(DeviceClock::now())}};
    // The cache takes the reply whoever asked; the instance is looked up again on arrival.
    Server::connect("loadRank", request, [levelIndex, report](bool accepted, const std::string& text) {
        Ranking* ranking = getInstance();
        const std::optional<ServerReply> object = accepted ? ServerReply::parse(text) : std::nullopt;
        // A refused or unparsable reply leaves the previously cached level usable.
        if (!object) return report(false);
        const std::optional<RankReply> reply = readRankReply(object->object(), naming());
        if (!reply) {
            // A damaged row: no level counts as cached, as after clear.
            ranking->clear();
            return report(false);
        }
        // Level, rows and rank change together before the report, because the callback may read
        // them through the getters.
        ranking->loadedLevel = levelIndex;
        ranking->rankList = reply->rows;
        ranking->localUserRank = reply->me;
        report(true);
    }, showMask, true);
}

std::vector<RankInfo> Ranking::getRankList(int levelIndex) const {
    return levelIndex == loadedLevel ? rankList : std::vector<RankInfo>();
}

int Ranking::getLocalUserRank(int levelIndex) const { return levelIndex == loadedLevel ? localUserRank : 0; }

void Ranking::clear() {
    loadedLevel = -1;
    rankList.clear();
    localUserRank = 0;
}

void Ranking::addLocalScore(int score) {
    // Relies on rows sorted best first: with 90, 70, 70, 50 a score of 70 stops at k = 3 and ranks
    // 4th, behind its equals.
    size_t k = 0;
    while (k < rankList.size() && rankList[k].score >= score) ++k;
    const Role* role = Role::getInstance();
    const RoleType nowRole = role->getNowRoleType();
    RankInfo own{LocalLanguage::getInstance()->localizedString("You"), static_cast<int>(nowRole),
                 static_cast<int>(role->getRoleLevel(nowRole)), role->getLevel(), score};
    rankList.insert(rankList.begin() + static_cast<std::ptrdiff_t>(k), std::move(own));
    localUserRank = static_cast<int>(k) + 1;
}
