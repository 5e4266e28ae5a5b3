// What the sandbox tests share: a sandbox in its own data folder on the manual clock, and the client's real login,
// game and chat sessions speaking to it over loopback, with a presenter that records what the player was shown.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "net/session_fixture.h"
#include "sandbox.h"
#include "world/world.h"

namespace sandboxtest {

using sessiontest::SessionPresenter;

class SandboxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() / ("sandbox_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        net::InstallPresenter(&presenter);
        platform::InstallClock(&clock);
        net::ConnectionUpdater::options.heartbeatWake = std::chrono::hours(1);
        store.emplace(folder / "client" / "prefs.json");
        PlayerCache::Use(&*store);
        Forget();
        LoginService::environment = {false, "1.0.7", "Linux", "device-1"};
        LogPush::Configure({"127.0.0.1:1", "device-1", "desk"});
        StartServers();
    }

    void TearDown() override {
        scene.reset();
        Forget();
        clock.Advance(60);
        TaskHelper::Step(false);
        servers.reset();
        PlayerCache::Use(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
        platform::InstallClock(nullptr);
        net::InstallPresenter(nullptr);
    }

    // Starts the servers on the test's data folder; again after StopServers, as a restart.
    void StartServers(bool veteran = false, std::optional<uint64_t> seed = std::nullopt) {
        sandbox::SandboxOptions options;
        options.dataFolder = folder / "servers";
        options.contentFolder = folder / "content";
        options.clock = &clock;
        options.veteran = veteran;
        options.seed = seed;
        servers.emplace(options);
        net::InstallPayloadKeys(servers->PayloadKey(), servers->PayloadIv());
        LoginService::useDefault = false;
        LoginService::remoteAddr = "127.0.0.1";
        LoginService::remotePort = servers->LoginPort();
    }
    void StopServers() {
        scene.emplace();  // the client's sessions and connections go first
        gameNode = nullptr;
        Forget();
        servers.reset();
    }

    static void Forget() {
        ServerData::UseGameConnection(nullptr);
        ServerData::ClearData();
        ServerData::mailBox.clear();
        ServerData::posSkillList.clear();
        ServerData::userInfo = {};
        LoginService::account.clear();
        LoginService::pwd.clear();
        LoginService::ChooseUid.clear();
        ChatService::addr_old.clear();
        ChatService::port_old = 0;
        LoginService::instace = nullptr;
        LogicService::instance = nullptr;
        ChatService::instance = nullptr;
    }

    void Tick() {
        scene->RunStarts();
        scene->RunUpdates();
        TaskHelper::Step(false);
    }

    // Ticks until the condition holds; a bounded busy wait on real time, never a sleep.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Tick();
            std::this_thread::yield();
        }
        return true;
    }

    // The login session, connected.
    LoginService& Login() {
        if (LoginService::instace) return *LoginService::instace;
        auto* node = engine::Node::Create("login", &scene->Root());
        auto& session = *node->AddComponent<LoginService>();
        bool up = false;
        session.NetConnected = [&] { up = true; };
        EXPECT_TRUE(PumpUntil([&] { return up; })) << "the login server did not answer the connection";
        return session;
    }
    engine::Node& GameNode() {
        if (!gameNode) gameNode = engine::Node::Create("game", &scene->Root());
        return *gameNode;
    }
    LogicService& Game() {
        if (LogicService::instance) return *LogicService::instance;
        return *GameNode().AddComponent<LogicService>();
    }

    // Waits for one answer of a session operation; empty when the server refused or said nothing.
    template <class T>
    Shared<T> Await(const std::function<void(std::function<void(const Shared<T>&)>)>& ask) {
        Shared<T> answer;
        bool answered = false;
        const auto alerts = presenter.alerts.size(), toasts = presenter.toasts.size();
        ask([&](const Shared<T>& message) {
            answer = message;
            answered = true;
        });
        PumpUntil([&] { return answered || presenter.alerts.size() > alerts || presenter.toasts.size() > toasts; });
        if (presenter.alerts.size() > alerts) shown = presenter.alerts.back().text;
        if (presenter.toasts.size() > toasts) shown = presenter.toasts.back();
        return answer;
    }

    Shared<LoginSer::ResRegisterNewUser> SignUp(const std::string& account, const std::string& password) {
        return Await<LoginSer::ResRegisterNewUser>([&](auto done) { Login().CreateAccount(account, password, done); });
    }
    Shared<LoginSer::ResLoginToSer> SignIn(const std::string& account, const std::string& password) {
        return Await<LoginSer::ResLoginToSer>([&](auto done) { Login().LoginToServer(account, password, done); });
    }
    Shared<LoginSer::ResChooseGameSer> Choose(const std::string& uid) {
        return Await<LoginSer::ResChooseGameSer>([&](auto done) { Login().SwitchToServer(uid, done); });
    }
    // The game login with the token of a server choice.
    Shared<LogicSer::ResLogin> GameLogin(const LoginSer::ResChooseGameSer& choice) {
        return Await<LogicSer::ResLogin>(
            [&](auto done) { Game().InitSer(choice.Addr.str(), choice.Port, choice.Token.str(), done); });
    }
    Shared<LogicSer::ResCreateNewRole> CreateRole(const std::string& name, int32_t kind = 1, int32_t sex = 0) {
        return Await<LogicSer::ResCreateNewRole>([&](auto done) {
            Game().CreateRole(
                [&](LogicSer::ReqCreateNewRole& req) {
                    req.Name = Text(name);
                    req.RoleKind = kind;
                    req.Sex = sex;
                },
                done);
        });
    }
    // A request on the game connection, answered by T.
    template <class Req, class Res>
    Shared<Res> Ask(LogicSer::MsgId id, const std::function<void(Req&)>& fill = {}) {
        return Await<Res>([&](auto done) { Game().net->SendAndListen<Req, Res>(id, fill, done); });
    }
    Shared<LogicSer::ResSelectRoleEnterGame> Enter(int64_t roleUid) {
        return Ask<LogicSer::ReqSelectRoleEnterGame, LogicSer::ResSelectRoleEnterGame>(
            LogicSer::MsgId::SelectRoleEnterGame, [&](auto& req) { req.SelectRoleUid = roleUid; });
    }

    // A new account signed in on server 1 and logged in to the game, without a role yet.
    Shared<LogicSer::ResLogin> NewAccountInGame(const std::string& account = "zhang",
                                                const std::string& password = "s3cret!") {
        EXPECT_TRUE(SignUp(account, password));
        EXPECT_TRUE(SignIn(account, password));
        const auto choice = Choose("1");
        if (!choice) return {};
        return GameLogin(*choice);
    }
    // ... and with a role that entered the game.
    Shared<LogicSer::GamePlayer> NewRoleInGame(const std::string& name = "燕南天", int32_t kind = 1) {
        NewAccountInGame();
        const auto created = CreateRole(name, kind);
        if (!created || created->Info->Roles.empty()) return {};
        const auto entered = Enter(created->Info->Roles.front()->RoleUid);
        if (!entered) return {};
        ServerData::SetRoleData(entered->PlayerInfo);
        return entered->PlayerInfo;
    }

    // The text of the alert or toast that the last awaited request brought, without its colour.
    std::string LastShown() const {
        std::string text = shown;
        for (const char* tag : {"<color=red>", "</color>"}) {
            for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag))
                text.erase(at, std::strlen(tag));
        }
        return text;
    }

    SessionPresenter presenter;
    std::string shown;
    platform::ManualClock clock;
    std::filesystem::path folder;
    std::optional<platform::Preferences> store;
    std::optional<sandbox::Sandbox> servers;
    std::optional<engine::Scene> scene{std::in_place};
    engine::Node* gameNode = nullptr;
};

}  // namespace sandboxtest
