/*
 * Builds the list of an account's roles and takes the player into the game with one of them.
 * UpdateRoleList reads the account held in ServerData, clones a row per role and wires each row's
 * callbacks back to the page; a tap goes through OnRoleSelected and a confirmation to EnterGame,
 * which sends the request and opens the main screen on the answer. The creation page joins the
 * same path through its CreateFinish callback. RoleCountMax has to be set before UpdateRoleList,
 * because it decides whether the create button shows. Callbacks hold a Ref to their component and
 * test it first, since they can run after it is gone.
 */
#include "pages/login/role_select_page.h"

#include <algorithm>

#include <fmt/format.h>

#include "boot/assets/load_extend.h"
#include "boot/assets/resources_loader.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "items/rules/item_reference.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "pages/login/create_role_page.h"
#include "pages/login/server_select.h"
#include "platform/log.h"
#include "tables/config_manager.h"
#include "toolkit/player_cache.h"
#include "toolkit/scene_tree.h"
#include "ui/extent_of_tips.h"
#include "ui/tips_manager.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

constexpr double kSlideSeconds = 0.2;
constexpr double kSlideDelay = 0.2;
constexpr double kMaskSeconds = 2;
constexpr float kPageOut = 720;

// Places the page 720 units to the right and slides it to 0. The tween ends after 0.2 seconds of
// delay plus 0.2 of motion, well inside the 2 seconds asked of the mask, and its completion ends
// the mask early.
void SlideIn(engine::Node& page) {
    page.SetActive(true);
    page.anchoredPosition = {kPageOut, 0};
    TipsHandle mask = TipsManager::GetInstance().Mask(kMaskSeconds);
    engine::TweenAnchoredX(page, 0, kSlideSeconds)
        .SetEase(engine::Ease::InOutExpo)
        .SetDelay(kSlideDelay)
        .OnComplete([mask]() mutable { mask.EndMask(); });
}

}  // namespace

// The views returned point at string literals, so they stay valid however long a caller keeps
// them.
std::string_view PositionText(LogicSer::MenPaiPersonType position) {
    switch (position) {
        case LogicSer::MenPaiPersonType::GuilderMenTu: return "（门徒）";
        case LogicSer::MenPaiPersonType::GuilderZhangLao: return "（长老）";
        case LogicSer::MenPaiPersonType::GuilderHufa: return "（护法）";
        case LogicSer::MenPaiPersonType::GuilderShizhe: return "（使者）";
        case LogicSer::MenPaiPersonType::GuilderMain: return "（掌门）";
    }
    return {};
}

PlayerBaseInfo SummaryOf(const LogicSer::RoleBaseInfo& role) {
    PlayerBaseInfo data;
    data.RoleID = role.RoleUid;
    data.HeadName = role.HeadImg.str();
    data.Name = role.Name.str();
    data.Level = role.Level;
    // A role without a sect gets the placeholder and keeps Position empty, so whatever MenpaiLv
    // holds is not shown for it.
    if (role.Menpai.empty()) {
        data.Sect = "暂无";
    } else {
        data.Sect = role.Menpai.str();
        data.Position = PositionText(role.MenpaiLv);
    }
    return data;
}

// Position follows the sect with no separator because its text brings its own brackets: a
// GuilderMain of sect X ends in "X（掌门）", and a role without a sect ends in "暂无".
std::string RoleRowText(const PlayerBaseInfo& data) {
    return fmt::format("角色名：{}\n等级：{}级\n门派：{}{}", data.Name, data.Level, data.Sect, data.Position);
}

void PlayerItemInfo::InitControl() {
    engine::Ref<PlayerItemInfo> self = this;
    if (engine::Node* touch = GetNode().Find("TouchLayer")) {
        // The handlers read RoleSelected, RoleDelete and Data at the moment of the tap, so the
        // page may fill these in after InitControl.
        Utils::Btn(*touch, [self] {
            if (!self) return;
            if (self->RoleSelected) self->RoleSelected(self->Data.RoleID);
            // The callback runs code of the page that may remove this row, so self is tested again
            // before the row is lit. The page has by then unlit the other rows, which leaves this
            // one as the selected row.
            if (self) self->Select();
        });
        if (engine::Node* remove = touch->Find("Delete"))
            Utils::Btn(*remove, [self] {
                if (self && self->RoleDelete) self->RoleDelete(self->Data.RoleID);
            });
    }
}

void PlayerItemInfo::UpdateUI() {
    // The light is set from the flag in both directions, so a clone whose prototype had it on does
    // not look selected.
    if (engine::Node* light = GetNode().Find("HeadBox/Light")) light->SetActive(selected);
    if (auto* head = Utils::Find<engine::Image>(GetNode(), "HeadBox/Head"))
        head->sprite = HotfixHost::LoadExtend::LoadHeadImg(Data.HeadName);
    if (auto* info = Utils::Find<engine::Text>(GetNode(), "Info")) {
        info->richText = false;  // the player chose the name: drawn as written, never as markup
        info->text = RoleRowText(Data);
    }
}

