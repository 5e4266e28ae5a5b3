/*
 * Lets the player pick a gender and a starting character, then asks the server to create the role.
 * Start splits the design table into one list per gender, and the gender, the list's index and the
 * list together decide what Current returns. The Refresh methods draw from that state, so a change
 * of state has to be followed by them. Create sends the choice, stores the returned account in the
 * shared server data, slides the page away and calls CreateFinish; Cancel slides it away and calls
 * CreateCancel.
 */
#include "pages/login/create_role_page.h"

#include <algorithm>

#include <fmt/format.h>

#include "boot/assets/load_extend.h"
#include "engine/controls/image.h"
#include "engine/controls/input_field.h"
#include "engine/controls/text.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "pages/login/name_tool.h"
#include "tables/config_manager.h"
#include "toolkit/log_push.h"
#include "ui/extent_of_tips.h"
#include "ui/tips_manager.h"
#include "ui/utils.h"

namespace {

constexpr double kSlideSeconds = 0.2;
constexpr double kSlideDelay = 0.2;
constexpr double kMaskSeconds = 2;
constexpr float kPageOut = 720;

}  // namespace

// An unlisted Hit value gives an empty text, which RefreshInfo takes as a sign to leave the line
// as it is.
std::string OriginText(const PlanTable::CreateRole& role) {
    switch (role.Hit) {
        case 1: return role.Name + " <color=magenta>外功</color>";
        case 2: return role.Name + " <color=magenta>内功</color>";
        case 3: return role.Name + " <color=magenta>平衡</color>";
        default: return {};
    }
}

// The six values follow the order of the labels: health, attack, magic, then defence, magic
// defence and attack speed. A change to the template must keep both in step.
std::string GrowthText(const PlanTable::CreateRole& role) {
    return fmt::format("每级成长属性:\n血量：{}    攻击：{}    魔法：{}\n防御：{}    魔防：{}    攻速：{}", role.Hp,
                       role.Attack, role.Magic, role.Def, role.MagicDef, role.Speed);
}

