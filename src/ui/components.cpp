/*
 * Registers the shell's components under the names templates use, and gives the usage log one
 * callback that shows a loading mask and one that ends it.
 */
#include "ui/components.h"

#include "engine/templates/templates.h"
#include "toolkit/log_push.h"
#include "ui/count_select_page.h"
#include "ui/page_frame.h"
#include "ui/path_img_random.h"
#include "ui/secondary_page.h"
#include "ui/tips_manager.h"
#include "ui/ui_manager.h"

namespace ui {

namespace {

// The mask of the usage log's latest request that waits under one.
TipsHandle& RequestMask() {
    // Kept outside the two callbacks because both need the same handle: the first stores it and
    // the second ends it. Each new mask replaces the handle stored before.
    static TipsHandle mask;
    return mask;
}

}  // namespace

void RegisterComponents() {
    engine::ComponentRegistry::Register<UIManager>("UIManager");
    engine::ComponentRegistry::Register<SecondaryPage>("SecondaryPage");
    engine::ComponentRegistry::Register<PageFrame>("PageFrame");
    engine::ComponentRegistry::Register<CountSelectPage>("CountSelectPage");
    engine::ComponentRegistry::Register<PathImgRandom>("PathImgRandom");
    LogPush::UseLoadingMask({
        [](std::string_view text, double seconds) {
            RequestMask() = TipsManager::GetInstance().Loading(text, seconds);
        },
        [] { RequestMask().EndMask(); },
    });
}

}  // namespace ui
