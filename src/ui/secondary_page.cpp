/*
 * Opens pages and dialogs by sliding their frames in, and closes them by sliding them out. Opening
 * looks up the frame built for the type, builds one if there is none, brings it to the front and
 * pushes it on the stack; closing the top pops its entry first and then slides. The dictionary
 * keeps a frame after it closes, so most of what was set up at its first opening holds for later
 * ones. Each slide runs under a TipsManager mask that ends when the slide does.
 */
#include "ui/secondary_page.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "platform/log.h"
#include "ui/tips_manager.h"

namespace {

engine::Tween Slide(engine::Node& frame, bool horizontal, float to) {
    auto tween = horizontal ? engine::TweenAnchoredX(frame, to, SecondaryPage::kSlideSeconds)
                            : engine::TweenAnchoredY(frame, to, SecondaryPage::kSlideSeconds);
    tween.SetEase(engine::Ease::InOutExpo);
    return tween;
}

}  // namespace

// The stack and the dictionary hold separate references to the same frames, so both are visited.
void SecondaryPage::RemapRefs(const engine::RefRemap& remap) {
    for (auto& frame : openedSecondPage) remap(frame);
    for (auto& [type, frame] : _pageFrameDict) remap(frame);
}

void SecondaryPage::RegisterPage(PageType pageType, std::string pagePath) {
    _pagePathDict[pageType] = std::move(pagePath);
}

engine::Node* SecondaryPage::OpenSecondaryPage(PageType pageType, const PageArgs& args) {
    return OpenPage(pageType, args._buttonPlace, args._showBack, GetNode(), args);
}

engine::Node* SecondaryPage::OpenSystemPage(PageType pageType, const PageArgs& args) {
    engine::Node* systemPage = GetNode().Parent() ? GetNode().Parent()->Find("SystemPage") : nullptr;
    if (!systemPage) {
        platform::log::Error("未找到“SystemPage”节点");
        return nullptr;
    }
    return OpenPage(pageType, args._buttonPlace, args._showBack, *systemPage, args);
}

// Builds a frame under basePage with the page inside it, and records it only when both exist. The
// type must be registered, since at() throws for a missing key; both callers check that first.
PageFrame* SecondaryPage::BuildFrame(PageType pageType, engine::Node& basePage) {
    auto& templates = engine::Engine::Current().GetTemplates();
    engine::Node* frameNode = templates.Instantiate(kFrameTemplate, &basePage);
    if (!frameNode) return nullptr;
    auto* frame = frameNode->GetComponent<PageFrame>();
    if (!frame) frame = frameNode->AddComponent<PageFrame>();
    engine::Node* page = templates.Instantiate(_pagePathDict.at(pageType), frameNode);
    if (!page) {
        // The frame is not in the dictionary yet, so after this failure the next opening tries
        // again.
        frameNode->Destroy();
        return nullptr;
    }
    page->name = std::string(PageTypeName(pageType));
    frame->childPage = page;
    _pageFrameDict[pageType] = frame;
    return frame;
}

engine::Node* SecondaryPage::OpenPage(PageType pageType, ButtonPlace place, bool useBack, engine::Node& basePage,
                                      const PageArgs&) {
    if (!_pagePathDict.contains(pageType)) {
        platform::log::Error("页面“{}”未注册", PageTypeName(pageType));
        return nullptr;
    }
    // A reference that has gone null counts as no frame, so the page is built anew and takes over
    // the entry.
    PageFrame* frame = _pageFrameDict.contains(pageType) ? _pageFrameDict[pageType].Get() : nullptr;
    // basePage and useBack count only here: a frame built under the system page stays there when
    // its type is later opened through OpenSecondaryPage.
    if (!frame) {
        frame = BuildFrame(pageType, basePage);
        if (!frame) return nullptr;
        engine::Node* back = frame->GetNode().Find("Return");
        if (back && place == ButtonPlace::None) {
            back->SetActive(false);
        } else if (back) {
            // The page was added to the frame after Return, so Return is moved last to stand in
            // front of it.
            back->SetAsLastSibling();
            if (place == ButtonPlace::Left_Bottom) {
                back->anchorMin = back->anchorMax = back->pivot = {0, 0};
                back->anchoredPosition = {30, 30};
            }
        }
        if (!useBack) frame->HideBackground();
    }
    // Runs at every opening, so a frame first opened with None gains its Return button when a
    // later opening asks for a place.
    if (place != ButtonPlace::None)
        if (engine::Node* back = frame->GetNode().Find("Return")) back->SetActive(true);
    frame->GetNode().SetAsLastSibling();
    ShowPage(*frame);
    return frame->childPage.Get();
}

