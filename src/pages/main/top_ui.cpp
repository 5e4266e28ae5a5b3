/*
 * Keeps the top bar's currencies, power, name and experience current and flies item icons from
 * flyContent to the place that holds the item. AttributeChange leads to Show, which redraws the
 * figures. The first real showing starts FillPool, which stocks flyImgList with hidden icons.
 * GoodsAnimation reserves places in maxCnt, takes icons from that pool and hands them to Fly,
 * which returns icon and place on landing. The pool and the counter are shared state that outlives
 * a single call.
 */
#include "pages/main/top_ui.h"

#include <fmt/format.h>

#include "boot/assets/load_extend.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/engine.h"
#include "engine/scene/routine.h"
#include "engine/tween/tweens.h"
#include "items/rules/battle_power.h"
#include "net/server_data.h"
#include "pages/main/battle_cnt_fly.h"
#include "tables/config_manager.h"
#include "tables/records/economy.h"
#include "toolkit/conversion.h"
#include "toolkit/event_manager.h"
#include "toolkit/motion_helpers.h"
#include "toolkit/number_format.h"
#include "toolkit/player_cache.h"
#include "ui/page_args.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

constexpr double kBarSeconds = 0.2;
constexpr double kScatterSeconds = 1;
constexpr double kFlightSeconds = 1;
constexpr int kCurvePoints = 150;
// Half of the 700 used for the random range in Fly. The two must change together, or the scatter
// is no longer centred on the start point.
constexpr int kScatter = 350;

void SetText(const engine::Ref<engine::Node>& node, const std::string& value) {
    if (auto* text = node ? node->GetComponent<engine::Text>() : nullptr) text->text = value;
}

}  // namespace

// Turns an amount into a number of icons. Gold is divided by the map id plus 5: on map 5, 1000
// gold gives 1000 / 10 = 100 icons, and 3 gold gives 0, which is raised to 1. Experience flies no
// icon, and other items fly one per unit.
int64_t TopUI::IconCount(int32_t itemId, int64_t cnt, int32_t mapId) {
    if (itemId == kExperience) return 0;
    if (itemId != kGold) return cnt;
    const int64_t divisor = int64_t{mapId} + 5;
    const int64_t icons = divisor != 0 ? cnt / divisor : cnt;
    return icons == 0 ? 1 : icons;
}

// Limits a call first by kMaxPerCall and then by the room left under kMaxInFlight. With 8 places
// left and 20 icons allowed for the call, 8 fly. A negative result becomes 0.
int64_t TopUI::Capped(int64_t wanted, int64_t inFlight) {
    int64_t count = std::min(wanted, kMaxPerCall);
    if (inFlight + count > kMaxInFlight) count = kMaxInFlight - inFlight;
    return std::max<int64_t>(count, 0);
}

// Integer division drops the fraction: 2 of 3 gives 66 percent and a fill of 0.66. A maximum of 0
// gives an empty bar instead of a division by zero.
float TopUI::ExpFill(int64_t curExp, int64_t maxExp) {
    if (maxExp == 0) return 0;
    const int64_t percent = curExp * 100 / maxExp;  // whole percents, as the bar has always shown
    return static_cast<float>(percent) / 100.f;
}

void TopUI::RemapRefs(const engine::RefRemap& remap) {
    for (auto* ref : {&battleCnt, &goldVal, &diamondCnt, &expCollection, &goldCollection, &diamonCollection,
                      &skillCollection, &weaponCollection, &liangongCollection, &drugBtn, &flyContent})
        remap(*ref);
}

void TopUI::Awake() {
    instance = this;
    engine::Node& bar = GetNode();
    battleCnt = bar.Find("Info01/Text");
    goldVal = bar.Find("Info02/Text");
    diamondCnt = bar.Find("Info03/Text");
    expCollection = bar.Find("Info01");
    goldCollection = bar.Find("Info02");
    diamonCollection = bar.Find("Info03");
    // The tab bar is looked up beside this one under the same parent. If it is not there yet, its
    // refs stay null and icons bound for a tab fly to kFarPoint.
    if (engine::Node* tabs = bar.Parent() ? bar.Parent()->Find("MainButtonBar") : nullptr) {
        skillCollection = tabs->Find("Sect");
        weaponCollection = tabs->Find("Package");
        liangongCollection = tabs->Find("Kungfu");
        drugBtn = tabs->Find("Role");
    }
    UIManager::SetUI(bar, UIManager::UIType::TopUI, true);
    EventManager::Add("AttributeChange", this, &TopUI::Show);
}

