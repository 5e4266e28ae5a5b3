#include "battle/challenges/challenge_scenes.h"

#include "net/server_data.h"
#include "ui/secondary_page.h"
#include "ui/ui_manager.h"

namespace ChallengeScenes {
namespace {

engine::Node* PageOnTop() {
    if (!UIManager::instance || !UIManager::instance->secondaryPage) return nullptr;
    const PageFrame* top = UIManager::instance->secondaryPage->Top();
    return top ? top->childPage.Get() : nullptr;
}

bool IsPage(const engine::Node* node, PageType type) { return node && node->name == PageTypeName(type); }

// How a page of its own draws its field. The server spreads each page's formation for the page's field: the tower's
// several foes across the page's width, which the hit texts drifting off the outer units leave for 15 % more than
// the combat screen, and down to the page's foot, its middle a little right of the page's since the role's texts
// drift left from the left column and the foes' right from a column nearer the middle; the two fighters of the
// world boss, the arena and a sect seat face to face below the page's middle, 70 % larger, on a ground of their own
// that fills the page's lower half. Both stay clear of the HP bars, the buff bar and the damage meter at the page's
// top.
struct PageField {
    float scale;
    engine::Vec2 middle;
    bool ground;
};
constexpr PageField kSeveralFoes{1.15f, {25, -110}, false};
constexpr PageField kFaceToFace{1.7f, {0, -170}, true};

}  // namespace

BattleInstance* Register(BattleType type, BattleInstance& scene) {
    BattleManager::RegisterBattleInstanceWithType(type, &scene);
    BattleInstance* held = Find(type);
    return held ? held : &scene;
}

BattleInstance* Find(BattleType type) {
    const auto found = BattleManager::battleTypeMap.find(type);
    return found == BattleManager::battleTypeMap.end() ? nullptr : found->second.Get();
}

BattleInstance* OpenBattlePage(PageType type, ButtonPlace place) {
    engine::Node* page = PageOnTop();
    if (!IsPage(page, type) || !page->ActiveInHierarchy()) {
        PageArgs args;
        args._buttonPlace = place;
        page = UIManager::OpenSecondaryPage(type, args);
    }
    BattleInstance* scene = page ? page->GetComponent<BattleInstance>() : nullptr;
    if (scene) FitFieldToPage(*scene, type);
    return scene;
}

void FitFieldToPage(BattleInstance& scene, PageType type) {
    engine::Node* field = scene.getBattleField();
    if (!field) return;
    const PageField& fit = type == PageType::TowerBattle ? kSeveralFoes : kFaceToFace;
    field->localScale = {fit.scale, fit.scale};
    field->anchoredPosition = fit.middle;
    if (engine::Node* ground = scene.GetNode().Find("ground")) ground->SetActive(fit.ground);
}

void CloseBattlePage(PageType type) {
    if (UIManager::instance && UIManager::instance->secondaryPage) UIManager::instance->secondaryPage->ClosePage(type);
}

void CloseBattlePageOnTop(PageType type) {
    if (IsPage(PageOnTop(), type)) UIManager::CloseSecondaryPage();
}

void ReplayTurns::Take(Turn start) {
    if (busy) {
        waiting.push_back(std::move(start));
        return;
    }
    busy = true;
    start();
}

void ReplayTurns::Done() {
    busy = false;
    if (waiting.empty()) return;
    Turn next = std::move(waiting.front());
    waiting.pop_front();
    Take(std::move(next));
}

void ReplayTurns::Reset() {
    busy = false;
    waiting.clear();
}

ReplayTurns& InstanceTurns() {
    static ReplayTurns turns;
    return turns;
}

std::string AccountName() { return ServerData::AccountName(); }

}  // namespace ChallengeScenes
