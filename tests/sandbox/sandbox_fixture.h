// What the sandbox tests share: a sandbox in the test's folder on the manual clock, and the client's real login,
// game and chat sessions speaking to it over loopback, with the session tests' recording presenter and stepping.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "net/session_fixture.h"
#include "sandbox.h"
#include "world/world.h"

namespace sandboxtest {

using sessiontest::BusCounts;

class SandboxTest : public sessiontest::SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartServers();
    }

    void TearDown() override {
        scene.reset();  // the client's connections go before the servers
        servers.reset();
        SessionTest::TearDown();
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
        LoginService::remotePort = servers->LoginPort();
    }
    void StopServers() {
        scene.emplace();  // the client's sessions and connections go first
        gameNode = nullptr;
        ForgetEverything();
        servers.reset();
    }

    // The login session, connected.
    LoginService& Login() {
        if (LoginService::instace) return *LoginService::instace;
        auto& session = MakeLoginService();
        bool up = false;
        session.NetConnected = [&] { up = true; };
        EXPECT_TRUE(PumpUntil([&] { return up; })) << "the login server did not answer the connection";
        return session;
    }
    LogicService& Game() { return LogicService::instance ? *LogicService::instance : MakeLogicService(); }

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
    // Runs work on the servers' thread with the role that the game connection entered.
    void WithRole(int64_t uid, const std::function<void(sandbox::RoleRecord&)>& work) {
        servers->Inspect([&](sandbox::World& world) {
            auto* role = world.Role(uid);
            ASSERT_TRUE(role);
            work(*role);
            world.Changed();
        });
    }

    std::string LastShown() const {
        std::string text = shown;
        for (const char* tag : {"<color=red>", "</color>"}) {
            for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag))
                text.erase(at, std::strlen(tag));
        }
        return text;
    }

    std::string shown;
    std::optional<sandbox::Sandbox> servers;
};

}  // namespace sandboxtest
