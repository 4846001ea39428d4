#include "engine/core/Files.h"
#include "engine/remoting/CurlHttpClient.h"
#include "game/gameconfig/Settings.h"
#include "gateway/GatewayFixture.h"
#include "gateway/server/GatewayServer.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>

namespace tamblewick {
namespace {

namespace fs = std::filesystem;

class GatewayProgram : public GatewayTest {
protected:
    GatewayProgram() { writeSettings(fmt::format("http://localhost:{}", port)); }

    void writeSettings(const std::string& host) {
        writeFile(settings, toJson(Record{{"gatewayHost", host}, {"signingKey", TEST_KEY}, {"userId", "ann"}}));
    }

    Process startGateway(const std::string& log = "gateway.log") {
        return {{programFolder() + "/tamblewick-gateway", "--settings", settings, "--db", database}, home / log};
    }

    RemotingOutcome post(const std::string& body, const char* address = "127.0.0.1") {
        std::optional<RemotingOutcome> outcome;
        http.post(fmt::format("http://{}:{}{}", address, port, Routes::GATEWAY_PATH), body,
                  [&](const auto& answer) { outcome = decodeAnswer(answer.value_or("")); });
        for (; !outcome; nap())
            http.pump();
        return *outcome;
    }

    bool isServed() { return post("").kind == RemotingOutcome::Kind::Answer; }

    TemporaryFolder home;
    std::string settings = home / "farm/settings.json";
    std::string database = home / "farm/gateway.db";
    int port = GatewayServer(gateway).port();
    CurlHttpClient http;
};

TEST_F(GatewayProgram, KeepsAFarmThroughAKillAndServesLoopbackOnly) {
    auto first = startGateway();
    ASSERT_TRUE(first.says("listens")) << first.output();
    post(signedCall("ann", Routes::LOGIN, {}));
    EXPECT_EQ(post(std::string(2 * MAX_PACKET_SIZE, 'x')).value["__code"], 1);
    EXPECT_EQ(post("", "127.0.0.2").kind, RemotingOutcome::Kind::Failed);

    auto rival = startGateway("rival.log");
    EXPECT_TRUE(rival.says("cannot be opened"));
    EXPECT_EQ(rival.end(), 1);

    EXPECT_EQ(post(signedCall("ann", Routes::UPDATEFAME, batch(Configrations::HARVEST, R"([{"data_id": 1}])")))
                  .value["__code"],
              0);
    EXPECT_EQ(first.end(SIGKILL), -1);

    auto second = startGateway();
    ASSERT_TRUE(second.says("listens")) << second.output();
    const auto account = post(signedCall("ann", Routes::LOGIN, {})).value["user_account"];
    EXPECT_EQ(account["exp"], 1);
    EXPECT_EQ(account["user_fields"].list().at(0)["item_id"], "0");
    EXPECT_EQ(second.end(SIGTERM), 0) << second.output();
}

TEST_F(GatewayProgram, NamesAFileThatItCannotUseAndLeavesItAlone) {
    const std::string notes(2000, 'x');
    for (const auto& path : {database, settings}) {
        writeFile(path, notes);
        auto program = startGateway();
        EXPECT_TRUE(program.says(path)) << program.output();
        EXPECT_EQ(program.end(), 1);
        EXPECT_EQ(readFile(path), notes);
    }
}

/// The real script and the real gateway, with stand-ins for the installation, the build and the game.
class RunScript : public GatewayProgram {
protected:
    RunScript() {
        fs::copy_file(RUN_SCRIPT, home / "run");
        for (const char* tool : {"tools/install-packages", "tools/cmake"})
            writeScript(tool, "");
        writeScript("build/release/bin/tamblewick", "exit 7");
        writeScript("build/release/bin/tamblewick-phone",
                    "trap 'echo saving; until [ -e saved ]; do sleep 0.01; done; exit 0' TERM\n"
                    "echo playing; while :; do sleep 0.01; done");
        writeScript("build/release/bin/tamblewick-gateway", "exec '" + programFolder() + "/tamblewick-gateway' \"$@\"");
    }

    void writeScript(const std::string& name, const std::string& body) {
        writeFile(home / name, "#!/bin/sh\n" + body + "\n");
        fs::permissions(home / name, fs::perms::owner_all);
    }

    Process run(const std::string& argument = "") {
        return {{"env", "HOME=" + home.path(), "PATH=" + home / "tools:" + std::getenv("PATH"), home / "run", argument},
                home / "run.log"};
    }
};

TEST_F(RunScript, KeepsTheGatewayUpUntilTheGameHasEnded) {
    auto script = run("phone");
    ASSERT_TRUE(script.says("playing")) << script.output();
    EXPECT_TRUE(isServed());
    script.signal(SIGTERM);
    ASSERT_TRUE(script.says("saving")) << script.output();
    EXPECT_TRUE(isServed());
    writeFile(home / "saved", "");
    EXPECT_EQ(script.end(), 0) << script.output();
    EXPECT_FALSE(isServed());
    EXPECT_TRUE(fileExists(database));
}

TEST_F(RunScript, StartsNoGatewayBesideOneThatAnswersOrForAnotherHost) {
    const GatewayServer running(gateway, port);
    EXPECT_EQ(run().end(), 7);
    writeSettings("127.0.0.1.example.org:8080");
    EXPECT_EQ(run().end(), 7);
    EXPECT_FALSE(fileExists(database));
}

TEST_F(RunScript, WritesPrivateSettingsOnFirstUseOnly) {
    // The usual port may be anybody's, so whether the game gets to start is left open.
    writeScript("build/release/bin/tamblewick-gateway", "exit 1");
    const auto settingsAfterRun = [&] {
        run().end();
        return Settings::load(settings);
    };
    fs::remove_all(home / "farm");
    const auto first = settingsAfterRun();
    EXPECT_EQ(fs::status(settings).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(settingsAfterRun().signingKey, first.signingKey);
    fs::remove(settings);
    const auto second = settingsAfterRun();
    EXPECT_NE(second.signingKey, first.signingKey);
    EXPECT_NE(second.userId, first.userId);
}

} // namespace
} // namespace tamblewick
