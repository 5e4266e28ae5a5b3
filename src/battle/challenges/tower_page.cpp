/*
 * Fills a scroll list with tower floors and carries one fight from tap to reward. Rebuild gives
 * the list a fill callback that turns a row index into a floor number, and the cell then draws
 * itself from the role's EndlessTower. A tap goes back through FloorClick to a confirmation, then
 * through StartBattle and OnAnswer to OnBattleEnd. Cells and page share the role data in
 * ServerData, so OnAnswer stores the new floor there before a win rebuilds the list. Callbacks
 * hold engine::Ref handles and test them before use.
 */
#include "battle/challenges/tower_page.h"

#include <fmt/format.h>

#include <cstdlib>

#include "battle/challenges/challenge_scenes.h"
#include "boot/assets/load_extend.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "tables/tables.h"
#include "toolkit/log_push.h"
#include "toolkit/motion_helpers.h"
#include "ui/extent_of_tips.h"
#include "ui/utils.h"

namespace {

// Gives 0 while there is no role data; MarksOfFloor then leaves floor 1 open without a mark and
// locks the floors above it.
int32_t TowerFloor() {
    const auto& role = ServerData::GetRoleData();
    return role ? role->EndlessTower : 0;
}

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->GetNode().SetActive(shown);
}

}  // namespace

// With towerFloor 5, floor 4 is passed, floor 5 carries the head and floor 6 is locked. With
// towerFloor 0, floor 1 would count as locked by the comparison alone, hence the exception for it.
FloorMarks MarksOfFloor(int32_t floor, int32_t towerFloor) {
    FloorMarks marks;
    marks.pass = towerFloor > floor;
    marks.roleHead = towerFloor == floor;
    marks.locked = floor != 1 && towerFloor < floor;
    return marks;
}

// --- FloorItem.

void FloorItem::RemapRefs(const engine::RefRemap& remap) {
    remap(_title);
    remap(_pass);
    remap(_lock);
    remap(_monster);
    remap(_roleHead);
}

void FloorItem::InitUI() {
    // The list fills a reused cell many times; the flag keeps the lookups and the touch binding to
    // the first fill.
    if (init) return;
    init = true;
    engine::Node& self = GetNode();
    _title = Utils::Find<engine::Text>(self, "Title");
    _pass = Utils::Find<engine::Image>(self, "Pass");
    _lock = Utils::Find<engine::Image>(self, "Lock");
    _monster = Utils::Find<engine::Image>(self, "Monster");
    _roleHead = Utils::Find<engine::Image>(self, "roleHead");
    engine::Ref<FloorItem> cell = this;
    if (engine::Node* touch = self.Find("TouchLayer"))
        Utils::Btn(*touch, [cell] {
            if (cell) cell->OnTouch();
        });
}

void FloorItem::UpdateUI() {
    // -1 is the value a cell has before the list gives it a floor.
    if (FloorID == -1) return;
    const int32_t floor = FloorID;
    if (_title) _title->text = fmt::format("第{}层", floor);
    // Every mark is set for this floor: the cell may have shown another one before.
    const FloorMarks marks = MarksOfFloor(floor, TowerFloor());
    // Kept for OnTouch, so that a tap follows the same state as the lock on screen.
    _locked = marks.locked;
    // The list runs past the role's floor and may pass the end of the table. A floor without a row
    // shows its title and perhaps its lock, but no other mark.
    const auto* row = extendOfConfig::GetConfigById<PlanTable::EndlessTower>(floor);
    Show(_lock, marks.locked);
    Show(_pass, row && marks.pass);
    Show(_roleHead, row && marks.roleHead);
    Show(_monster, row != nullptr);
    if (!row) return;
    if (_monster && !row->MonList.empty()) {
        const std::string& first = row->MonList.front();
        // The monster's id is the text before the first '#': "1203#5" gives 1203. Without a '#',
        // find returns npos and the whole entry is converted; text that is no number gives 0.
        const int32_t monster = std::atoi(first.substr(0, first.find('#')).c_str());
        _monster->sprite = HotfixHost::LoadExtend::LoadMonsterHead(monster);
    }
    if (_roleHead && marks.roleHead && ServerData::GetRoleData())
        _roleHead->sprite = HotfixHost::LoadExtend::LoadMainRoleHead(*ServerData::GetRoleData());
}

