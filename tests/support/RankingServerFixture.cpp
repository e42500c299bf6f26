/*
 * Connects the ranking tests to a local server with known stores, language, clock and player.
 * useStores must come before the server starts, because it replaces the settings and would
 * overwrite the server's host.
 */
#include "tests/support/RankingServerFixture.h"

#include "model/Role.h"
#include "screens/Ranking.h"
#include "server/Server.h"
#include "tests/support/ModelTestSupport.h"

void RankingServerTest::SetUp() {
    HarnessTest::SetUp();
    model_test::useStores("RankTestKey-00026", writablePath());
    model_test::useSourceAssets(MARIVELL_SOURCE_DIR);
    model_test::useEnglish();
    local = std::make_unique<testing_support::LocalDevServer>();
    ASSERT_TRUE(local->started());
    Server::setServerTime(1800000000);
    Server::setIDCode(playerId);
    Ranking::destroyInstance();
    Role::destroyInstance();
}

void RankingServerTest::TearDown() {
    // Goes first, so that pending replies run before the singletons are destroyed.
    local.reset();
    Ranking::destroyInstance();
    Role::destroyInstance();
    Server::setServerTime(0);
    Server::setIDCode("");
    model_test::forgetStores();
    model_test::dropEnglish();
    HarnessTest::TearDown();
}
