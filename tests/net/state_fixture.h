// What the client-state tests share: a presenter that records what the top bar and the combat screen were asked,
// counters of the bus events, per-test preferences, the log, and records built from the real catalogue and tables.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "net/presenter.h"
#include "net/server_data.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "quiet_presenter.h"
#include "tables/tables.h"
#include "toolkit/event_manager.h"
#include "toolkit/player_cache.h"

namespace statetest {

// Records calls in plain members instead of drawing anything. Loading hands back 0 as its mask id
// and EndMask ignores whichever id it gets, so code that opens and closes a loading mask runs
// through without a screen.
class StatePresenter final : public QuietPresenter {
  public:
    int64_t Loading(std::string_view, double) override { return 0; }
    void EndMask(int64_t) override {}
    void QuitApplication() override {}

    void TopUIShow() override { ++topBarShows; }
    // Each call adds an entry in call order, duplicates included, so a test can check sequence and
    // number as well as content.
    void GoodsAnimation(int32_t itemId, int64_t count) override { flights.emplace_back(itemId, count); }
    void FlashRoleLevel() override { ++levelFlashes; }
    void SetBattleCntBaseline(const LogicSer::Attribute& attribute) override { baselines.push_back(attribute.Hp); }
    void ChangeFashion(int32_t fashionId) override { fashions.push_back(fashionId); }

    int topBarShows = 0;
    int levelFlashes = 0;
    std::vector<std::pair<int32_t, int64_t>> flights;
    std::vector<int64_t> baselines;  // the Hp of each baseline set, enough to tell them apart
    std::vector<int32_t> fashions;
};

// Bus events are counted by free functions, which the bus never drops.
struct EventCounts {
    // Static because the listeners are free functions with no object to write to. The counts
    // therefore outlive a test, and SetUp has to zero them.
    static inline int equipChanged = 0;
    static inline int attributeChanged = 0;
    static inline int seatChanged = 0;
    static void OnEquip() { ++equipChanged; }
    static void OnAttribute() { ++attributeChanged; }
    static void OnSeat() { ++seatChanged; }
};

using ItemPtr = Shared<LogicSer::Item>;

inline ItemPtr MakeItem(int64_t uid, int32_t itemId, int64_t count,
                        LogicSer::EquipType type = LogicSer::EquipType::ItemTypeEquipMaterial) {
    auto item = ItemPtr::Make();
    item->ItemUUID = uid;
    item->ItemId = itemId;
    item->Count = count;
    item->ItemType = type;
    return item;
}

// A weapon with a Count of 1; only its rank, level and strength vary between tests.
inline ItemPtr MakePiece(int64_t uid, int32_t itemId, int32_t rank, int32_t lv, int32_t strength = 0) {
    auto item = MakeItem(uid, itemId, 1, LogicSer::EquipType::ItemTypeWEAPON);
    item->Rank = rank;
    item->Lv = lv;
    item->StrengthLevel = strength;
    return item;
}

// Returns the item it marked, so the call can wrap MakeItem or MakePiece inside an argument list.
inline ItemPtr Changed(ItemPtr item, LogicSer::ChangeType change) {
    item->ChangeType = change;
    return item;
}

// The first goods row that passes the test; the tests state which kind of row they need instead of an id.
template <class Test>
const PlanTable::Stuff& StuffWhere(Test test) {
    // Rows are tried in list order and the result refers to the table's own row, so it must not be
    // kept beyond the loaded tables.
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Stuff>()) {
        if (test(*row)) return *row;
    }
    // Throwing ends the test with a clear reason, where a default row would let it run on with the
    // wrong goods.
    throw std::logic_error("the goods table has no such row");
}

