// Opening the bag panel on a bag of 1,000 pieces, and the character sheet's grid of them sorted by power (target
// under 8 ms each, half a frame): the panel is shown again with every piece in the client state.
#include <benchmark/benchmark.h>

#include "engine/templates/templates.h"
#include "item_screen.h"
#include "items/bag/bag_components.h"
#include "items/bag/package_page.h"
#include "items/bag/role_equip_page.h"
#include "net/server_data.h"
#include "tables/tables.h"

namespace {

struct BagScreen : ItemScreen {
    explicit BagScreen(int32_t pieces) {
        bag::RegisterComponents();
        ServerData::SetRoleData(Role(pieces));
        ServerData::storage = Shared<LogicSer::ResGetStorageData>::Make();
        ServerData::storage->CommonPackageSize = 40;
    }
    ~BagScreen() {
        ServerData::ClearData();
        ServerData::storage = {};
    }

    // A role holding that many unworn pieces of every equipment row, quality, level and strengthening.
    static Shared<LogicSer::GamePlayer> Role(int32_t pieces) {
        auto role = Shared<LogicSer::GamePlayer>::Make();
        role->Level = 60;
        role->RoleAttribute = Shared<LogicSer::Attribute>::Make();
        role->Package = Shared<LogicSer::Package>::Make();
        role->Package->MaxSizeEquip = pieces;
        const auto rows = ConfigManager::GetConfigList<PlanTable::Item>();
        for (int32_t i = 0; i < pieces; ++i) {
            const auto* row = rows[size_t(i * 37) % rows.size()];
            auto piece = Shared<LogicSer::Item>::Make();
            piece->ItemUUID = 10000 + i;
            piece->ItemId = row->Id;
            piece->ItemType = static_cast<LogicSer::EquipType>(row->EquipType);
            piece->Count = 1;
            piece->Rank = 1 + i % 4;
            piece->Lv = 1 + i % 60;
            piece->StrengthLevel = i % 7;
            role->Package->EquipList[piece->ItemUUID] = piece;
        }
        return role;
    }

    engine::Node& Panel(const char* path) {
        engine::Node* panel = engine::Templates::Current().Build(path, &engine->GetScene().Root());
        engine->Frame();
        return *panel;
    }
};

void BagOpenThousandPieces_under_8ms(benchmark::State& state) {
    BagScreen screen(1000);
    engine::Node& panel = screen.Panel("UI/Home/PackagePage");
    for (auto _ : state) {
        panel.SetActive(false);
        panel.SetActive(true);  // the tab and the storage are drawn again from the client state
    }
    state.counters["listed"] = double(panel.GetComponent<PackagePage>()->Listed().size());
}
BENCHMARK(BagOpenThousandPieces_under_8ms)->Unit(benchmark::kMillisecond);

void CharacterGridThousandPieces_under_8ms(benchmark::State& state) {
    BagScreen screen(1000);
    auto& page = *screen.Panel("rolePackage/rolePackage").GetComponent<RoleEquipPage>();
    for (auto _ : state) page.LoadPackageEquipItem();
    state.counters["listed"] = double(page.Listed().size());
}
BENCHMARK(CharacterGridThousandPieces_under_8ms)->Unit(benchmark::kMillisecond);

}  // namespace
