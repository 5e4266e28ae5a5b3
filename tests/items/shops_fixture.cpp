/*
 * Brings a client through sign-up, sign-in, server choice, role creation and entry into the game
 * against a sandbox run by the test, then lets tests act on both sides. Requests are answered
 * while Pump runs frames, so whatever depends on an answer has to wait through it. The server's
 * state is read as copies and changed in place, both inside Inspect, while the client's state is
 * read from ServerData and the scene. The role id stored at the end of the sign-up chain is what
 * the server-side helpers look the role up by.
 */
#include "shops_fixture.h"

#include <chrono>
#include <thread>

#include "engine/controls/text.h"
#include "net/chat_service.h"
#include "net/logic_service.h"
#include "net/login_service.h"
#include "net/payload_cipher.h"
#include "net/server_data.h"
#include "net/tcp_net.h"
#include "sandbox/client_servers.h"
#include "support/forget_sessions.h"
#include "toolkit/log_push.h"
#include "world/world.h"

ShopsTest::ShopsTest() {
    driver::ForgetSessions();
    // A static default, set before the login and game services below are created.
    net::TcpNet::defaults.heartbeatWake = std::chrono::hours(1);
    // Fills servers, which the log port below is read from. The sandbox gets the game's clock, so
    // a test that advances it moves the server's time too.
    sandboxtest::ServeClient(servers, folder, game.Clock(), 7);
    LoginService::environment = {false, "1.0.7", "Linux", "device-1"};
    LogPush::Configure({"127.0.0.1:" + std::to_string(servers->LogPort()), "device-1", "desk"});

    sessions = engine::Node::Create("sessions", &game.Scene().Root());
    auto& login = *sessions->AddComponent<LoginService>();
    bool up = false;
    login.NetConnected = [&] { up = true; };
    Pump([&] { return up; }, "the login connection");
    // Each step waits for its own answer; the account, its server and a new role that enters the game.
    auto step = [&](auto ask, const char* what) {
        bool done = false;
        ask([&](const auto& answer) { done = answer != nullptr; });
        Pump([&] { return done; }, what);
    };
    step([&](auto done) { login.CreateAccount("wanderer", "s3cret!", done); }, "the sign-up");
    step([&](auto done) { login.LoginToServer("wanderer", "s3cret!", done); }, "the sign-in");
    // Kept outside the step because the game login needs its address, port and token.
    Shared<LoginSer::ResChooseGameSer> choice;
    step(
        [&](auto done) {
            login.SwitchToServer("1", [&, done](const Shared<LoginSer::ResChooseGameSer>& answer) {
                choice = answer;
                done(answer);
            });
        },
        "the server choice");
    auto& logic = *sessions->AddComponent<LogicService>();
    // The server choice keeps the account the game login reports, as the entry page does.
    step(
        [&](auto done) {
            logic.InitSer(choice->Addr.str(), choice->Port, choice->Token.str(),
                          [done](const Shared<LogicSer::ResLogin>& answer) {
                              // Stored before done is called, so the account is in place when the
                              // step returns.
                              if (answer) ServerData::userInfo = answer->Info;
                              done(answer);
                          });
        },
        "the game login");
    Shared<LogicSer::ResCreateNewRole> created;
    step(
        [&](auto done) {
            logic.CreateRole(
                [](LogicSer::ReqCreateNewRole& request) {
                    request.Name = Text("燕南天");
                    request.RoleKind = 1;
                },
                [&, done](const Shared<LogicSer::ResCreateNewRole>& answer) {
                    created = answer;
                    done(answer);
                });
        },
        "the new role");
    // The step passes only with an answer, so created is set here. The account is new, so its
    // first role is the one just made.
    roleUid = created->Info->Roles.front()->RoleUid;
    step(
        [&](auto done) {
            logic.net->SendAndListen<LogicSer::ReqSelectRoleEnterGame, LogicSer::ResSelectRoleEnterGame>(
                LogicSer::MsgId::SelectRoleEnterGame,
                [&](LogicSer::ReqSelectRoleEnterGame& request) { request.SelectRoleUid = roleUid; },
                [done](const Shared<LogicSer::ResSelectRoleEnterGame>& answer) {
                    // The client's role data has to be filled before the wait ends, because tests
                    // open pages straight after the constructor.
                    if (answer) ServerData::SetRoleData(answer->PlayerInfo);
                    done(answer);
                });
        },
        "entering the game");
}

ShopsTest::~ShopsTest() {
    // The client's connections go before the servers, so that their loss asks the player nothing.
    sessions->Destroy();
    game.Step();
    driver::ForgetSessions();
    // The sandbox goes last, after the frame above has run with the sessions destroyed.
    servers.reset();
}