void PlayerItemInfo::Select() {
    selected = true;
    if (engine::Node* light = GetNode().Find("HeadBox/Light")) light->SetActive(true);
}

void PlayerItemInfo::CancelSelect() {
    selected = false;
    if (engine::Node* light = GetNode().Find("HeadBox/Light")) light->SetActive(false);
}

void RoleSelectPage::RemapRefs(const engine::RefRemap& remap) {
    // A new Ref member of the page has to join these lists, or remap does not reach it.
    for (auto* ref : {&rows, &createButton, &createRole}) remap(*ref);
    for (auto& row : roleList) remap(row);
}

void RoleSelectPage::Awake() {
    UIManager::SetUI(GetNode(), UIManager::UIType::SelectRole);
    HotfixHost::ResourcesLoader::LoadTemplate(kRowTemplate, {}, true);
    FindControls();
}

void RoleSelectPage::FindControls() {
    // rows marks the whole search as done, which makes repeated calls cheap and lets several
    // methods call this without relying on Awake. While rows is not found, each call searches
    // again.
    if (rows) return;
    engine::Node& page = GetNode();
    rows = page.Find(kRows);
    createButton = page.Find("CreateRole");
    // The creation page is a sibling of this one, so it is looked up from the parent; a page
    // without a parent gets null and OpenCreateRole does nothing.
    createRole = page.Parent() ? page.Parent()->Find("createRole") : nullptr;
}

void RoleSelectPage::Start() {
    FindControls();
    engine::Ref<RoleSelectPage> self = this;
    if (createButton)
        Utils::Btn(*createButton, [self] {
            if (self) self->OpenCreateRole();
        });
    if (engine::Node* add = GetNode().Find("AddRole"))
        Utils::Btn(*add, [self] {
            if (self) self->ExpansionRole();
        });
    if (auto* page = createRole ? createRole->GetComponent<CreateRolePage>() : nullptr)
        page->CreateFinish = [self](const Shared<LogicSer::AccountInfo>& info) {
            if (!self) return;
            // The first role of the returned account is the one entered, so both the list and its
            // first entry are checked before they are read.
            if (!info || info->Roles.empty() || !info->Roles.front()) {
                platform::log::Error("the role was created but the account came back without it");
                return;
            }
            self->EnterGame(info->Roles.front()->RoleUid);
        };
}

void RoleSelectPage::ShowTip() {
    const auto& info = ServerData::userInfo;
    if (auto* tip = Utils::Find<engine::Text>(GetNode(), "Paper/Tip"))
        tip->text = fmt::format(kTip, info ? info->MaxRoleCnt : 0);
}

void RoleSelectPage::UpdateRoleList() {
    FindControls();
    // The old rows and their Refs go first, so a second call rebuilds the list instead of adding
    // to it.
    if (rows) UtilsExtend::CloseAllChild(&*rows, true);
    roleList.clear();
    engine::Node* prototype = HotfixHost::ResourcesLoader::LoadTemplate(kRowTemplate, {}, true);
    engine::Ref<RoleSelectPage> self = this;
    if (const auto& info = ServerData::userInfo; info && prototype && rows) {
        for (const auto& role : info->Roles) {
            if (!role) continue;  // an absent entry is passed over
            auto* row = prototype->Clone(&*rows)->GetComponent<PlayerItemInfo>();
            if (!row) continue;
            row->InitControl();
            row->Data = SummaryOf(*role);
            row->UpdateUI();
            row->RoleSelected = [self](int64_t roleId) {
                if (self) self->OnRoleSelected(roleId);
            };
            row->RoleDelete = [self](int64_t roleId) {
                const PlayerItemInfo* found = self ? self->RowOf(roleId) : nullptr;
                if (found) ExtentOfTips::Confirm("确定删除 " + found->Data.Name + " 吗？");
            };
            roleList.emplace_back(row);
        }
    }
    // Counts the rows made, not the account's entries, so an absent entry takes up no slot. With a
    // maximum of 3, two rows show the button and three hide it.
    if (createButton) createButton->SetActive(static_cast<int32_t>(roleList.size()) < RoleCountMax);

    // -1 stands for no remembered role. In that case the first row is lit; otherwise the row whose
    // RoleID equals the remembered id is.
    const int64_t recent = PlayerCache::HasKey(ServerSelect::kRecentRole)
                               ? PlayerCache::RestoreInLocal<int64_t>(ServerSelect::kRecentRole)
                               : -1;
    if (recent != -1) {
        for (auto& row : roleList)
            if (row && row->Data.RoleID == recent) {
                row->Select();
                break;
            }
    } else if (!roleList.empty() && roleList.front()) {
        roleList.front()->Select();
    }
    ShowTip();
}

