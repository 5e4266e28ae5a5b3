/*
 * While enabled, runs a repeating task that moves the node left and wraps it round; disabling
 * cancels the task.
 */
#include "pages/login/brid.h"

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "ui/ui_manager.h"

void Brid::OnEnable() {
    engine::Ref<Brid> self = this;
    task = UIManager::NewRoundTask(kTickMills, [self](TaskHelper::GameTaskCell& cell) {
        if (!self) return cell.Cancel();
        self->Tick();
    });
}

void Brid::OnDisable() {
    if (task) task->Cancel();
    task.reset();
}

void Brid::Tick() {
    engine::Node& node = GetNode();
    // With Speed 50 and a frame of 0.02 s one step is 1 unit.
    if (node.anchoredPosition.x > kLeftEdge)
        node.anchoredPosition.x -=
            static_cast<float>(engine::Engine::Current().GetTime().DeltaTime()) * static_cast<float>(Speed);
    else
        node.anchoredPosition.x = kRightEdge;
}
