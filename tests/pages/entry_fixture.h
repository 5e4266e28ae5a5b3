// The game scene in a driven engine, as the module opens it: the real templates, art and packages, a fresh
// preferences file and a password store in memory. EntryTest plays it against scripted login and game servers on
// loopback sockets; SandboxEntryTest against the sandbox's own servers.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/session_fixture.h"
#include "platform/preferences.h"
#include "support/game_driver.h"
#include "support/passwords_in_memory.h"
#include "ui/main_battle.h"

class TipsPresenter;

namespace sandbox {
class Sandbox;
}

// The entry pages' places in the scene.
namespace entrypaths {
inline constexpr const char* kLogin = "UIManager/loginNode/LoginPage/";
inline constexpr const char* kServers = "UIManager/loginNode/ServerSelect/";
inline constexpr const char* kRoles = "UIManager/loginNode/rolePage/roleListPage/";
inline constexpr const char* kCreate = "UIManager/loginNode/rolePage/createRole/";
inline std::string At(const char* page, std::string_view child) { return page + std::string(child); }
}  // namespace entrypaths

class EntryScene : public ::testing::Test {
  protected:
    EntryScene();
    ~EntryScene() override;

    // Opens the game scene against the login server at that port, with the usage logs sent to the origin.
    void Open(int32_t loginPort, const std::string& logOrigin);
    void Settle(double seconds = 0.6) { game.StepSeconds(seconds); }
    // The path of the yes or OK button of the tip window on top; whether one is open.
    std::string TopWindowButton(std::string_view button);
    bool WindowOpen();
    void Shot(const std::string& name);
    void SignIn(const std::string& account, const std::string& password);

    std::filesystem::path folder;
    std::optional<platform::Preferences> preferences;
    driver::PasswordMap passwords;
    driver::GameDriver game;
    int battleStarts = 0;
    std::vector<bool> mutes;
    // As the game's composition left them: the seams it did not fill, and its presenter.
    std::vector<std::string> emptySeams;
    TipsPresenter* gamePresenter = nullptr;
    MainBattle::Hooks gameBattle;
};

class EntryTest : public EntryScene {
  protected:
    EntryTest();

    // Steps frames until the client has sent a frame to that server, and returns it.
    sessiontest::ScriptedServer::Frame Expect(sessiontest::ScriptedServer& server, int32_t id);

    // The way through the entry screens, each step answering as the servers would.
    void AnswerServerList();
    void ChooseServer(const Shared<LogicSer::AccountInfo>& account);
    void AnswerLoading();
    // Entering the game posts a usage log, which finds no log server here.
    void ExpectUsageLogAndItemWindow();

    static Shared<LogicSer::AccountInfo> Account(int roles, int32_t maxRoles);
    static Shared<LogicSer::GamePlayer> Player(int64_t uuid);

    sessiontest::ScriptedServer login, gameServer;
};

class SandboxEntryTest : public EntryScene {
  protected:
    SandboxEntryTest();
    ~SandboxEntryTest() override;

    std::unique_ptr<sandbox::Sandbox> servers;
};
