/*
 * Drives the client and the sandbox server side by side, so that a test can act through the
 * interface and then compare what both hold. Entering stocks the role first and then requests the
 * storage, which arrives by message and is kept in the static client state until the destructor
 * clears it. Panels are built from templates into the shell, and their cells and buttons are
 * addressed by path. Server state is reached through Inspect: the readers hand out copies or plain
 * numbers, while ChangeServer edits the records in place.
 */
#include "bag_fixture.h"

#include <algorithm>

#include "engine/controls/text.h"
#include "engine/templates/templates.h"
#include "items/bag/bag_components.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "world/world.h"

BagTest::BagTest() { bag::RegisterComponents(); }

// The storage is static and would otherwise be seen by the next test.
BagTest::~BagTest() { ServerData::storage = {}; }

void BagTest::EnterAndLoad(const std::function<void(sandbox::World&, sandbox::RoleRecord&)>& stock) {
    EnterWith(stock);
    bool stored = false;
    // The callback writes to a local flag by reference, so this method must not return before the
    // answer has come. The Until below sees to that.
    LogicService::instance->net->SendAndListen<LogicSer::ReqGetStorageData, LogicSer::ResGetStorageData>(
        LogicSer::MsgId::GetStorageData, [&](const Shared<LogicSer::ResGetStorageData>& answer) {
            ServerData::storage = answer;
            stored = true;
        });
    Until([&] { return stored; }, "the storage");
}

void BagTest::EmptyGoods(sandbox::RoleRecord& role) {
    auto& goods = role.Player->Package->Items;
    // The uids are gathered first because erasing from the map while looping over it would
    // invalidate the iterator in use.
    std::vector<int64_t> uids;
    for (const auto& [uid, item] : goods)
        if (uid != kGold && uid != 3001) uids.push_back(uid);
    for (const int64_t uid : uids) goods.erase(uid);
}

engine::Node& BagTest::ShowPanel(const char* path) {
    engine::Node* panel = engine::Templates::Current().Build(path, shell->uiGroup.Get());
    panel->SetActive(true);
    // Moves the panel behind its siblings in the order, which puts it on top. The step that
    // follows lets it run a frame before a test looks at it.
    panel->SetAsLastSibling();
    game.Step();
    return *panel;
}

std::string BagTest::CellPath(const std::string& content, int32_t i, int32_t columns) const {
    // Rows and columns both count from 0: with 7 columns, cell 9 is "item_1/c2".
    return content + "/item_" + std::to_string(i / columns) + "/c" + std::to_string(i % columns);
}

std::string BagTest::WindowButton(int button) {
    const engine::Node* layout = EquipSecondPage::getInstance()->layout.Get();
    // The card's name is read from the layout at the time of the call, so the window must already
    // hold a card. Button 0 has no number in its name, and the next one is "btn1".
    return "UIManager/equipAttribute/layOut/" + layout->Child(0)->name + "/btnList/btn" +
           (button == 0 ? std::string() : std::to_string(button));
}

void BagTest::WaitForRefusal(const std::string& text) {
    Until(
        [&] {
            // Matches a part of the text, so a toast may say more than the test names. Empty
            // entries in the list are passed over.
            for (const auto& toast : TipsManager::GetInstance().ShowingToasts())
                if (toast && toast->GetComponent<engine::Text>()->text.find(text) != std::string::npos) return true;
            return false;
        },
        "the refusal \"" + text + "\"");
}

::testing::AssertionResult BagTest::WindowShown() { return game.OnScreen(EquipSecondPage::getInstance()->GetNode()); }

std::vector<LogicSer::Item> BagTest::ServerStorage() {
    std::vector<LogicSer::Item> stored;
    const int64_t roleUid = ServerData::GetRoleData()->UUID;
    servers->Inspect([&](sandbox::World& world) {
        const auto* account = world.Account(world.Role(roleUid)->AccountId);
        // Clones the items so that the result stays valid and unchanged after the inspection ends.
        for (const auto& item : account->Storage) stored.push_back(*Proto::CloneObject(*item));
    });
    return stored;
}

uint32_t BagTest::ServerStorageSize() {
    uint32_t cells = 0;
    const int64_t roleUid = ServerData::GetRoleData()->UUID;
    servers->Inspect(
        [&](sandbox::World& world) { cells = world.Account(world.Role(roleUid)->AccountId)->StorageSize; });
    return cells;
}

Shared<LogicSer::GamePlayer> BagTest::ServerRole() {
    Shared<LogicSer::GamePlayer> copy;
    const int64_t roleUid = ServerData::GetRoleData()->UUID;
    servers->Inspect([&](sandbox::World& world) { copy = Proto::CloneObject(*world.Role(roleUid)->Player); });
    return copy;
}

void BagTest::ChangeServer(
    const std::function<void(sandbox::World&, sandbox::AccountRecord&, sandbox::RoleRecord&)>& change) {
    const int64_t roleUid = ServerData::GetRoleData()->UUID;
    servers->Inspect([&](sandbox::World& world) {
        auto* role = world.Role(roleUid);
        change(world, *world.Account(role->AccountId), *role);
        // Called after the edit, so the world is told of the change once the records are complete.
        world.Changed();
    });
}