engine::Node* SecondaryPage::OpenDialog(PageType pageType, const PageArgs&) {
    if (!_pagePathDict.contains(pageType)) {
        platform::log::Error("页面“{}”未注册", PageTypeName(pageType));
        return nullptr;
    }
    PageFrame* frame = _pageFrameDict.contains(pageType) ? _pageFrameDict[pageType].Get() : nullptr;
    if (!frame) {
        frame = BuildFrame(pageType, GetNode());
        if (!frame) return nullptr;
        if (engine::Node* back = frame->GetNode().Find("Return")) back->SetActive(false);
        frame->SetIsDialog(true);
    }
    frame->GetNode().SetAsLastSibling();
    ShowDialog(*frame);
    return frame->childPage.Get();
}

void SecondaryPage::ShowPage(PageFrame& frame) {
    engine::Node& node = frame.GetNode();
    node.SetActive(true);
    // Starts one screen width to the right: on a screen 1080 wide, x runs from 1080 to 0.
    node.anchoredPosition = {engine::Engine::ScreenSize().x, 0};
    // The slide takes 0.3 seconds and ends the mask itself; the mask's limit of two seconds is the
    // fallback if it never completes.
    TipsHandle mask = TipsManager::GetInstance().Mask(kSlideMaskSeconds);
    Slide(node, true, 0).OnComplete([mask]() mutable { mask.EndMask(); });
    // Pushed even when the frame is already on the stack, so one frame can have several entries,
    // each closed on its own.
    openedSecondPage.emplace_back(&frame);
}

void SecondaryPage::ShowDialog(PageFrame& frame) {
    engine::Node& node = frame.GetNode();
    node.SetActive(true);
    node.anchoredPosition = {0, -engine::Engine::ScreenSize().y};
    // HideDialog switched the background off at the last closing, so it has to come back on here.
    frame.ShowBackground();
    TipsHandle mask = TipsManager::GetInstance().Mask(kSlideMaskSeconds);
    Slide(node, false, 0).OnComplete([mask]() mutable { mask.EndMask(); });
    openedSecondPage.emplace_back(&frame);
}

void SecondaryPage::HidePage(PageFrame& frame) {
    TipsHandle mask = TipsManager::GetInstance().Mask(kSlideMaskSeconds);
    // The callback runs after this call has returned, so it holds references it can test for null,
    // not raw pointers.
    engine::Ref<engine::Node> node = &frame.GetNode();
    engine::Ref<SecondaryPage> self = this;
    engine::Ref<PageFrame> hidden = &frame;
    Slide(*node, true, engine::Engine::ScreenSize().x).OnComplete([self, hidden, node, mask]() mutable {
        // A page opened again while it slid out is shown, and stays so.
        if (node && !(self && hidden && self->IsOpen(*hidden))) {
            node->SetActive(false);
            node->SetAsFirstSibling();
        }
        mask.EndMask();
    });
}

void SecondaryPage::HideDialog(PageFrame& frame) {
    frame.HideBackground();
    TipsHandle mask = TipsManager::GetInstance().Mask(kSlideMaskSeconds);
    engine::Ref<engine::Node> node = &frame.GetNode();
    engine::Ref<SecondaryPage> self = this;
    engine::Ref<PageFrame> hidden = &frame;
    Slide(*node, false, -engine::Engine::ScreenSize().y).OnComplete([self, hidden, node, mask]() mutable {
        if (node && !(self && hidden && self->IsOpen(*hidden))) {
            if (node->ActiveSelf()) node->SetActive(false);
            node->SetAsFirstSibling();
        }
        mask.EndMask();
    });
}

void SecondaryPage::CloseSecondaryPage() {
    if (openedSecondPage.empty()) return;
    engine::Ref<PageFrame> top = openedSecondPage.back();
    // Popped before the slide, because the slide's end asks IsOpen whether another opening of the
    // frame remains.
    openedSecondPage.pop_back();
    if (!top) return;
    if (top->IsDialog()) {
        HideDialog(*top);
    } else {
        HidePage(*top);
    }
}

bool SecondaryPage::ClosePage(PageType pageType) {
    const auto built = _pageFrameDict.find(pageType);
    if (built == _pageFrameDict.end() || !built->second) return false;
    PageFrame* frame = built->second.Get();
    const auto isFrame = [frame](const engine::Ref<PageFrame>& open) { return open.Get() == frame; };
    const auto at = std::find_if(openedSecondPage.rbegin(), openedSecondPage.rend(), isFrame);
    if (at == openedSecondPage.rend()) return false;
    if (at == openedSecondPage.rbegin()) {
        CloseSecondaryPage();
        return true;
    }
    // The base() of a reverse iterator points one element further on, hence the step: in a stack
    // A, B, C with B found, at.base() is C and std::next(at).base() is B.
    openedSecondPage.erase(std::next(at).base());
    // The same frame may still be open lower down, where it stays shown.
    if (IsOpen(*frame)) return true;
    if (frame->IsDialog()) frame->HideBackground();
    frame->GetNode().SetActive(false);
    frame->GetNode().SetAsFirstSibling();
    return true;
}

bool SecondaryPage::IsOpen(const PageFrame& frame) const {
    return std::any_of(openedSecondPage.begin(), openedSecondPage.end(),
                       [&](const engine::Ref<PageFrame>& open) { return open.Get() == &frame; });
}
