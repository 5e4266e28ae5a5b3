/*
 * Runs the training screen, where one kind trains at a time and a reward is requested as its
 * countdown ends. FlashLianGongBtn draws every kind from the role's data, binds the pointer events
 * and starts the countdown. annimationState restarts itself at each end and calls checkCanSend,
 * whose answer goes to OnReward. Choose changes the kind once the server has answered, then runs
 * FlashLianGongBtn again. curLevelText and curExpVal refer to the widgets of the kind in training,
 * so a reward redraws those two and not the whole screen.
 */
#include "items/skills/gong_fa.h"

#include <string>

#include "engine/controls/toggle.h"
#include "engine/input/pointer.h"
#include "engine/tween/tweens.h"
#include "items/rules/battle_power.h"
#include "items/skills/skill_rules.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "tables/tables.h"
#include "toolkit/number_format.h"
#include "toolkit/scene_tree.h"
#include "toolkit/time_helpers.h"
#include "ui/extent_of_tips.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

using LogicSer::LianGongType;

namespace {

constexpr const char* kGroup = "bg/liangongGroup/";
constexpr float kBarRise = 40;

// Points into the shared table itself, so the result outlives the call. A kind the table does not
// list gives null, which Choose and FlashLianGongTip both test for.
const skills::TrainingKind* KindOf(LianGongType tp) {
    for (const auto& kind : skills::kTrainingKinds)
        if (kind.kind == tp) return &kind;
    return nullptr;
}

}  // namespace

void GongFa::RemapRefs(const engine::RefRemap& remap) {
    remap(curLevelText);
    remap(curExpVal);
    remap(lianGongTips);
    remap(lianGongTipsText);
}

void GongFa::Awake() {
    engine::Node& root = GetNode();
    if (engine::Node* skillsDoor = root.Find("bg/beizhanting"))
        Utils::Btn(*skillsDoor, [] {
            PageArgs args;
            args._buttonPlace = ButtonPlace::None;
            UIManager::OpenSecondaryPage(PageType::SkillPage, args);
        });
    if (engine::Node* chests = root.Find("bg/cangbaoge")) {
        auto gate = UIManager::CheckUnlockSystem(*chests, SystemType::CangeBaoGe);
        Utils::Btn(*chests, [gate] {
            // An empty gate lets the tap through. A set one is asked at each tap and keeps the
            // page closed when it returns false.
            if (gate && !gate()) return;
            PageArgs args;
            args._buttonPlace = ButtonPlace::None;
            UIManager::OpenSecondaryPage(PageType::CangBaoGe, args);
        });
    }
    lianGongTips = root.Find(std::string(kGroup) + "lianTips");
    if (lianGongTips) lianGongTipsText = Utils::FindQuietly<engine::Text>(*lianGongTips, "Text");
    FlashLianGongBtn();
}

// Carries on with the countdown that exists instead of building a new one; with no live tween it
// does nothing.
void GongFa::OnEnable() {
    if (animation.IsActive()) animation.Play();
}

// Hands out the role's own record, so what OnReward writes to it is kept. A kind not yet in the
// list gets a new record appended, which means that even a lookup for drawing can lengthen the
// list. Without a role the record is detached, and changes to it are lost.
Shared<LogicSer::LianGongData> GongFa::getLianGongData(LianGongType tp) {
    const auto& role = ServerData::GetRoleData();
    if (!role) return Shared<LogicSer::LianGongData>::Make();
    for (const auto& data : role->LianGongDataList)
        if (data && data->Tp == tp) return data;
    auto data = Shared<LogicSer::LianGongData>::Make();
    data->Tp = tp;
    role->LianGongDataList.push_back(data);
    return data;
}

void GongFa::DrawProgress(const LogicSer::LianGongData& data, engine::Text* level, engine::Image* progress) {
    if (level) level->text = "Lv." + std::to_string(data.Level);
    if (progress) progress->fillAmount = skills::TrainingFill(data.Level, data.Exp);
}

