/*
 * Drives a label and a scrollbar's size as one progress bar. The setters look up the children on
 * first use, so a bar can be set before its Start; the getters do not, and return 0 or an empty
 * text until then. Show kills the last fill before making another, so two never pull at the size
 * together.
 */
#include "battle/progress_bar_invoker.h"

#include "engine/scene/node.h"
#include "toolkit/motion_helpers.h"
#include "ui/ui_manager.h"

void ProgressBarInvoker::FindChildren() {
    if (init) return;
    init = true;
    if (engine::Node* value = GetNode().Find("value")) valeOfText = value->GetComponent<engine::Text>();
    barOfProgress = GetNode().GetComponent<engine::Scrollbar>();
    // A bar shows progress; it is not for dragging.
    if (barOfProgress) barOfProgress->interactable = false;
}

engine::Tween ProgressBarInvoker::Show(const std::string& label, float fill, float seconds, std::function<void()> end) {
    FindChildren();
    SetLine(label);
    lastAnimtion.Kill();
    lastAnimtion = {};
    if (seconds != 0) {
        if (auto* bar = barOfProgress.Get()) lastAnimtion = UtilsExtend::SizeTo(*bar, fill, seconds);
        // The timer is set outside the scrollbar test, so the end action does not depend on there
        // being a bar; 0.5 s becomes 500 ms.
        if (end) UIManager::NewTask(seconds * 1000.0, std::move(end));
        return lastAnimtion;
    }
    SetSize(fill);
    if (end) end();
    return {};
}

void ProgressBarInvoker::SetSize(float fill) {
    FindChildren();
    if (auto* bar = barOfProgress.Get()) bar->SetSize(fill);
}

void ProgressBarInvoker::SetLine(const std::string& label) {
    FindChildren();
    if (auto* text = valeOfText.Get()) text->text = label;
}

float ProgressBarInvoker::Fill() const { return barOfProgress ? barOfProgress->Size() : 0; }

std::string ProgressBarInvoker::Label() const { return valeOfText ? valeOfText->text : std::string(); }
