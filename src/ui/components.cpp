#include "ui/components.h"

#include "engine/templates/templates.h"
#include "ui/count_select_page.h"
#include "ui/page_frame.h"
#include "ui/path_img_random.h"
#include "ui/secondary_page.h"
#include "ui/ui_manager.h"

namespace ui {

void RegisterComponents() {
    engine::ComponentRegistry::Register<UIManager>("UIManager");
    engine::ComponentRegistry::Register<SecondaryPage>("SecondaryPage");
    engine::ComponentRegistry::Register<PageFrame>("PageFrame");
    engine::ComponentRegistry::Register<CountSelectPage>("CountSelectPage");
    engine::ComponentRegistry::Register<PathImgRandom>("PathImgRandom");
}

}  // namespace ui