void GongFa::FlashLianGongBtn() {
    engine::Node& root = GetNode();
    engine::Node* bar = root.Find(std::string(kGroup) + "bar");
    // Hidden first and shown again only when the loop meets the kind in training, so the bar does
    // not stay at an old place when no kind matches.
    if (bar) bar->SetActive(false);
    const auto& role = ServerData::GetRoleData();
    curLianGongTp = role ? role->CurLianGong : LianGongType::None;
    engine::Ref<GongFa> self = this;
    for (const auto& kind : skills::kTrainingKinds) {
        const std::string path = std::string(kGroup) + kind.name;
        engine::Node* toggleNode = root.Find(path);
        engine::Node* area = root.Find(path + "_btn");
        // A kind needs both its toggle and the "_btn" area that takes the pointer events; if
        // either is absent it is left undrawn and unbound.
        if (!toggleNode || !area) continue;
        const auto data = getLianGongData(kind.kind);
        auto* level = Utils::FindQuietly<engine::Text>(*toggleNode, "Lv");
        auto* progress = Utils::FindQuietly<engine::Image>(*toggleNode, "exp/progress");
        DrawProgress(*data, level, progress);
        UtilsExtend::OnEvent(area, engine::PointerKind::Enter, [self, tp = kind.kind](engine::PointerEventData&) {
            if (!self || !self->lianGongTips) return;
            self->lianGongTips->SetActive(true);
            self->FlashLianGongTip(tp);
        });
        UtilsExtend::OnEvent(area, engine::PointerKind::Exit, [self](engine::PointerEventData&) {
            if (self && self->lianGongTips) self->lianGongTips->SetActive(false);
        });
        if (kind.kind == curLianGongTp) {
            if (bar) {
                bar->SetActive(true);
                bar->SetWorldPosition(toggleNode->WorldPosition() + engine::Vec2{0, kBarRise});
            }
            if (auto* toggle = toggleNode->GetComponent<engine::Toggle>()) toggle->SetIsOn(true);
            // Choosing the kind in training again does nothing.
            UtilsExtend::EventCancel(area, engine::PointerKind::Click);
            curLevelText = level;
            curExpVal = progress;
            // Despite its name this holds a moment in the future, the earliest at which
            // checkCanSend may ask for a reward. If the period were 60 seconds, a start at 1000
            // would give 1060.
            lastSendTime = UtilsExtend::CurTimeOfSeconds() + skills::kTrainingSeconds;
            engine::Node* countdown = bar ? bar->Child(0) : nullptr;
            // The fill image is more than decoration: the end of its tween is what calls
            // checkCanSend.
            if (auto* image = countdown ? countdown->GetComponent<engine::Image>() : nullptr)
                annimationState(*image, skills::kTrainingSeconds);
            continue;
        }
        const auto* name = Utils::FindQuietly<engine::Text>(*toggleNode, "Text");
        UtilsExtend::OnEvent(
            area, engine::PointerKind::Click,
            [self, tp = kind.kind, label = name ? name->text : std::string()](engine::PointerEventData&) {
                if (self) self->Choose(tp, label);
            });
    }
}

void GongFa::annimationState(engine::Image& image, int64_t sec) {
    // FlashLianGongBtn comes here again after each choice, and without the kill two countdowns
    // would run side by side.
    animation.Kill();
    image.fillAmount = 1;
    engine::Ref<GongFa> self = this;
    engine::Ref<engine::Image> target = &image;
    animation = engine::TweenFill(image, 0, static_cast<double>(sec))
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([self, target, sec] {
                        if (!self || !target) return;
                        // The next round starts before the check, so the countdown goes on whether
                        // or not a request is sent.
                        self->annimationState(*target, sec);
                        self->checkCanSend();
                    });
}

