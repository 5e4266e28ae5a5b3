/*
 * Prepares a role on the sandbox server, enters the game with it and gives tests the paths and
 * texts of the sect's pages. The constructor registers components and configures the log before
 * any page is built; EnterInSect then stocks the role, and Hub or OpenPage puts nodes on the
 * screen. Server state is read as a copy through ServerRole and altered through ChangeServerRole,
 * both of which find the role by the client's uid and so need a role that has entered.
 */
#include "sect_fixture.h"

#include "engine/controls/text.h"
#include "engine/templates/templates.h"
#include "items/sect/sect_components.h"
#include "items/skills/skill_components.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "tables/tables.h"
#include "toolkit/log_push.h"
#include "toolkit/number_format.h"
#include "world/world.h"

SectTest::SectTest() {
    sect::RegisterComponents();
    skills::RegisterComponents();  // the library shows each book's skill with the skill widget
    // The store and the library report each purchase to the log server.
    LogPush::Configure({"127.0.0.1:" + std::to_string(servers->LogPort()), "device-1", "desk"});
}

SectTest::~SectTest() { hub = nullptr; }

void SectTest::EnterInSect(int32_t sectId, LogicSer::MenPaiPersonType rank,
                           const std::function<void(sandbox::World&, sandbox::RoleRecord&)>& more) {
    EnterWith([&](sandbox::World& world, sandbox::RoleRecord& role) {
        auto& player = *role.Player;
        // Marks the level that each system asks for as passed, so no page stays locked.
        for (const auto* gate : ConfigManager::GetConfigList<PlanTable::SystemUnlock>())
            player.PassMap[gate->OpenCross] = true;
        // A sect id without a row, such as 0, skips this block: the role keeps its sect data as it
        // was and the rank goes unused.
        if (const auto* row = extendOfConfig::GetConfigById<PlanTable::MenPai>(sectId)) {
            player.RoleMenPaiData->MenPai = row->Id;
            player.RoleMenPaiData->MenPaiName = Text(row->Name);
            player.RoleMenPaiData->MenPaiLv = rank;
        }
        // Runs last, so a test can override what was set above.
        if (more) more(world, role);
    });
}

engine::Node& SectTest::Hub() {
    // The hub is built on the first call and reused afterwards; the step after building lets it
    // run a frame before it is used.
    if (hub) return *hub;
    hub = engine::Templates::Current().Build("shimen/shimen", &*shell->uiGroup);
    UIManager::SetUI(*hub, UIManager::UIType::ShiMen);
    game.Step();
    return *hub;
}

std::string SectTest::HubPath(const std::string& child) { return Hub().Path() + (child.empty() ? "" : "/" + child); }

void SectTest::ShowHubAgain() {
    // Hub() builds it if needed, so the pointer is valid below. The step between hiding and
    // showing gives the hidden state a frame of its own.
    Hub().SetActive(false);
    game.Step();
    hub->SetActive(true);
    game.Step();
}

std::string SectTest::OpenPage(PageType type, bool dialog) {
    PageArgs args;
    args._buttonPlace = ButtonPlace::None;
    engine::Node* page = dialog ? UIManager::OpenDialog(type, args) : UIManager::OpenSecondaryPage(type, args);
    if (!page) throw driver::DriverError("the page did not open");
    // Every frame has one name; a test that opens two pages tells their paths apart by the frame's page.
    if (engine::Node* frame = page->Parent()) frame->name = "PageFrame_" + page->name;
    game.StepSeconds(2.1);  // the slide and its input mask
    // Taken after the frame was renamed, since the path contains the frame's name.
    return page->Path();
}

Shared<LogicSer::GamePlayer> SectTest::ServerRole() {
    Shared<LogicSer::GamePlayer> copy;
    const int64_t uid = ServerData::GetRoleData()->UUID;
    // Cloned inside Inspect, so the test can read the result later without touching the server's
    // live object.
    servers->Inspect([&](sandbox::World& world) { copy = Proto::CloneObject(*world.Role(uid)->Player); });
    return copy;
}

void SectTest::ChangeServerRole(const std::function<void(LogicSer::GamePlayer&)>& change) {
    const int64_t uid = ServerData::GetRoleData()->UUID;
    servers->Inspect([&](sandbox::World& world) {
        change(*world.Role(uid)->Player);
        // Tells the world of the change once it has been made.
        world.Changed();
    });
}

std::string SectTest::TopWindowText() {
    // A window counts only if it is in use and visible in the tree; the first match in child order
    // is returned.
    for (engine::Node* child : game.Find("UIManager").Children())
        if (auto* window = child->GetComponent<TipsNode>(); window && window->InUse() && child->ActiveInHierarchy())
            return window->msgLine->GetComponent<engine::Text>()->text;
    throw driver::DriverError("no tip window is open");
}

// The toast's text carries its colour markup, so the plain text is wrapped the same way before it
// is compared.
void SectTest::WaitForRefusal(const std::string& text) { WaitForToast(UtilsExtend::ColorText(text, "red")); }

std::vector<std::string> SectTest::ShownTexts(const std::string& path) {
    std::vector<std::string> texts;
    const std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
        // A hidden node ends the walk for its whole subtree, so a hidden starting node gives an
        // empty list. A node's own text comes before its children's.
        if (!node.ActiveInHierarchy()) return;
        if (const auto* text = node.GetComponent<engine::Text>(); text && !text->text.empty())
            texts.push_back(text->text);
        for (engine::Node* child : node.Children()) walk(*child);
    };
    walk(game.Find(path));
    return texts;
}
