// The game scene in a driven engine, as the module opens it, against scripted login and game servers on loopback
// sockets: the real templates, art and packages, a fresh preferences file and a password store in memory.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/session_fixture.h"
#include "platform/preferences.h"
#include "support/game_driver.h"

class EntryTest : public ::testing::Test {
  protected:
    EntryTest();
    ~EntryTest() override;

    // Steps frames until the client has sent a frame to that server, and returns it.
    sessiontest::ScriptedServer::Frame Expect(sessiontest::ScriptedServer& server, int32_t id);
    void Settle(double seconds = 0.6) { game.StepSeconds(seconds); }
    // The path of the yes or OK button of the tip window on top.
    std::string TopWindowButton(std::string_view button);
    void Shot(const std::string& name);

    // The way through the entry screens, each step answering as the servers would.
    void SignIn(const std::string& account, const std::string& password);
    void AnswerServerList();
    void ChooseServer(const Shared<LogicSer::AccountInfo>& account);
    void AnswerLoading();
    // Entering the game posts a usage log, which finds no log server here.
    void ExpectUsageLogAndItemWindow();

    static Shared<LogicSer::AccountInfo> Account(int roles, int32_t maxRoles);
    static Shared<LogicSer::GamePlayer> Player(int64_t uuid);

    std::filesystem::path folder;
    std::optional<platform::Preferences> preferences;
    std::map<std::string, std::string, std::less<>> passwords;
    sessiontest::ScriptedServer login, gameServer;
    driver::GameDriver game;
    int battleStarts = 0;
    std::vector<bool> mutes;
};
