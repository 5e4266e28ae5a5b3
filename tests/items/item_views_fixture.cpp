/*
 * Builds the shell around the item widget and the detail window, and empties the shared client
 * state and resource caches afterwards. Components are registered before the window is made from
 * its template, and the window's node gets the name that kWindow looks for. CardPath turns a
 * card's position into a path through the live tree, and Card and Rows build on it.
 */
#include "item_views_fixture.h"

#include "boot/assets/hu_resources.h"
#include "boot/assets/resources_loader.h"
#include "engine/controls/text.h"
#include "engine/templates/templates.h"
#include "items/widgets/item_views.h"
#include "net/server_data.h"
#include "platform/package.h"

ItemViewsTest::ItemViewsTest() {
    items::RegisterComponents();
    engine::Node* window = engine::Templates::Current().Build(EquipSecondPage::kTemplate, &shell->GetNode());
    window->name = "equipAttribute";
    auto role = std::make_shared<LogicSer::GamePlayer>();
    // Level 20 decides whether a card prints the needed level in green or red.
    role->Level = 20;
    ServerData::SetRoleData(Shared<LogicSer::GamePlayer>(role));
    game.Step();
}

ItemViewsTest::~ItemViewsTest() {
    ServerData::ClearData();
    TipsManager::InstallItemRows({});
    HotfixHost::ResourcesLoader::ClearCache();
    HotfixHost::HUResources::RemoveAllPackage(false);
}

Shared<LogicSer::Item> ItemViewsTest::Item(int32_t id, int32_t rank, int32_t lv, int32_t strength, int64_t count) {
    auto item = std::make_shared<LogicSer::Item>();
    item->ItemId = id;
    item->Rank = rank;
    item->Lv = lv;
    item->StrengthLevel = strength;
    item->Count = count;
    return Shared<LogicSer::Item>(item);
}

ItemSlot& ItemViewsTest::Slot() {
    if (!holder) {
        // The holder is made once and reused, so repeated calls within a test work on the same
        // holder.
        holder = engine::Node::Create("holder", &shell->GetNode());
        holder->sizeDelta = {100, 100};
    }
    ItemSlot* widget = items::SlotIn(*holder);
    if (!widget) throw std::runtime_error("no item widget");
    return *widget;
}

std::string ItemViewsTest::CardPath(int card, std::string_view child) const {
    const engine::Node* layout = EquipSecondPage::getInstance()->layout.Get();
    std::string path = std::string(kWindow) + "/layOut/" + layout->Child(size_t(card))->name;
    if (!child.empty()) path += "/" + std::string(child);
    return path;
}

engine::Node& ItemViewsTest::Card(int card) { return game.Find(CardPath(card)); }

std::vector<std::string> ItemViewsTest::Rows(int card, std::string_view list) {
    std::vector<std::string> rows;
    // Hidden rows are skipped because lists keep unused rows for later. A visible row must carry a
    // Text.
    for (engine::Node* row : game.Find(CardPath(card, std::string(list) + "/Viewport/Content")).Children())
        if (row->ActiveSelf()) rows.push_back(row->GetComponent<engine::Text>()->text);
    return rows;
}

::testing::AssertionResult ItemViewsTest::WindowShown() { return game.OnScreen(kWindow); }

void ItemViewsTest::Settle() { game.StepSeconds(2.1); }