void GongFa::checkCanSend() {
    // A request goes out at the stored moment or later. With no kind in training there is nothing
    // to ask for.
    if (UtilsExtend::CurTimeOfSeconds() < lastSendTime || curLianGongTp == LianGongType::None) return;
    if (!LogicService::instance || !LogicService::instance->net) return;
    engine::Ref<GongFa> self = this;
    LogicService::instance->net->SendAndListen<LogicSer::ReqLianGongRewardTake, LogicSer::ResLianGongRewardTake>(
        LogicSer::MsgId::LianGongRewardTake, [self](const Shared<LogicSer::ResLianGongRewardTake>& answer) {
            if (self) self->OnReward(*answer);
        });
}

void GongFa::OnReward(const LogicSer::ResLianGongRewardTake& answer) {
    const auto* event = extendOfConfig::GetConfigById<PlanTable::Practicevalue>(answer.CnfId);
    // The message is skipped while the screen is hidden or when the table has no such row, but the
    // new level and exp are stored in either case.
    if (GetNode().ActiveInHierarchy() && event)
        ExtentOfTips::Fly(event->Describe + " exp+" + std::to_string(event->Exp), ExtentOfTips::kGreen);
    lastSendTime = UtilsExtend::CurTimeOfSeconds() + skills::kTrainingSeconds;
    const auto data = getLianGongData(curLianGongTp);
    // The answer carries the resulting level and exp, so they are assigned and not added. The exp
    // from the table row serves the message alone.
    data->Level = answer.Level;
    data->Exp = answer.Exp;
    DrawProgress(*data, curLevelText.Get(), curExpVal.Get());
}

void GongFa::Choose(LianGongType kind, const std::string& name) {
    const auto* row = extendOfConfig::GetConfigById<PlanTable::LianGong>(static_cast<int32_t>(kind));
    // A kind without a table row needs no battle power here. With a ForceValue of 5000, a power of
    // 4999 is refused and 5000 passes.
    const int32_t needed = row ? row->ForceValue : 0;
    if (Extend::GetRoleBattleCnt(*ServerData::GetRoleAttribute(), false) < needed)
        return ExtentOfTips::Fly("战斗力低于" + UtilsExtend::NumShowChinese(needed) + "，无法开启");
    engine::Ref<GongFa> self = this;
    ExtentOfTips::Confirm("确定开始训练 " + UtilsExtend::ColorText(name, "green") + " 吗?", [self, kind] {
        if (!self || !LogicService::instance || !LogicService::instance->net) return;
        auto& net = *LogicService::instance->net;
        net.SendDataToServer<LogicSer::ReqLianGongSelect>(
            LogicSer::MsgId::LianGongSelect,
            [kind](LogicSer::ReqLianGongSelect& request) { request.SelectType = kind; });
        net.RegistFunc<LogicSer::ResLianGongSelect>(LogicSer::MsgId::LianGongSelect, [self, kind](const auto&) {
            if (!self) return;
            const auto* entry = KindOf(kind);
            engine::Node* toggleNode = entry ? self->GetNode().Find(std::string(kGroup) + entry->name) : nullptr;
            if (auto* toggle = toggleNode ? toggleNode->GetComponent<engine::Toggle>() : nullptr) toggle->SetIsOn(true);
            // Must be written before FlashLianGongBtn runs, since that reads the current kind back
            // from the role and would otherwise draw the old one.
            if (const auto& role = ServerData::GetRoleData()) role->CurLianGong = kind;
            self->curLianGongTp = kind;
            // The rebuild also swaps the click handlers: the kind just chosen loses its own, and
            // the previous one can be chosen again.
            self->FlashLianGongBtn();
        });
    });
}

void GongFa::FlashLianGongTip(LianGongType tp) {
    const auto* kind = KindOf(tp);
    const int32_t level = getLianGongData(tp)->Level;
    // The Enter handler has already shown the tip by now, so a kind still at level 0 has it hidden
    // again here.
    if (level <= 0 || !kind) {
        if (lianGongTips) lianGongTips->SetActive(false);
        return;
    }
    if (lianGongTipsText) lianGongTipsText->text = skills::TrainingTip(level, kind->column);
}