inline const PlanTable::Stuff& Material() {
    return StuffWhere([](const PlanTable::Stuff& row) { return row.ItemType == 7; });
}
inline const PlanTable::Stuff& SkillBook() {
    // Both conditions are needed: a row of ItemType 1 whose SkillId is 0 is passed over.
    return StuffWhere([](const PlanTable::Stuff& row) { return row.ItemType == 1 && row.SkillId != 0; });
}
// Needs at least one row in the list, since front() of an empty list is undefined.
inline int32_t AnyEquipmentId() { return ConfigManager::GetConfigList<PlanTable::Item>().front()->Id; }

class StateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder, and
        // the test name separates tests within one process.
        folder =
            std::filesystem::temp_directory_path() / ("server_data_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run skips TearDown, so a folder left under a reused process id is removed
        // before the store can read its old preferences.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        store.emplace(folder / "prefs.json");
        // Only the address is passed, so the store must stay in place until TearDown has replaced
        // it with null.
        PlayerCache::Use(&*store);
        net::InstallPresenter(&presenter);
        ForgetEverything();
        EventManager::Add(EventManager::EType::EqupChanged, EventListener::Of(&EventCounts::OnEquip));
        EventManager::Add(ServerData::AttributeChange, EventListener::Of(&EventCounts::OnAttribute));
        EventManager::Add(ServerData::MenPaiReplaced, EventListener::Of(&EventCounts::OnSeat));
        // Zeroed after the state is cleared, so that neither the previous test's counts nor events
        // raised by the clearing are left in them.
        EventCounts::equipChanged = EventCounts::attributeChanged = EventCounts::seatChanged = 0;
        // The observer captures this fixture and must be removed before the fixture dies. The text
        // arrives as a view, so it is copied into a string to outlive the call.
        logObserver = platform::log::AddObserver(
            [this](platform::log::Level level, std::string_view text) { log.emplace_back(level, std::string(text)); });
        // Assigned in place, so the address installed above stays valid while whatever the earlier
        // steps recorded is dropped.
        presenter = StatePresenter();
    }
    // The observer goes first, so clearing adds nothing to the log. The state is cleared while the
    // presenter and preferences are still installed, and the store is destroyed before its folder.
    void TearDown() override {
        platform::log::RemoveObserver(logObserver);
        ForgetEverything();
        net::InstallPresenter(nullptr);
        PlayerCache::Use(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
    }

    // Also what ClearData keeps, so that no test sees another's state.
    static void ForgetEverything() {
        ServerData::UseGameConnection(nullptr);
        ServerData::ClearData();
        ServerData::mailBox.clear();
        ServerData::posSkillList.clear();
        ServerData::userInfo = {};
        ServerData::instanceData = {};
        ServerData::pkBattleData = {};
        ServerData::fashion(0);
    }

    // A role with an empty bag and an attribute set, entered through the real storing rule.
    Shared<LogicSer::GamePlayer> EnterRole(int64_t uuid = 4242) {
        auto role = Shared<LogicSer::GamePlayer>::Make();
        role->UUID = uuid;
        role->Name = Text("李寻欢");
        role->Level = 1;
        role->MaxExp = 100;
        role->Package = Shared<LogicSer::Package>::Make();
        role->RoleAttribute = Shared<LogicSer::Attribute>::Make();
        role->RoleAttribute->Hp = 1000;
        ServerData::SetRoleData(role);
        return role;
    }
    // Follows the role and its package without a check, so EnterRole has to come first.
    LogicSer::Package& Bag() { return *ServerData::GetRoleData()->Package; }

    // Counts entries of exactly this level that contain the text anywhere. An entry holding the
    // text twice still counts once.
    int Logged(platform::log::Level level, std::string_view text) const {
        int count = 0;
        for (const auto& [l, entry] : log) count += l == level && entry.find(text) != std::string::npos;
        return count;
    }

    StatePresenter presenter;
    std::filesystem::path folder;
    // Optional so that it can be built once SetUp knows the folder and destroyed in TearDown
    // before the folder is removed.
    std::optional<platform::Preferences> store;
    std::vector<std::pair<platform::log::Level, std::string>> log;
    int logObserver = 0;
};

}  // namespace statetest