void FloorItem::OnTouch() {
    if (FloorID == -1) return;
    // Floor 1 is never locked, so the lowest floor this message can name is 1, for a tap on floor
    // 2.
    if (_locked) return ExtentOfTips::Fly(fmt::format("请先通过第{}层", FloorID - 1));
    // Calls a copy, because a refill of this cell during the call would replace FloorClick while
    // it is still running.
    if (const auto call = FloorClick) call(FloorID);
}

// --- TowerPage.

void TowerPage::RemapRefs(const engine::RefRemap& remap) { remap(floorContent); }

void TowerPage::Awake() {
    floorContent = Utils::Find<InfinityScrollView>(GetNode(), "ScrollView/Viewport/Content");
    // A count set before Awake is drawn here, since Rebuild returns early while floorContent is
    // null; a count set later triggers its own Rebuild.
    Rebuild();
}

// Takes the failures used up and shows those left: with a limit of 5, a value of 2 shows 3.
void TowerPage::FailedTime(int32_t value) {
    failedTime = value;
    if (auto* time = Utils::Find<engine::Text>(GetNode(), "Time"))
        time->text = fmt::format("失败剩余次数：{}", ConfigManager::GetGlobalData().EndlessTowerTime - value);
}

void TowerPage::PassedFloorCount(int32_t value) {
    passedFloorCount = value;
    // A value of 7 gives 17 rows, floors 1 to 17.
    realFloorCount = value + kFloorsAbove;
    Rebuild();
}

void TowerPage::Rebuild() {
    if (!floorContent) return;
    engine::Ref<TowerPage> self = this;
    // The first floor stands at the foot of the list, the highest at its head, so that the scroll below brings the
    // role's own floor into view.
    floorContent->OnFill = [self](engine::Node* row, int32_t index) {
        auto* cell = row ? row->GetComponent<FloorItem>() : nullptr;
        if (!self || !cell) return;
        // With 17 rows, index 0 is floor 17 and index 16 is floor 1. The floor must be set before
        // UpdateUI, which draws from it. The count is read from the page at fill time, not
        // captured.
        cell->FloorID = self->realFloorCount - index;
        cell->InitUI();
        cell->UpdateUI();
        cell->FloorClick = [self](int32_t floor) {
            if (self) self->OnFloorClick(floor);
        };
    };
    floorContent->Setup(realFloorCount);
    floorContent->InternalReload();
    // Without rows the share below would divide by zero.
    if (realFloorCount <= 0 || !floorContent->scrollRect) return;
    // The share of the rows that stand above the role's floor: with 7 passed and 17 rows it is 10
    // / 17, about 0.59; with none passed it is 10 / 10, or 1.
    const float to = float(realFloorCount - passedFloorCount) / float(realFloorCount);
    engine::Ref<InfinityScrollView> list = floorContent;
    // Reloading at each step of the motion keeps the rows in line with the moving position.
    UtilsExtend::ScrollToY(*floorContent->scrollRect, to, 1).OnUpdate([list] {
        if (list) list->InternalReload();
    });
}

// The tapped floor goes no further: the request sent after the confirmation names no floor.
void TowerPage::OnFloorClick(int32_t) {
    engine::Ref<TowerPage> self = this;
    ExtentOfTips::Confirm("确定进入试炼塔战斗吗？", [self] {
        if (self) self->StartBattle();
    });
}