// Checks the condition before the first frame, so one that already holds returns at once. The ten
// seconds are real time, not the game's clock, which a test may move by hours; yield gives other
// threads a turn between frames.
void ShopsTest::Pump(const std::function<bool()>& condition, std::string_view what) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw driver::DriverError("no " + std::string(what));
        game.Engine().Frame();
        std::this_thread::yield();
    }
}

// Throws when the manager returns null, so callers always get a page. It does not wait for the
// page's data.
engine::Node& ShopsTest::Open(PageType type) {
    engine::Node* page = UIManager::OpenSecondaryPage(type);
    if (!page) throw driver::DriverError("the page did not open");
    return *page;
}

// A clone, so it can be read after Inspect has returned, and changing it does not touch the
// server.
Shared<LogicSer::GamePlayer> ShopsTest::ServerRole() {
    Shared<LogicSer::GamePlayer> copy;
    servers->Inspect([&](sandbox::World& world) { copy = Proto::CloneObject(*world.Role(roleUid)->Player); });
    return copy;
}

// Ad counts belong to the account, not the role. With no account or no record yet, the result is a
// default one.
LogicSer::AdTimesInfo ShopsTest::ServerAds() {
    LogicSer::AdTimesInfo copy;
    servers->Inspect([&](sandbox::World& world) {
        const auto* account = world.Account(world.Role(roleUid)->AccountId);
        if (account && account->Ads) copy = *Proto::CloneObject(*account->Ads);
    });
    return copy;
}

// Changed() follows the edit within the same Inspect. The client is not told here, so a test that
// needs both sides equal sets ServerData as well.
void ShopsTest::ChangeServerRole(const std::function<void(LogicSer::GamePlayer&)>& change) {
    servers->Inspect([&](sandbox::World& world) {
        change(*world.Role(roleUid)->Player);
        world.Changed();
    });
}

void ShopsTest::ChangeServerAds(const std::function<void(LogicSer::AdTimesInfo&)>& change) {
    servers->Inspect([&](sandbox::World& world) {
        auto* account = world.Account(world.Role(roleUid)->AccountId);
        // An account may have no ad record yet, so one is made before the change is applied to it.
        if (!account->Ads) account->Ads = Shared<LogicSer::AdTimesInfo>::Make();
        change(*account->Ads);
        world.Changed();
    });
}

// Gold (3000) and diamonds (3001) have counters of their own on the client; other items are looked
// up in the package, and one that is not there counts as 0.
int64_t ShopsTest::Held(int32_t itemId) {
    if (itemId == 3000) return ServerData::goldCnt;
    if (itemId == 3001) return ServerData::diamondCnt;
    const auto item = ServerData::FindItemInPackageByItemId(itemId);
    return item ? item->Count : 0;
}

// Adds up the piles with this item id, whatever key they are under: piles of 3 and 4 give 7, and
// none gives 0.
int64_t ShopsTest::ServerHeld(int32_t itemId) {
    const auto role = ServerRole();
    int64_t held = 0;
    for (const auto& [uid, item] : role->Package->Items)
        if (item && item->ItemId == itemId) held += item->Count;
    return held;
}

// Takes the first tip window, in child order, that is both in use and visible, and throws when
// there is none.
std::string ShopsTest::TopWindowText() {
    for (engine::Node* child : game.Find("UIManager").Children())
        if (auto* window = child->GetComponent<TipsNode>(); window && window->InUse() && child->ActiveInHierarchy())
            return window->msgLine->GetComponent<engine::Text>()->text;
    throw driver::DriverError("no tip window is open");
}

// The text is both what is waited for and what the error names on a timeout. Another window's text
// just keeps the wait going.
void ShopsTest::AwaitWindow(std::string_view text) {
    Pump(
        [&] {
            try {
                return TopWindowText() == text;
            } catch (const driver::DriverError&) {
                return false;  // none open yet
            }
        },
        text);
}

// Picks the window by the same rule as TopWindowText, so the button belongs to the window whose
// text was read. It returns right after the tap and the half second, without going on through
// children that may have changed.
void ShopsTest::TapWindow(std::string_view button) {
    for (engine::Node* child : game.Find("UIManager").Children())
        if (auto* window = child->GetComponent<TipsNode>(); window && window->InUse() && child->ActiveInHierarchy()) {
            game.Tap("UIManager/" + child->name + "/window/" + std::string(button));
            game.StepSeconds(0.5);
            return;
        }
    throw driver::DriverError("no tip window is open");
}

// Lists the toasts showing at this moment, in the manager's order, so a test must look before they
// fade.
std::vector<std::string> ShopsTest::Toasts() {
    std::vector<std::string> texts;
    for (const auto& toast : TipsManager::GetInstance().ShowingToasts())
        texts.push_back(toast->GetComponent<engine::Text>()->text);
    return texts;
}
