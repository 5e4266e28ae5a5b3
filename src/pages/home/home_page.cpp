/*
 * Fills the home tab from the role's server data and the design tables, and turns taps into page
 * openings or a map change request. Awake finds the two lists, the first start binds the tool bar,
 * and UpdateUI hands each list a callback that draws one row per index. A confirmed map change is
 * sent once the running battle has ended, and its answer updates the shared role data and the
 * battle before the lists are drawn again. Without role data the lists stay untouched.
 */
#include "pages/home/home_page.h"

#include <algorithm>
#include <string>

#include "battle/challenges/tower_page.h"
#include "battle/main_line/battle_manager.h"
#include "boot/assets/resources_loader.h"
#include "engine/controls/image.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "tables/config_data.h"
#include "tables/config_manager.h"
#include "tables/records/world.h"
#include "toolkit/event_manager.h"
#include "toolkit/motion_helpers.h"
#include "ui/extent_of_tips.h"
#include "ui/markers.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

constexpr const char* kInstanceBackAtlas = "common_p/InstanceBack";
constexpr int32_t kWorldBossZone = 1;

}  // namespace

// With maps 1 to 3 passed and 10 in the table the list has 5 rows: maps 1 to 4 open and map 5
// locked. With 9 passed, 11 is cut to 10, so no row points past the table.
int32_t HomePage::MapRowCount(const LogicSer::GamePlayer& role) {
    const auto maps = static_cast<int32_t>(ConfigData::Of<PlanTable::GameMap>().RowCount());
    return std::min(static_cast<int32_t>(role.PassMap.size()) + 2, maps);
}

// The index doubles as the previous map's id: row 2 stands for map 3 and asks whether map 2 is
// passed. Row 0 has no previous map, hence its own case.
bool HomePage::MapRowOpen(const LogicSer::GamePlayer& role, int32_t index) {
    return index == 0 || role.PassMap.contains(index);
}

void HomePage::RemapRefs(const engine::RefRemap& remap) {
    remap(mapContent);
    remap(instanceContent);
}

void HomePage::Awake() {
    engine::Node& self = GetNode();
    mapContent = Utils::FindQuietly<InfinityScrollView>(self, "ScrollView01/Viewport/Content");
    instanceContent = Utils::FindQuietly<InfinityScrollView>(self, "ScrollView02/Viewport/Content");
}

// The shell builds the panel active and hides it in the same call; the first frame it is really shown starts it.
void HomePage::Start() { FirstShown(); }

// Until FirstShown has run this does nothing, so the enabling during construction draws no lists;
// each later return to the tab refreshes them.
void HomePage::OnEnable() {
    if (shown) UpdateUI();
}

void HomePage::FirstShown() {
    shown = true;
    engine::Node& self = GetNode();
    if (engine::Node* tower = self.Find("ToolBar/Tool01")) {
        auto gate = UIManager::CheckUnlockSystem(*tower, SystemType::Tower);
        Utils::Btn(*tower, [gate] {
            if (!gate()) return;
            PageArgs args;
            args._buttonPlace = ButtonPlace::Left_Bottom;
            engine::Node* page = UIManager::OpenSecondaryPage(PageType::Tower, args);
            auto* tower = page ? page->GetComponent<TowerPage>() : nullptr;
            const auto& role = ServerData::GetRoleData();
            if (!tower || !role) return;
            // The day's failures, then the floor, whose change draws the list again.
            tower->FailedTime(role->EndlessFailedTime);
            tower->PassedFloorCount(role->EndlessTower);
        });
    }
    if (engine::Node* mail = self.Find("ToolBar/Tool02")) {
        // The tap can come long after this call, so the button is held by a handle and tested
        // before its dot is cleared.
        engine::Ref<engine::Node> button = mail;
        Utils::Btn(*mail, [button] {
            UIManager::OpenDialog(PageType::MailBoxPage);
            if (button) Extend::SetRedDotOff(*button);
        });
        EventManager::Add(EventManager::EType::NewMail_Received, this, &HomePage::OnNewMail);
    }
    if (engine::Node* signIn = self.Find("ToolBar/Tool03"))
        Utils::Btn(*signIn, [] { UIManager::OpenDialog(PageType::SignInPage); });
    if (engine::Node* settings = self.Find("ToolBar/Tool04"))
        Utils::Btn(*settings, [] {
            PageArgs args;
            args._buttonPlace = ButtonPlace::None;
            args._showBack = false;
            UIManager::OpenSystemPage(PageType::Setting, args);
        });
    UpdateUI();
}

void HomePage::OnNewMail() {
    if (engine::Node* mail = GetNode().Find("ToolBar/Tool02")) Extend::SetOnRedDot(*mail);
}

