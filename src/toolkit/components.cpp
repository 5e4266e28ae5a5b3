/*
 * Ties the text names of the toolkit's components to their C++ types in the engine's registry. The
 * names are keys of their own: renaming a class leaves its key as it was, while changing a string
 * breaks whatever asks for the old one. A name is known only after RegisterComponents has run, and
 * a new component needs both its header and a line here.
 */
#include "toolkit/components.h"

#include "engine/templates/templates.h"
#include "toolkit/active_state_listener.h"
#include "toolkit/btn_press.h"
#include "toolkit/endless_looks.h"
#include "toolkit/endless_scroll.h"
#include "toolkit/floating_texts.h"
#include "toolkit/infinity_scroll_view.h"
#include "toolkit/mir_animation.h"
#include "toolkit/move_stick.h"
#include "toolkit/my_tween.h"
#include "toolkit/progress_bars.h"
#include "toolkit/seamless_move.h"
#include "toolkit/src_animator.h"
#include "toolkit/task_runner.h"
#include "toolkit/toggle_followers.h"

namespace toolkit {

void RegisterComponents() {
    engine::ComponentRegistry::Register<InfinityScrollView>("InfinityScrollView");
    // The key differs from the type's own name, Runner; likewise MyTween::Tween goes by plain
    // "Tween".
    engine::ComponentRegistry::Register<TaskHelper::Runner>("TaskHelper");
    // BtnPress::SetField accepts just gapMills and answers false for other names.
    engine::ComponentRegistry::Register<BtnPress>("BtnPress");
    // A listener created by name starts with an empty callback, which Report skips, so it stays
    // silent until ListenActiveEvent finds it and sets one.
    engine::ComponentRegistry::Register<ActiveStateListener>("ActiveStateListener");
    // A component type, not the function engine::PunchScale that BtnPress calls.
    engine::ComponentRegistry::Register<PunchScale>("PunchScale");
    engine::ComponentRegistry::Register<Shrink>("Shrink");
    engine::ComponentRegistry::Register<FadeHelper>("FadeHelper");
    engine::ComponentRegistry::Register<SeamlessMove>("SeamlessMove");
    engine::ComponentRegistry::Register<MoveToScreenRight>("MoveToScreenRight");
    engine::ComponentRegistry::Register<ToggleChange_BottomUI>("ToggleChange_BottomUI");
    engine::ComponentRegistry::Register<ToggleTextChange>("ToggleTextChange");
    engine::ComponentRegistry::Register<ScrollBar>("ScrollBar");
    engine::ComponentRegistry::Register<ExpBarHelper>("ExpBarHelper");
    engine::ComponentRegistry::Register<MyTween::Tween>("Tween");
    engine::ComponentRegistry::Register<SrcAnimator>("SrcAnimator");
    engine::ComponentRegistry::Register<FadeShow>("FadeShow");
    engine::ComponentRegistry::Register<MirAnimation>("MirAnimation");
    engine::ComponentRegistry::Register<FlyText>("FlyText");
    engine::ComponentRegistry::Register<Floating>("Floating");
    engine::ComponentRegistry::Register<MoveStick>("MoveStick");
    engine::ComponentRegistry::Register<EndlessScroll>("EndlessScroll");
}

}  // namespace toolkit
