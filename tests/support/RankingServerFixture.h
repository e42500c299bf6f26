#pragma once
// The fixture of the ranking suites: fresh stores, the source assets in English, the in-process
// development server, a known server clock and a player id, and no ranking cached.
#include <memory>
#include <string>

#include "tests/support/Harness.h"
#include "tests/support/LocalDevServer.h"

class RankingServerTest : public HarnessTest {
protected:
    explicit RankingServerTest(std::string playerId) : playerId(std::move(playerId)) {}
    void SetUp() override;
    void TearDown() override;

    const std::string playerId;
    std::unique_ptr<testing_support::LocalDevServer> local;
};
