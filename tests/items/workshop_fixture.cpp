/*
 * Plays the client and the sandbox servers together and gives the tests helpers that drive the
 * page by tapping node paths. EnterWith has to run first: it signs in, creates a role, lets the
 * test stock it on the server, and only then enters the game. OpenWorkshop, OpenTab and Pick then
 * lead to a piece in a tab. Waits on an answer go through Until, which steps frames at the pace of
 * real time. The Server helpers read the sandbox world and ClientHeld reads the client's static
 * state, so a test can compare the two.
 */
#include "workshop_fixture.h"

#include <chrono>
#include <thread>

#include "boot/assets/hu_resources.h"
#include "boot/assets/resources_loader.h"
#include "engine/controls/text.h"
#include "engine/templates/templates.h"
#include "game/ledger.h"
#include "items/widgets/equip_second_page.h"
#include "items/widgets/item_views.h"
#include "items/workshop/workshop_components.h"
#include "net/logic_service.h"
#include "net/login_service.h"
#include "net/payload_cipher.h"
#include "net/server_data.h"
#include "platform/package.h"
#include "sandbox/client_servers.h"
#include "tables/tables.h"
#include "toolkit/log_push.h"
#include "world/new_role.h"
#include "world/world.h"

// Component registration comes before the template is built, and the process-wide network and
// login settings are in place before EnterWith adds a session that uses them.
WorkshopTest::WorkshopTest() {
    items::RegisterComponents();
    workshop::RegisterComponents();
    engine::Node* window = engine::Templates::Current().Build(EquipSecondPage::kTemplate, &shell->GetNode());
    window->name = "equipAttribute";
    net::TcpNet::defaults.heartbeatWake = std::chrono::hours(1);
    LoginService::environment = {false, "1.0.7", "Linux", "device-1"};
    LogPush::Configure({"127.0.0.1:1", "device-1", "desk"});
    sandboxtest::ServeClient(servers, folder, game.Clock(), 7);
    sessions = engine::Node::Create("sessions", &game.Scene().Root());
    game.Step();
}

WorkshopTest::~WorkshopTest() {
    // The sessions are destroyed and one more frame runs while the statics and the servers still
    // exist; the servers go only after the client's pointers to its connections are cleared.
    if (sessions) sessions->Destroy();
    game.Step();
    // These statics outlive the fixture, so whatever stayed here would be the starting state of
    // the next test in the same process.
    ServerData::UseGameConnection(nullptr);
    ServerData::ClearData();
    LoginService::account.clear();
    LoginService::pwd.clear();
    LoginService::ChooseUid.clear();
    LoginService::instace = nullptr;
    LogicService::instance = nullptr;
    ZhuJianTai::instance = nullptr;
    servers.reset();
    TipsManager::InstallItemRows({});
    HotfixHost::ResourcesLoader::ClearCache();
    HotfixHost::HUResources::RemoveAllPackage(false);
}

void WorkshopTest::Until(const std::function<bool()>& done, const std::string& what) {
    // Game time must not outrun real time here, or the connection's own time limits would run out before a socket
    // on this machine could answer: a frame is stepped only once its sixtieth of a second has really passed.
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(10);
    int frames = 0;
    while (!done()) {
        const auto now = std::chrono::steady_clock::now();
        if (now > deadline) throw driver::DriverError("waited 10 s for " + what);
        // Frame n is due n × 16667 µs after the start: the first at once, the sixtieth after about
        // 0.98 s. A slow step is made up for, since the following frames are already due and run
        // without a pause.
        if (now - start >= std::chrono::microseconds(16667) * frames) {
            game.Step();
            ++frames;
        }
        std::this_thread::yield();
    }
}

