// The rewarded video of the shell: at most one a minute, a failure does not start the wait, and the plug-in's
// answers reach the interface on the main thread.
#include "boot/plugins/gmu_delegate.h"
#include "toolkit/task_helper.h"
#include "toolkit/time_helpers.h"
#include "ui/extent_of_tips.h"
#include "ui/tips_manager.h"
#include "ui/ui_manager.h"

void UIManager::GetAd(std::function<void()> complete, std::function<void(const std::string&)> error,
                      const std::string& adType) {
    const int64_t now = UtilsExtend::CurTimeOfSeconds();
    if (now - lastClickATime < kAdGapSeconds) return ExtentOfTips::Fly(kAdWait);
    TipsHandle mask = TipsManager::GetInstance().Loading(kAdLoading, kAdLoadingSeconds);
    const int64_t previous = lastClickATime;
    lastClickATime = now;
    if (!ad) {
        lastClickATime = previous;
        mask.EndMask();
        return;
    }
    engine::Ref<UIManager> self = this;
    ad->ShowAd(
        [mask, complete = std::move(complete)] {
            TaskHelper::NewTask([mask, complete]() mutable {
                mask.EndMask();
                if (complete) complete();
            });
        },
        [self, mask, previous, error = std::move(error)](const std::string& text) {
            TaskHelper::NewTask([self, mask, previous, error, text]() mutable {
                if (self) self->lastClickATime = previous;
                mask.EndMask();
                if (error) return error(text);
                ExtentOfTips::Alert(text);
            });
        },
        adType);
}