void HomePage::UpdateUI() {
    const auto& role = ServerData::GetRoleData();
    if (!role) return;
    // Both fill callbacks outlive this call, so they hold the page by a handle and do nothing once
    // it is gone.
    engine::Ref<HomePage> me = this;
    if (mapContent) {
        mapRows = MapRowCount(*role);
        mapContent->OnFill = [me](engine::Node* row, int32_t index) {
            if (me && row) me->FillMapRow(*row, index);
        };
        mapContent->Setup(mapRows);
        mapContent->InternalReload();
    }
    if (instanceContent) {
        instanceContent->OnFill = [me](engine::Node* row, int32_t index) {
            if (me && row) me->FillZoneRow(*row, index);
        };
        instanceContent->Setup(static_cast<int32_t>(ConfigData::Of<PlanTable::Zones>().RowCount()));
        instanceContent->InternalReload();
    }
    if (mapContent && mapContent->scrollRect && mapRows > 0) {
        // The target is the current map's share of the row count: map 3 of 5 rows gives 0.6. The
        // test of mapRows keeps the division away from zero.
        const float to = static_cast<float>(role->MapId) / static_cast<float>(mapRows);
        engine::Ref<InfinityScrollView> list = mapContent;
        // The rows follow the scroll on every step of it.
        UtilsExtend::ScrollToX(*mapContent->scrollRect, to, kScrollSeconds).OnUpdate([list] {
            if (list) list->InternalReload();
        });
    }
}

void HomePage::FillMapRow(engine::Node& row, int32_t index) {
    const auto& role = ServerData::GetRoleData();
    if (!role) return;
    const int32_t mapId = index + 1;
    if (auto* cell = row.GetComponent<MapItem>()) cell->UpdateUI(mapId);
    const bool open = MapRowOpen(*role, index);
    if (engine::Node* lock = row.Find("Lock")) lock->SetActive(!open);
    if (engine::Node* touch = row.Find("TouchLayer")) {
        engine::Ref<HomePage> me = this;
        // The open state is captured as it was at this fill, so the tap answers by it until the
        // row is filled again.
        Utils::Btn(*touch, [me, open, mapId] {
            if (!open) return ExtentOfTips::Fly(kLockedMap);
            if (me) me->OnMapClick(mapId);
        });
    }
}

void HomePage::FillZoneRow(engine::Node& row, int32_t index) {
    const int32_t zoneId = index + 1;
    auto gate = UIManager::CheckUnlockSystem(row, SystemType::WorldBoss);
    engine::Ref<HomePage> me = this;
    if (engine::Node* join = row.Find("Join"))
        Utils::Btn(*join, [me, gate, zoneId] {
            if (gate() && me) me->OnInstanceClick(zoneId);
        });
    if (auto* back = Utils::FindQuietly<engine::Image>(row, "Back"))
        back->sprite = HotfixHost::ResourcesLoader::LoadAtlasSprite(kInstanceBackAtlas, "01");
    if (auto* title = Utils::FindQuietly<engine::Text>(row, "Title")) {
        const auto* zone = extendOfConfig::GetConfigById<PlanTable::Zones>(zoneId);
        // A zone id without a table row clears the title, so no earlier text is left standing.
        title->text = zone ? zone->Name : std::string();
    }
}

void HomePage::OnMapClick(int32_t mapID) {
    const auto& role = ServerData::GetRoleData();
    if (!role) return;
    // Tapping the map already in use sends nothing; it switches the main bar to the Combat tab
    // instead.
    if (role->MapId == mapID) {
        if (UIManager::instance && UIManager::instance->MainBarGroup)
            if (auto* combat = Utils::FindQuietly<engine::Toggle>(*UIManager::instance->MainBarGroup, "Combat"))
                combat->SetIsOn(true);
        return;
    }
    const auto* row = extendOfConfig::GetConfigById<PlanTable::GameMap>(mapID);
    if (!row) return;
    engine::Ref<HomePage> me = this;
    ExtentOfTips::Confirm("确定更换地图至 " + row->MapName, [me, mapID] {
        if (!LogicService::instance || !net::HasConnection(LogicService::instance->net, "the map change")) return;
        // The answer handler is registered before the request can go out, so the answer finds it
        // in place. It works from the captured mapID, not from the message.
        LogicService::instance->net->RegistFunc<LogicSer::ResChangeMap>(
            LogicSer::MsgId::ChangeMap, [me, mapID](const Shared<LogicSer::ResChangeMap>&) {
                ServerData::setCurMap(mapID);
                if (BattleManager::instance) BattleManager::instance->ChangeMap();
                ExtentOfTips::Fly(kMapChanged, ExtentOfTips::kYellow);
                // Only the redraw needs the page: the role data, the battle and the tip are
                // handled even when it is gone.
                if (me) me->UpdateUI();
            });
        const auto send = [mapID] {
            // Checked a second time because the battle may end long after the confirmation, and
            // the connection can be lost in between.
            if (!LogicService::instance || !net::HasConnection(LogicService::instance->net, "the map change")) return;
            LogicService::instance->net->SendDataToServer<LogicSer::ReqChangeMap>(
                LogicSer::MsgId::ChangeMap, [mapID](LogicSer::ReqChangeMap& req) { req.MapId = mapID; });
        };
        // The map changes between two battles: the request waits for the end of the one running.
        if (BattleManager::instance)
            BattleManager::instance->ConfirmBattleEnd(send);
        else
            send();
    });
}

void HomePage::OnInstanceClick(int32_t instanceID) {
    // The other zones have rows too, but a tap on them ends here.
    if (instanceID != kWorldBossZone) return;
    PageArgs args;
    args._showBack = false;
    UIManager::OpenSecondaryPage(PageType::WorldBoss, args);
}
