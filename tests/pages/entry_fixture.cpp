/*
 * Builds the scene the page tests run in and plays the servers' side of the entry conversation.
 * The base constructor sets up process-wide state such as the clock, the player cache and the
 * asset packages; Open then points the client at a login port and builds the scene. A derived
 * constructor therefore installs the payload keys before it calls Open. EntryTest's helpers read
 * one request at a time in the order the client sends them, so they must be called in that order
 * too.
 */
#include "entry_fixture.h"

#include <unistd.h>

#include "boot/assets/hu_resources.h"
#include "boot/plugins/android_delegate.h"
#include "boot/plugins/gmu_delegate.h"
#include "net/login_service.h"
#include "net/payload_cipher.h"
#include "net/tcp_net.h"
#include "pages/game_scene.h"
#include "pages/login/new_login_page.h"
#include "platform/package.h"
#include "platform/plugin_calls.h"
#include "sandbox.h"
#include "toolkit/log_push.h"
#include "toolkit/player_cache.h"
#include "toolkit/seam.h"
#include "ui/main_battle.h"
#include "ui/tips_manager.h"
#include "ui/tips_presenter.h"
#include "ui/ui_manager.h"

namespace {

// Process id plus suite and test name keep parallel runs apart, and whatever an earlier run left
// under the same path is removed first. It needs a running test, since current_test_info() is null
// outside one.
std::filesystem::path FreshFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::temp_directory_path() /
                  ("dorvan-pages-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The module reads assets through its package registry; the tests open the shipped packages into it once.
void RegisterShippedPackages() {
    for (const auto& file : std::filesystem::directory_iterator(driver::ShippedPackages())) {
        if (file.path().filename() == "AssetBundles") continue;
        // Every fixture runs this against a static registry, so the check by file name keeps a
        // later test in the same process from adding a package again.
        if (HotfixHost::HUResources::Contains(file.path().filename().string())) continue;
        HotfixHost::HUResources::AddPackage(platform::Package::FromFile(file.path()));
    }
}

// Hands the login plug-in's answers to the scene once a frame, as the host's boot scene does.
class PluginPump final : public engine::ComponentOf<PluginPump> {
  public:
    void Update() override { platform::plugins::SceneMessages::Instance().Deliver(); }
};

}  // namespace

// The game and the folder are members, so both exist before this body hands out the clock's
// address and places the preferences file.
EntryScene::EntryScene() : folder(FreshFolder()) {
    platform::InstallClock(&game.Clock());
    // The game clock runs ahead of real time here; heartbeats would only crowd the requests the tests read.
    net::TcpNet::defaults.heartbeatWake = std::chrono::hours(1);
    preferences.emplace(folder / "prefs.json");
    PlayerCache::Use(&*preferences);
    RegisterShippedPackages();
    HotfixHost::RegisterDesktopLoginPlugin();
    GroMoreBridge::DesktopAdvert::Register();
    driver::KeepPasswordsIn(passwords);
}

// The addresses are set before the scene opens because opening it is enough to make the client
// connect: EntryTest accepts the login connection right afterwards without touching the screen.
void EntryScene::Open(int32_t loginPort, const std::string& logOrigin) {
    LogPush::Configure({logOrigin, "test-device", "test"});
    LoginService::remoteAddr = "127.0.0.1";
    LoginService::remotePort = loginPort;
    engine::Node::Create("PluginMessages", &game.Scene().Root())->AddComponent<PluginPump>();
    pages::OpenGameScene(game.Scene().Root());
    // What the game's composition left unfilled, before anything of these tests takes a seam's place.
    emptySeams = toolkit::EmptySeams();
    // Stays null if the installed presenter is of another type.
    gamePresenter = dynamic_cast<TipsPresenter*>(&net::CurrentPresenter());
    // The battle's own start and mute give way to counters: these tests watch the shell alone.
    gameBattle = MainBattle::Installed();
    // A copy, so hooks not replaced here keep the game's behaviour and gameBattle still holds the
    // originals for the destructor. The two lambdas capture this and must not stay installed
    // longer than the fixture lives.
    MainBattle::Hooks watched = gameBattle;
    watched.start = [this] { ++battleStarts; };
    watched.setMuted = [this](bool muted) { mutes.push_back(muted); };
    MainBattle::Install(watched);
    game.Step();
}

// This body runs before the members are destroyed, so the hooks capturing this, the cache's
// pointer to preferences and the pointer to the game's clock are withdrawn while their targets
// still exist. Members of derived fixtures, the servers among them, are already gone by then.
EntryScene::~EntryScene() {
    net::TcpNet::defaults = {};
    MainBattle::Install(gameBattle);
    PlayerCache::Use(nullptr);
    platform::InstallClock(nullptr);
    std::filesystem::remove_all(folder);
}

EntryTest::EntryTest() {
    // The keys go in before Open, so the connection that Open brings about already finds them.
    net::InstallPayloadKeys(sessiontest::kKey, sessiontest::kIv);
    // Usage logs go to a port where nothing listens; the tests that send one expect its failure.
    Open(login.Port(), "127.0.0.1:1");
    // Takes the connection every later Expect on login reads from. It is EXPECT because
    // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor.
    EXPECT_TRUE(login.Accept());
}

// The sandbox is built first because its ports and payload keys are read from the running object.
// It shares the game's clock, so stepping frames moves the servers' time as well, and its data
// lies under the test's folder and is deleted with it.
SandboxEntryTest::SandboxEntryTest() {
    sandbox::SandboxOptions options;
    options.dataFolder = folder / "servers";
    options.contentFolder = driver::ShippedPackages().parent_path();
    options.clock = &game.Clock();
    servers = std::make_unique<sandbox::Sandbox>(options);
    net::InstallPayloadKeys(servers->PayloadKey(), servers->PayloadIv());
    Open(servers->LoginPort(), "127.0.0.1:" + std::to_string(servers->LogPort()));
}

// Defined here because the header only declares Sandbox, and unique_ptr needs the complete type to
// delete it.
SandboxEntryTest::~SandboxEntryTest() = default;

// Reads exactly the next frame and does not search for the id: a frame with another id is
// consumed, fails the test without stopping it, and is still returned. A closed connection throws,
// as there is no frame to return.
sessiontest::ScriptedServer::Frame EntryTest::Expect(sessiontest::ScriptedServer& server, int32_t id) {
    game.WaitForServer([&] { return server.Readable(); }, 10, "a request to the server");
    auto frame = server.Read();
    if (!frame) throw driver::DriverError("the connection closed before a request arrived");
    EXPECT_EQ(frame->id, id);
    return *frame;
}

// Takes the first child in order that has a tip window in use; "yesBtn" gives
// "UIManager/<child>/window/yesBtn". Nodes not in use are passed over, and with no window open it
// throws, so tests wait for WindowOpen or let the pages settle first.
std::string EntryScene::TopWindowButton(std::string_view button) {
    engine::Node& shell = game.Find("UIManager");
    for (engine::Node* child : shell.Children())
        if (auto* window = child->GetComponent<TipsNode>(); window && window->InUse())
            return "UIManager/" + child->name + "/window/" + std::string(button);
    throw driver::DriverError("no tip window is open");
}

bool EntryScene::WindowOpen() {
    for (engine::Node* child : game.Find("UIManager").Children())
        if (auto* window = child->GetComponent<TipsNode>(); window && window->InUse()) return true;
    return false;
}

void EntryScene::Shot(const std::string& name) {
    const auto dir = std::filesystem::path(DORVAN_SCREENSHOTS);
    std::filesystem::create_directories(dir);
    // One more step lets changes made since the last frame reach the picture.
    game.Step();
    game.SaveScreenshot(dir / (name + ".png"));
}

// Returns right after the tap; the request it causes is still to be taken from the login server
// with Expect.
void EntryScene::SignIn(const std::string& account, const std::string& password) {
    game.Type("UIManager/loginNode/LoginPage/InputBox01/InputUser", account);
    game.Type("UIManager/loginNode/LoginPage/InputBox02/InputPassword", password);
    game.Tap("UIManager/loginNode/LoginPage/Buttons/SignIn");
}

void EntryTest::AnswerServerList() {
    Expect(login, static_cast<int32_t>(LoginSer::MsgId::LoginToSer));
    LoginSer::ResLoginToSer answer;
    answer.AccountId = 41;
    // The first row is the one ChooseServer taps. The second has colour tags in its name and state
    // 2, to show that the name is drawn literally and the badge reads 维.
    for (auto [uid, name, state] : {std::tuple{"s1", "烟雨江南", 0}, {"s2", "<color=red>塞北</color>", 2}}) {
        auto server = Shared<LoginSer::ServerInfo>::Make();
        server->Uid = Text(uid);
        server->Name = Text(name);
        server->State = state;
        answer.ServerList.push_back(server);
    }
    login.Send(LoginSer::MsgId::LoginToSer, answer);
}

// Moves the client from the login server to the game server. The account decides what follows:
// with a role the client asks at once to enter with the first, without one the role list slides
// in.
void EntryTest::ChooseServer(const Shared<LogicSer::AccountInfo>& account) {
    game.Tap("UIManager/loginNode/ServerSelect/ServerScrollView/Viewport/ServerList/ServerItem/TouchLayer");
    Expect(login, static_cast<int32_t>(LoginSer::MsgId::ChooseGameSer));
    LoginSer::ResChooseGameSer server;
    server.Addr = Text("127.0.0.1");
    server.Port = gameServer.Port();
    server.Token = Text("token-41");
    login.Send(LoginSer::MsgId::ChooseGameSer, server);
    // Accept gets no waiting time of its own, since the client can only connect while the game
    // keeps stepping between tries.
    game.WaitForServer([&] { return gameServer.Accept(std::chrono::milliseconds(0)); }, 10, "the game connection");
    Expect(gameServer, static_cast<int32_t>(LogicSer::MsgId::Login));
    LogicSer::ResLogin answer;
    answer.Info = account;
    gameServer.Send(LogicSer::MsgId::Login, answer);
}

// Called before the game is entered, so both messages of the failed post are already expected when
// they are logged.
void EntryTest::ExpectUsageLogAndItemWindow() {
    game.ExpectError("send failed");
    game.ExpectError("Couldn't connect to server");
}

// The mail list request is taken but left unanswered; the battle starts without it.
void EntryTest::AnswerLoading() {
    Expect(gameServer, static_cast<int32_t>(LogicSer::MsgId::GetStorageData));
    gameServer.Send(LogicSer::MsgId::GetStorageData, LogicSer::ResGetStorageData{});
    Expect(gameServer, static_cast<int32_t>(LogicSer::MsgId::InstanceData));
    gameServer.Send(LogicSer::MsgId::InstanceData, LogicSer::ResInstanceData{});
    Expect(gameServer, static_cast<int32_t>(LogicSer::MsgId::PkBattleData));
    gameServer.Send(LogicSer::MsgId::PkBattleData, LogicSer::ResPkBattleData{});
    Expect(gameServer, static_cast<int32_t>(LogicSer::MsgId::MailList));
}

// Uids count up from 7001, so Account(2, 3) holds 7001 and 7002 with room for one more role.
Shared<LogicSer::AccountInfo> EntryTest::Account(int roles, int32_t maxRoles) {
    auto account = Shared<LogicSer::AccountInfo>::Make();
    account->AccountName = Text("wanderer");
    account->MaxRoleCnt = maxRoles;
    for (int i = 0; i < roles; ++i) {
        auto role = Shared<LogicSer::RoleBaseInfo>::Make();
        role->RoleUid = 7001 + i;
        role->Name = Text("萧远");
        role->HeadImg = Text("男剑客");
        role->Level = 12;
        account->Roles.push_back(role);
    }
    return account;
}

// Tests pass 7001, the first uid Account gives out. The name carries tags to prove the top bar
// prints them as text, and the experience shows there as 30/120.
Shared<LogicSer::GamePlayer> EntryTest::Player(int64_t uuid) {
    auto player = Shared<LogicSer::GamePlayer>::Make();
    player->UUID = uuid;
    player->Name = Text("<b>萧远</b>");
    player->Level = 12;
    player->CurExp = 30;
    player->MaxExp = 120;
    player->SerName = Text("烟雨江南");
    player->Package = Shared<LogicSer::Package>::Make();
    player->RoleAttribute = Shared<LogicSer::Attribute>::Make();
    player->RoleAttribute->Hp = 900;
    player->RoleAttribute->Atk = 60;
    return player;
}
