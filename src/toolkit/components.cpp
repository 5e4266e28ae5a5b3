#include "toolkit/components.h"

#include "engine/templates/templates.h"
#include "toolkit/btn_press.h"
#include "toolkit/infinity_scroll_view.h"
#include "toolkit/task_runner.h"

namespace toolkit {

void RegisterComponents() {
    engine::ComponentRegistry::Register<InfinityScrollView>("InfinityScrollView");
    engine::ComponentRegistry::Register<TaskHelper::Runner>("TaskHelper");
    engine::ComponentRegistry::Register<BtnPress>("BtnPress");
}

}  // namespace toolkit