// Null when the chosen gender has no characters, so callers test it before use.
const PlanTable::CreateRole* CreateRolePage::Current() const {
    const auto& list = List();
    const int index = gender == 0 ? manIndex : womanIndex;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

void CreateRolePage::Start() {
    // The lists hold pointers to the table's rows, not copies. Gender 0 goes to men and any other
    // value to women.
    for (const PlanTable::CreateRole* role : ConfigManager::GetConfigList<PlanTable::CreateRole>())
        (role->Gender == 0 ? men : women).push_back(role);

    engine::Node& page = GetNode();
    engine::Ref<CreateRolePage> self = this;
    // The action gets the page through a handle tested at the tap, and a button the template lacks
    // is passed over.
    auto bind = [&page, self](std::string_view path, const std::function<void(CreateRolePage&)>& action) {
        if (engine::Node* button = page.Find(path))
            Utils::Btn(*button, [self, action] {
                if (self) action(*self.Get());
            });
    };
    bind("SelectGender/Man/Touch", [](CreateRolePage& p) { p.ChooseGender(0); });
    bind("SelectGender/Woman/Touch", [](CreateRolePage& p) { p.ChooseGender(1); });
    bind("SelectRole/HeadBox/Prev", [](CreateRolePage& p) { p.Step(-1); });
    bind("SelectRole/HeadBox/Next", [](CreateRolePage& p) { p.Step(1); });
    bind("SelectRole/NameInput/RandomName", [](CreateRolePage& p) { p.RefreshName(); });
    bind("OK", [](CreateRolePage& p) {
        engine::Ref<CreateRolePage> confirmed = &p;
        ExtentOfTips::Confirm(kConfirm, [confirmed] {
            if (confirmed) confirmed->Create();
        });
    });
    bind("Cancel", [](CreateRolePage& p) {
        engine::Ref<CreateRolePage> cancelled = &p;
        p.SlideAway([cancelled] {
            if (cancelled && cancelled->CreateCancel) cancelled->CreateCancel();
        });
    });
    // The first state is drawn by hand, since ChooseGender(0) returns at once while gender is
    // already 0.
    if (engine::Node* mark = page.Find("SelectGender/Man/Selected")) mark->SetActive(true);
    if (engine::Node* mark = page.Find("SelectGender/Woman/Selected")) mark->SetActive(false);
    gender = 0;
    RefreshHead();
    RefreshName();
    RefreshArrows();
    RefreshInfo();
}

void CreateRolePage::ChooseGender(int32_t value) {
    if (gender == value) return;
    // Each gender keeps its own index, so switching back shows the character left there. The name
    // is drawn anew and replaces what was typed.
    gender = value;
    if (engine::Node* mark = GetNode().Find("SelectGender/Man/Selected")) mark->SetActive(gender == 0);
    if (engine::Node* mark = GetNode().Find("SelectGender/Woman/Selected")) mark->SetActive(gender != 0);
    RefreshHead();
    RefreshName();
    RefreshArrows();
    RefreshInfo();
}

void CreateRolePage::Step(int delta) {
    // The floor of 0 keeps clamp's range valid when the list is empty. With 3 characters last is
    // 2, so a step forward from 2 stays at 2.
    const int last = std::max(static_cast<int>(List().size()) - 1, 0);
    Index() = std::clamp(Index() + delta, 0, last);
    RefreshHead();
    RefreshArrows();
    RefreshInfo();
}

void CreateRolePage::RefreshHead() {
    const PlanTable::CreateRole* role = Current();
    if (auto* head = Utils::Find<engine::Image>(GetNode(), "SelectRole/HeadBox/Head"); head && role)
        head->sprite = HotfixHost::LoadExtend::LoadHeadImg(role->HeadImg);
}

void CreateRolePage::RefreshName() {
    if (auto* name = Utils::Find<engine::InputField>(GetNode(), "SelectRole/NameInput"))
        name->SetText(NameTool::GetName(gender == 0));
}

void CreateRolePage::RefreshArrows() {
    engine::Node* prev = GetNode().Find("SelectRole/HeadBox/Prev");
    engine::Node* next = GetNode().Find("SelectRole/HeadBox/Next");
    const int index = gender == 0 ? manIndex : womanIndex;
    if (prev) prev->SetActive(index != 0);
    if (next) next->SetActive(index != static_cast<int>(List().size()) - 1);
}

void CreateRolePage::RefreshInfo() {
    const PlanTable::CreateRole* role = Current();
    if (!role) return;
    if (auto* origin = Utils::Find<engine::Text>(GetNode(), "Paper/InfoBox/Origin")) {
        const std::string text = OriginText(*role);
        if (!text.empty()) origin->text = text;
    }
    if (auto* info = Utils::Find<engine::Text>(GetNode(), "Paper/InfoBox/Info")) info->text = role->Info;
    if (auto* growth = Utils::Find<engine::Text>(GetNode(), "Paper/InfoBox/Property")) growth->text = GrowthText(*role);
}

void CreateRolePage::Create() {
    const PlanTable::CreateRole* role = Current();
    auto* game = LogicService::GetInstance();
    if (!role || !game) return;
    auto* input = Utils::Find<engine::InputField>(GetNode(), "SelectRole/NameInput");
    const std::string name = input ? input->GetText() : std::string();
    // Copied now, so a change of gender or character while the request is under way does not alter
    // what is logged.
    const int32_t sex = gender;
    const int32_t kind = role->Id;
    engine::Ref<CreateRolePage> self = this;
    game->CreateRole(
        [name, sex, kind](LogicSer::ReqCreateNewRole& request) {
            request.Sex = sex;
            request.Name = Text(name);
            request.RoleKind = kind;
        },
        [self, name, sex, kind](const Shared<LogicSer::ResCreateNewRole>& answer) {
            // An answer without the account leaves the page open with its choices kept.
            if (!answer || !answer->Info) {
                platform::log::Error("the role creation answered without the account");
                return;
            }
            const auto info = answer->Info;
            // Stored before the page is tested, so the account is kept even if the page is gone
            // and is in place when CreateFinish runs.
            ServerData::userInfo = info;
            LogPush::NewLog(LogPush::LogType::CreateRole, [info, name, sex, kind](LogPush::LogBean& bean) {
                bean.SdkName = info->AccountName.str();
                bean.Message = fmt::format("create new role {} sex:{} kind:{}", name, sex, kind);
            });
            if (!self) return;
            self->SlideAway({});
            if (self->CreateFinish) self->CreateFinish(info);
        });
}

void CreateRolePage::SlideAway(const std::function<void()>& then) {
    TipsHandle mask = TipsManager::GetInstance().Mask(kMaskSeconds);
    engine::TweenAnchoredX(GetNode(), kPageOut, kSlideSeconds)
        .SetEase(engine::Ease::InOutExpo)
        .SetDelay(kSlideDelay)
        .OnComplete([mask]() mutable { mask.EndMask(); });
    // Runs at once, not after the slide: the page starts to move 0.2 s later and is out after 0.4
    // s, when the mask ends.
    if (then) then();
}