// Each request is followed by an Until on a flag or answer that its callback sets, because every
// stage needs the one before it. An empty stock function is allowed and leaves the new role as the
// server made it.
void WorkshopTest::EnterWith(const std::function<void(sandbox::World&, sandbox::RoleRecord&)>& stock) {
    auto& login = *sessions->AddComponent<LoginService>();
    bool up = false;
    login.NetConnected = [&] { up = true; };
    Until([&] { return up; }, "the login server");
    bool done = false;
    login.CreateAccount("zhang", "s3cret!", [&](const auto&) { done = true; });
    Until([&] { return done; }, "the sign-up");
    done = false;
    login.LoginToServer("zhang", "s3cret!", [&](const auto&) { done = true; });
    Until([&] { return done; }, "the sign-in");
    // The login server's choice carries the address, port and token with which the game session
    // signs in below.
    Shared<LoginSer::ResChooseGameSer> choice;
    login.SwitchToServer("1", [&](const auto& answer) { choice = answer; });
    Until([&] { return bool(choice); }, "the server choice");
    auto& gameSession = *sessions->AddComponent<LogicService>();
    done = false;
    gameSession.InitSer(choice->Addr.str(), choice->Port, choice->Token.str(), [&](const auto&) { done = true; });
    Until([&] { return done; }, "the game login");
    Shared<LogicSer::ResCreateNewRole> created;
    gameSession.CreateRole(
        [](LogicSer::ReqCreateNewRole& request) {
            request.Name = Text("燕南天");
            request.RoleKind = 1;
        },
        [&](const auto& answer) { created = answer; });
    Until([&] { return bool(created); }, "the new role");
    // The account was created just above, so the first role in the list is the one just made.
    const int64_t roleUid = created->Info->Roles.front()->RoleUid;
    ServerData::userInfo = created->Info;  // the account with its new role, as the role page keeps it
    // Stocking falls between creating the role and entering with it, so the PlayerInfo answered on
    // entry already holds the goods and no later sync is needed.
    servers->Inspect([&](sandbox::World& world) {
        auto* role = world.Role(roleUid);
        if (role && stock) stock(world, *role);
        world.Changed();
    });
    Shared<LogicSer::ResSelectRoleEnterGame> entered;
    gameSession.net->SendAndListen<LogicSer::ReqSelectRoleEnterGame, LogicSer::ResSelectRoleEnterGame>(
        LogicSer::MsgId::SelectRoleEnterGame,
        [&](LogicSer::ReqSelectRoleEnterGame& request) { request.SelectRoleUid = roleUid; },
        [&](const Shared<LogicSer::ResSelectRoleEnterGame>& answer) { entered = answer; });
    Until([&] { return bool(entered); }, "entering the game");
    ServerData::SetRoleData(entered->PlayerInfo);
}

int64_t WorkshopTest::AddPiece(sandbox::World& world, sandbox::RoleRecord& role, int32_t rank, int32_t lv,
                               std::vector<int32_t> kinds, int32_t strength) {
    // A weapon row, whose slot the affix table serves.
    int32_t itemId = 0;
    // The first row of that slot is taken, so every piece shares one design and differs only by
    // the values set below.
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Item>())
        if (row->EquipType == 1) {
            itemId = row->Id;
            break;
        }
    auto piece = sandbox::MakeItem(world, itemId, 1);
    piece->Rank = rank;
    piece->Lv = lv;
    piece->StrengthLevel = strength;
    for (const int32_t kind : kinds) piece->Kinds.push_back(kind);
    role.Player->Package->EquipList[piece->ItemUUID] = piece;
    return piece->ItemUUID;
}

void WorkshopTest::AddGoods(sandbox::World& world, sandbox::RoleRecord& role, int32_t itemId, int64_t count) {
    auto& bag = role.Player->Package->Items;
    // Goods join an existing stack of the same design id; a second stack would hide part of the
    // amount from ClientHeld, which reads a single stack.
    for (auto& [uid, item] : bag)
        if (item && item->ItemId == itemId) {
            item->Count += count;
            return;
        }
    auto stack = sandbox::MakeItem(world, itemId, count);
    bag[stack->ItemUUID] = stack;
}

void WorkshopTest::Wear(sandbox::RoleRecord& role, int64_t uid) {
    auto& bag = role.Player->Package->EquipList;
    // The piece is added to the worn list before its bag entry is erased, so it is always held by
    // one of them. The uid must be in the bag.
    role.Player->Equip.push_back(bag.at(uid));
    bag.erase(uid);
}

// A failed ASSERT ends only this helper, not the test that called it.
void WorkshopTest::OpenWorkshop() {
    UIManager::OpenSecondaryPage(PageType::ZHUJIANTAI, {ButtonPlace::None});
    game.StepSeconds(0.5);
    ASSERT_TRUE(ZhuJianTai::getInstance());
}

std::string WorkshopTest::Page() const { return ZhuJianTai::getInstance()->GetNode().Path(); }

