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

// The field on a page of its own: 15 % larger, its middle a little right of the page's, since the role's texts
// drift left from the left column and the foes' right from a column nearer the middle, and low enough that the
// formation's top row stands clear of the buff bar's rows.
constexpr float kPageFieldScale = 1.15f;
constexpr engine::Vec2 kPageFieldMiddle{25, -133};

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
    if (scene) FitFieldToPage(*scene);
    return scene;
}

void FitFieldToPage(BattleInstance& scene) {
    engine::Node* field = scene.getBattleField();
    if (!field) return;
    field->localScale = {kPageFieldScale, kPageFieldScale};
    field->anchoredPosition = kPageFieldMiddle;
}

void CloseBattlePage(PageType type) {
    if (UIManager::instance && UIManager::instance->secondaryPage) UIManager::instance->secondaryPage->ClosePage(type);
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