void TowerPage::StartBattle() {
    const auto& role = ServerData::GetRoleData();
    if (!role) return;
    if (role->EndlessFailedTime >= ConfigManager::GetGlobalData().EndlessTowerTime)
        return ExtentOfTips::Fly("无尽塔今日失败次数已达上限");
    // A fight still being replayed is brought back on its page instead of a second one being
    // requested.
    if (const auto* scene = ChallengeScenes::Find(ChallengeScenes::BattleType::EndlessBattle);
        scene && scene->InBattle()) {
        ChallengeScenes::OpenBattlePage(PageType::TowerBattle, ButtonPlace::None);
        return;
    }
    if (!LogicService::instance || !LogicService::instance->net) return;
    auto& net = *LogicService::instance->net;
    net.SendDataToServer<LogicSer::ReqStartEndlessBattle>(LogicSer::MsgId::StartEndlessBattle, {}, true);
    engine::Ref<TowerPage> self = this;
    net.RegistFunc<LogicSer::ResStartEndlessBattle>(LogicSer::MsgId::StartEndlessBattle,
                                                    [self](const Shared<LogicSer::ResStartEndlessBattle>& answer) {
                                                        if (self) self->OnAnswer(answer);
                                                    });
}

void TowerPage::OnAnswer(const Shared<LogicSer::ResStartEndlessBattle>& answer) {
    LogPush::NewLog(LogPush::LogType::GamePlay, [](LogPush::LogBean& bean) {
        bean.Message = "无尽塔";
        bean.SdkName = ChallengeScenes::AccountName();
    });
    BattleInstance* page = ChallengeScenes::OpenBattlePage(PageType::TowerBattle, ButtonPlace::None);
    if (!page) return;
    BattleInstance* scene = ChallengeScenes::Register(ChallengeScenes::BattleType::EndlessBattle, *page);
    const auto& role = ServerData::GetRoleData();
    // Must be read before the next line overwrites it, as the comparison decides an answer without
    // a record: 7 before and 8 now is a win, 7 and 7 a loss.
    const int32_t before = role ? role->EndlessTower : 0;
    if (role) role->EndlessTower = answer->CurTower;
    const int32_t curTower = answer->CurTower;
    const auto reward = answer->List;
    // An answer without its record has nothing to replay; its result stands at once, and its window closes the
    // battle page, which has no Return of its own.
    if (!answer->Data) return OnBattleEnd(curTower > before, curTower, reward);
    scene->readBattleData(answer->Data, 0, kRoundMills);
    engine::Ref<TowerPage> self = this;
    // With a record, the replay's own verdict decides. Floor and reward are captured by value, so
    // they last until the replay ends.
    scene->battleEndInvoker = [self, curTower, reward](bool succeed) {
        if (self) self->OnBattleEnd(succeed, curTower, reward);
    };
}

void TowerPage::OnBattleEnd(bool succeed, int32_t curTower, const Serializer::List<Shared<LogicSer::Item>>& reward) {
    if (succeed) {
        // The same two fields that PassedFloorCount sets, so the list grows with the role's new
        // floor.
        passedFloorCount = curTower;
        realFloorCount = curTower + kFloorsAbove;
        Rebuild();
    } else if (const auto& role = ServerData::GetRoleData()) {
        // The failure is counted in the client's role data, which StartBattle checks against the
        // limit.
        ++role->EndlessFailedTime;
        FailedTime(role->EndlessFailedTime);
    }
    // The window's callback runs after this call has returned, when the reference to reward may no
    // longer be valid, so it shares ownership of a copy.
    auto items = std::make_shared<Serializer::List<Shared<LogicSer::Item>>>(reward);
    TipsManager::GetInstance().ItemShowWindows(*items, succeed ? "挑战成功" : "挑战失败", [items] {
        // The reward enters the bag in this callback, not when the answer arrives.
        ServerData::AddItemToPackage(*items, true);
        ChallengeScenes::CloseBattlePage(PageType::TowerBattle);
    });
}
