/*
 * Finds a page frame's background and Return nodes by name on waking, and switches the background
 * between a page's look and a dialog's. Either node may be absent, and the work on it is then
 * skipped.
 */
#include "ui/page_frame.h"

#include "engine/controls/image.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

const engine::Color PageFrame::backColor = *engine::Color::FromHex("F8EFE6");

void PageFrame::Awake() {
    background = GetNode().Find("Background");
    if (engine::Node* back = GetNode().Find("Return")) Utils::Btn(*back, [] { UIManager::CloseSecondaryPage(); });
}

void PageFrame::SetIsDialog(bool value) {
    // The flag is stored before the background is checked, so IsDialog is right even for a frame
    // without one.
    isDialog = value;
    if (!background) return;
    if (auto* image = background->GetComponent<engine::Image>())
        image->color = value ? engine::Color{0, 0, 0, 0} : backColor;
    for (engine::Node* child : background->Children()) child->SetActive(!value);
    if (value) {
        Utils::Btn(*background, [] { UIManager::CloseSecondaryPage(); });
    } else {
        Utils::ButtonUnset(*background);
    }
}

void PageFrame::ShowBackground() {
    if (background && !background->ActiveSelf()) background->SetActive(true);
}

void PageFrame::HideBackground() {
    if (background && background->ActiveSelf()) background->SetActive(false);
}
