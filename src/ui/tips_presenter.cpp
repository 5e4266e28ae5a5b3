#include "ui/tips_presenter.h"

#include "engine/engine.h"

int64_t TipsPresenter::Loading(std::string_view richText, double lifeSeconds) {
    std::erase_if(masks, [](const auto& entry) { return !entry.second.Showing(); });
    masks.emplace(++lastId, TipsManager::GetInstance().Loading(richText, lifeSeconds));
    return lastId;
}

void TipsPresenter::EndMask(int64_t maskId) {
    auto found = masks.find(maskId);
    if (found == masks.end()) return;
    found->second.EndMask();
    masks.erase(found);
}

void TipsPresenter::QuitApplication() { engine::Engine::Current().Quit(); }