void TopUI::OnDestroy() {
    EventManager::Remove("AttributeChange", this, &TopUI::Show);
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

void TopUI::OnEnable() {
    // The bar hides itself as it is created; its first showing is when the game is entered.
    if (shownOnce || !GetNode().ActiveInHierarchy()) return;
    // Set at the first real showing, so that later ones do not add another click listener or fill
    // the pool again.
    shownOnce = true;
    Utils::AddTriggersListener(GetNode(), engine::PointerKind::Click, [](engine::PointerEventData&) {
        PageArgs args;
        args._buttonPlace = ButtonPlace::None;
        args._showBack = false;
        UIManager::OpenSystemPage(PageType::Setting, args);
    });
    GetNode().StartRoutine(FillPool(), "TopUI.FillPool");
    FlashRoleLevel();
}

// Clones the pool ten icons at a time, pausing after the 10th, 20th and so on, to spread the cost
// over several frames. flyContent is tested in each round because it may be destroyed during a
// pause.
engine::Routine TopUI::FillPool() {
    engine::Node& shell = UIManager::GetInstance().GetNode();
    flyContent = shell.Find("flyContent");
    if (!flyContent) {
        flyContent = engine::Node::Create("flyContent", &shell);
        flyContent->SetLocalPosition({0, 0});
    }
    engine::Node* prototype = HotfixHost::LoadExtend::GetFlyImgNodeTemplate();
    if (!prototype) co_return;
    for (int i = 0; i < kPoolSize; ++i) {
        if (!flyContent) co_return;
        engine::Node* icon = prototype->Clone(&*flyContent);
        icon->SetActive(false);
        flyImgList.emplace_back(icon);
        if (i % 10 == 9) co_await engine::NextFrame{};
    }
}

void TopUI::Show() {
    SetText(goldVal, UtilsExtend::NumShowChinese(ServerData::goldCnt));
    SetText(diamondCnt, UtilsExtend::NumShowChinese(ServerData::diamondCnt));
    SetText(battleCnt, UtilsExtend::NumShowChinese(Extend::GetRoleBattleCnt(*ServerData::GetRoleAttribute(), false)));
    FlashRoleLevel();
}

void TopUI::FlashRoleLevel() {
    const auto& player = ServerData::GetRoleData();
    if (!player) return;
    if (auto* name = Utils::Find<engine::Text>(GetNode(), "Name")) {
        name->richText = false;  // the player chose the name
        name->text = fmt::format("{}  Lv.{}", player->Name.str(), player->Level);
    }
    if (auto* fill = Utils::Find<engine::Image>(GetNode(), "expBar/bar")) {
        // The previous fill tween is stopped first, or two tweens would pull the bar towards
        // different values.
        engine::KillTweens(*fill);
        engine::TweenFill(*fill, ExpFill(player->CurExp, player->MaxExp), kBarSeconds);
    }
    if (auto* value = Utils::Find<engine::Text>(GetNode(), "expBar/val"))
        value->text = fmt::format("{}/{}", player->CurExp, player->MaxExp);
}

// Picks where an icon lands. The equipment range is tested first, then the three fixed ids, and
// other ids go by their table's ItemType. Null means no known place, and the caller substitutes
// kFarPoint.
engine::Node* TopUI::TargetOf(int32_t itemId) const {
    if (itemId >= kFirstEquipment) return weaponCollection.Get();
    if (itemId == kExperience) return expCollection.Get();
    if (itemId == kDiamond) return diamonCollection.Get();
    if (itemId == kGold) return goldCollection.Get();
    const auto* stuff = extendOfConfig::GetConfigById<PlanTable::Stuff>(itemId);
    if (!stuff) return nullptr;
    switch (stuff->ItemType) {
        case 1: return skillCollection.Get();
        case 3: return liangongCollection.Get();
        case 5: return drugBtn.Get();
        case 2:
        case 4: return weaponCollection.Get();
        default: return nullptr;
    }
}

// Takes the oldest pooled icon, dropping entries whose node has been destroyed. With the pool
// empty it clones a new icon, which joins the pool when it lands, so the pool can grow past
// kPoolSize.
engine::Node* TopUI::TakeIcon() {
    while (!flyImgList.empty()) {
        engine::Ref<engine::Node> icon = flyImgList.front();
        flyImgList.pop_front();
        if (icon) {
            icon->SetActive(true);
            return icon.Get();
        }
    }
    engine::Node* prototype = HotfixHost::LoadExtend::GetFlyImgNodeTemplate();
    return prototype && flyContent ? prototype->Clone(&*flyContent) : nullptr;
}

// Runs endInvoke once per icon that lands and not once per call: 30 icons run it 30 times, and a
// call that flies nothing does not run it.
void TopUI::GoodsAnimation(int32_t itemId, int64_t cnt, const std::function<void()>& endInvoke) {
    // A missing setting counts as on. The animation is skipped when the key is stored as false.
    if (PlayerCache::HasKey(kDropEffectKey) && !PlayerCache::RestoreInLocal<bool>(kDropEffectKey)) return;
    const auto& player = ServerData::GetRoleData();
    const int64_t wanted = IconCount(itemId, cnt, player ? player->MapId : 0);
    const int64_t count = Capped(wanted, maxCnt);
    // The places are reserved before any icon starts, so calls made during the flight see them as
    // taken. An icon that cannot be obtained gives its place back in the loop.
    maxCnt += count;
    if (count == 0 || !flyContent) {
        maxCnt -= count;
        return;
    }
    engine::Node* target = TargetOf(itemId);
    const engine::Vec2 destination = target ? target->WorldPosition() : kFarPoint;
    const auto sprite = HotfixHost::LoadExtend::LoadItemEquipImage(itemId);
    for (int64_t i = 0; i < count; ++i) {
        engine::Node* icon = TakeIcon();
        if (!icon) {
            --maxCnt;
            continue;
        }
        flyContent->SetAsLastSibling();
        if (auto* image = icon->GetComponent<engine::Image>()) {
            image->sprite = sprite;
            if (sprite) image->SetNativeSize();
        }
        Fly(*icon, destination, endInvoke);
    }
}

// Moves an icon in two legs, a scatter around the centre of flyContent and then a curve to the
// target.
void TopUI::Fly(engine::Node& icon, engine::Vec2 target, const std::function<void()>& arrived) {
    icon.SetLocalPosition({0, 0});
    engine::Vec2 scatter{static_cast<float>(-kScatter + UtilsExtend::RandomRange(0, 700)),
                         static_cast<float>(-kScatter + UtilsExtend::RandomRange(0, 700))};
    // A random offset of exactly zero would leave the first leg without any distance, so it is
    // nudged to (1, 1).
    if (scatter.x == 0 && scatter.y == 0) scatter = {1, 1};
    engine::Ref<engine::Node> node = &icon;
    engine::TweenLocalPosition(icon, scatter, kScatterSeconds).OnComplete([node, target, arrived] {
        if (!node) return;
        // The curve is built in world space, because the target lies in another branch of the
        // scene, and then converted to the parent's space. It starts from where the scatter ended.
        const auto points = UtilsExtend::DrawCurve(node->WorldPosition(), target, kCurvePoints);
        std::vector<engine::Vec2> local;
        local.reserve(points.size());
        const engine::Node* parent = node->Parent();
        for (const auto& point : points) local.push_back(parent ? parent->WorldToLocal(point) : point);
        engine::TweenPath(*node, std::move(local), kFlightSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([node, arrived] {
                if (node) {
                    // The icon is hidden before it joins the pool, and TakeIcon shows it again.
                    node->SetActive(false);
                    flyImgList.push_back(node);
                }
                if (arrived) arrived();
                // The place is released after the callback, so a GoodsAnimation started from
                // inside it still counts this icon as in flight.
                --maxCnt;
            });
    });
}
