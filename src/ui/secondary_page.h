// The navigator of secondary pages and dialogs: it binds page types to templates, builds each page inside a frame of
// its own at its first opening and keeps it for the run, and keeps one stack of what is open, so that closing always
// closes the top.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "ui/page_args.h"
#include "ui/page_frame.h"
#include "ui/page_type.h"

class SecondaryPage final : public engine::ComponentOf<SecondaryPage> {
  public:
    static constexpr const char* kFrameTemplate = "UI/PageFrame";
    static constexpr double kSlideSeconds = 0.3;
    static constexpr double kSlideMaskSeconds = 2;

    // Registering a type again replaces its path; a frame already built keeps its page.
    void RegisterPage(PageType pageType, std::string pagePath);

    // Each returns the page instance inside its frame, or null when the type is not registered.
    engine::Node* OpenSecondaryPage(PageType pageType, const PageArgs& args);
    // The same, in the "SystemPage" node beside the navigator.
    engine::Node* OpenSystemPage(PageType pageType, const PageArgs& args);
    engine::Node* OpenPage(PageType pageType, ButtonPlace place, bool useBack, engine::Node& basePage,
                           const PageArgs& args);
    engine::Node* OpenDialog(PageType pageType, const PageArgs& args);
    // Closes the page or dialog on top of the stack; nothing when nothing is open.
    void CloseSecondaryPage();
    // Closes the uppermost opening of the page: as CloseSecondaryPage when it is on top; beneath another page it
    // leaves the stack at once, unseen. False when the page is not open.
    bool ClosePage(PageType pageType);

    void ShowPage(PageFrame& frame);
    void ShowDialog(PageFrame& frame);
    void HidePage(PageFrame& frame);
    void HideDialog(PageFrame& frame);

    size_t OpenCount() const { return openedSecondPage.size(); }
    bool IsOpen(const PageFrame& frame) const;
    PageFrame* Top() const { return openedSecondPage.empty() ? nullptr : openedSecondPage.back().Get(); }

    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    PageFrame* BuildFrame(PageType pageType, engine::Node& basePage);

    std::vector<engine::Ref<PageFrame>> openedSecondPage;
    std::map<PageType, std::string> _pagePathDict;
    std::map<PageType, engine::Ref<PageFrame>> _pageFrameDict;
};