// An empty child gives the tab's own node, without a trailing slash.
std::string WorkshopTest::Tab(const std::string& tab, const std::string& child) const {
    return Page() + "/secondPage/bg/" + tab + (child.empty() ? "" : "/" + child);
}

void WorkshopTest::OpenTab(const std::string& door) {
    Press(Page() + "/page/" + door);
    game.StepSeconds(2.1);  // the slide and its input mask
}

void WorkshopTest::Pick(const std::string& tab, int64_t uid) {
    Press(Tab(tab, "weapon"));
    auto* picker = game.Find(Tab("allEquipList")).GetComponent<EquipList>();
    const auto& listed = picker->Listed();
    for (size_t i = 0; i < listed.size(); ++i)
        if (listed[i]->ItemUUID == uid) {
            // The picker shows seven slots to a row: index 9 is row 1, column 2, hence
            // item_1/slot2.
            const auto row = i / 7, column = i % 7;
            Press(Tab("allEquipList",
                      "page/list/Viewport/Content/item_" + std::to_string(row) + "/slot" + std::to_string(column)));
            return;
        }
    std::string shown;
    for (const auto& item : listed) shown += " " + std::to_string(item->ItemUUID);
    throw driver::DriverError("the picker does not list piece " + std::to_string(uid) + ", only" + shown);
}

void WorkshopTest::Press(const std::string& path) {
    game.Tap(path);
    game.StepSeconds(0.1);
}

void WorkshopTest::WaitForToast(const std::string& text) {
    // The whole text must match, and the check comes before the first frame, so an equal toast
    // still on screen from an earlier action satisfies the wait at once.
    Until(
        [&] {
            for (const auto& toast : TipsManager::GetInstance().ShowingToasts())
                if (toast && toast->GetComponent<engine::Text>()->text == text) return true;
            return false;
        },
        "the toast \"" + text + "\"");
}

std::string WorkshopTest::ConfirmButton(const std::string& button) {
    engine::Node& root = game.Find("UIManager");
    // Windows not in use are passed over. Only the path is returned; the caller does the pressing.
    for (engine::Node* child : root.Children())
        if (auto* window = child->GetComponent<TipsNode>(); window && window->InUse())
            return "UIManager/" + child->name + "/window/" + button;
    throw driver::DriverError("no confirmation is open");
}

int64_t WorkshopTest::ServerHeld(int32_t itemId) {
    int64_t held = 0;
    const int64_t roleUid = ServerData::GetRoleData()->UUID;
    servers->Inspect([&](sandbox::World& world) {
        if (auto* role = world.Role(roleUid)) held = sandbox::Ledger::Held(*role->Player, itemId);
    });
    return held;
}

// The piece is cloned inside Inspect, so the result is a snapshot that later server changes don't
// touch. It is empty once the piece is neither in the bag nor worn, which is how the tests see a
// decomposed piece.
std::optional<LogicSer::Item> WorkshopTest::ServerPiece(int64_t uid) {
    std::optional<LogicSer::Item> found;
    const int64_t roleUid = ServerData::GetRoleData()->UUID;
    servers->Inspect([&](sandbox::World& world) {
        auto* role = world.Role(roleUid);
        if (!role) return;
        if (const auto at = role->Player->Package->EquipList.find(uid); at != role->Player->Package->EquipList.end())
            found = *Proto::CloneObject(*at->second);
        for (const auto& piece : role->Player->Equip)
            if (piece && piece->ItemUUID == uid) found = *Proto::CloneObject(*piece);
    });
    return found;
}

int64_t WorkshopTest::ClientHeld(int32_t itemId) {
    // Gold is kept in a counter of its own on the client, not looked up as a stack.
    if (itemId == kGold) return ServerData::goldCnt;
    const auto stack = ServerData::FindItemInPackageByItemId(itemId);
    return stack ? stack->Count : 0;
}

std::vector<std::string> WorkshopTest::Rows(const std::string& list) {
    std::vector<std::string> rows;
    for (engine::Node* row : game.Find(list + "/Viewport/Content").Children())
        if (row->ActiveSelf()) rows.push_back(row->GetComponent<engine::Text>()->text);
    return rows;
}

void WorkshopTest::Shot(const std::string& name) {
    // A toast has to be checked before a shot is taken, not after.
    game.StepSeconds(1.5);  // toasts fade
    ShellTest::Shot(name);
}