// The pointer is borrowed from a row that the next UpdateRoleList replaces, so use it at once and
// keep the id for anything that runs later.
const PlayerItemInfo* RoleSelectPage::RowOf(int64_t roleId) const {
    for (const auto& row : roleList)
        if (row && row->Data.RoleID == roleId) return row.Get();
    return nullptr;
}

void RoleSelectPage::OnRoleSelected(int64_t roleId) {
    for (auto& row : roleList)
        if (row && row->Data.RoleID != roleId) row->CancelSelect();
    const PlayerItemInfo* row = RowOf(roleId);
    if (!row) return;
    engine::Ref<RoleSelectPage> self = this;
    // Only the id goes into the confirmation, because the list may be rebuilt while the question
    // is open.
    ExtentOfTips::Confirm("确定使用 " + row->Data.Name + " 开始Dorvan吗？", [self, roleId] {
        if (self) self->EnterGame(roleId);
    });
}

void RoleSelectPage::EnterGame(int64_t roleUid) {
    auto* game = LogicService::GetInstance();
    if (!game || !game->net) return;
    TipsHandle loading =
        TipsManager::GetInstance().Loading(ServerSelect::kRoleLoading, ServerSelect::kRoleLoadingSeconds);
    engine::Ref<RoleSelectPage> self = this;
    // The handler is registered before the request is sent, so it is in place whenever the answer
    // arrives.
    game->net->RegistFunc<LogicSer::ResSelectRoleEnterGame>(
        LogicSer::MsgId::SelectRoleEnterGame,
        [self, loading](const Shared<LogicSer::ResSelectRoleEnterGame>& answer) mutable {
            // The mask ends before the answer is checked, so an answer without data also gives the
            // screen back.
            loading.EndMask();
            if (!answer || !answer->PlayerInfo) {
                platform::log::Error("the role entered without its data; the game is not entered");
                return;
            }
            // The role's state is stored before loadAllPage, so it is in place when the pages are
            // built. Neither step needs this page, so they run even if it is gone.
            ServerData::SetRoleData(answer->PlayerInfo);
            UIManager::GetInstance().loadAllPage();
            if (self && self->GetNode().Parent()) self->GetNode().Parent()->SetActive(false);
            // This id is what UpdateRoleList looks up the next time to light the same row.
            PlayerCache::StoreInLocal<int64_t>(ServerSelect::kRecentRole, answer->PlayerInfo->UUID);
        });
    game->net->SendDataToServer<LogicSer::ReqSelectRoleEnterGame>(
        LogicSer::MsgId::SelectRoleEnterGame,
        [roleUid](LogicSer::ReqSelectRoleEnterGame& request) { request.SelectRoleUid = roleUid; }, true);
}

void RoleSelectPage::OpenCreateRole() {
    FindControls();
    if (createRole) SlideIn(*createRole);
}

void RoleSelectPage::ExpansionRole() {
    const auto need = Extend::ToItemBean(ConfigManager::GetGlobalData().RoleExtendNeed);
    if (!need) {
        platform::log::Error("the role slot's cost is unreadable");
        return;
    }
    const auto* stuff = extendOfConfig::GetConfigById<PlanTable::Stuff>(need->ItemId);
    // An item missing from the tables leaves the name empty and the question still appears: a
    // count of 500 then reads "扩充角色需要500，确定扩充吗？".
    const std::string question =
        fmt::format("扩充角色需要{}{}，确定扩充吗？", need->Count, stuff ? stuff->Name : std::string());
    engine::Ref<RoleSelectPage> self = this;
    ExtentOfTips::Confirm(question, [self] {
        auto* game = LogicService::GetInstance();
        if (!game || !game->net) return;
        game->net->SendAndListen<LogicSer::ReqExtendSlotNumWithType, LogicSer::ResExtendSlotNumWithType>(
            LogicSer::MsgId::ExtendSlotNumWithType,
            [](LogicSer::ReqExtendSlotNumWithType& request) { request.SlotType = LogicSer::SlotType::RoleCnt; },
            [self](const auto&) {
                // The limit is held twice and both copies move together: ShowTip prints the
                // account's, while the create button is decided by the page's RoleCountMax. The
                // account's copy is raised even when the page is gone, as it outlives the page.
                if (ServerData::userInfo) ++ServerData::userInfo->MaxRoleCnt;
                if (!self) return;
                ++self->RoleCountMax;
                if (self->createButton) self->createButton->SetActive(true);
                self->ShowTip();
            },
            true);
    });
}
