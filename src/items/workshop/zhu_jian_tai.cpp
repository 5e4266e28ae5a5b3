/*
 * Opens and closes the workshop's tab view and lends its tabs one shared picker. A door button
 * turns its tab's toggle on, and the toggle's listener shows the matching page, so doors and
 * toggles take the same path. The nodes and toggles must be found before the listeners and doors
 * are bound, since those copy the references they use.
 */
#include "items/workshop/zhu_jian_tai.h"

#include "ui/secondary_page.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

void ZhuJianTai::Awake() {
    instance = this;
    engine::Node& root = GetNode();
    page = root.Find("page");
    tabView = root.Find("secondPage");
    picker = root.Find("secondPage/bg/allEquipList");
    if (page)
        if (engine::Node* back = page->Find("backBtn")) Utils::Btn(*back, [] { UIManager::CloseSecondaryPage(); });
    if (!tabView) return;
    // The tab view starts hidden and is shown only by a door.
    tabView->SetActive(false);
    auto toggle = [this](const char* name) {
        return Utils::FindQuietly<engine::Toggle>(*tabView, std::string("bg/btnList/") + name);
    };
    takePart_toggle = toggle("fenjie");
    xilian_toggle = toggle("xilian");
    qianghua_toggle = toggle("qianghua");
    duanda_toggle = toggle("duanda");
    if (engine::Toggle* back = toggle("back"))
        back->onValueChanged.AddListener([view = tabView](bool on) {
            if (!on || !view) return;
            // The view is hidden in the animation's end callback; hiding it at once would cut the
            // slide out short. The callback tests the view again because it may be gone by then.
            Utils::UIAnimation(*view, kSlideSeconds, true, [view] {
                if (view) view->SetActive(false);
            });
        });
    // The pages are bound before the doors, so a door's toggle already has its listener. This call
    // dereferences the tab view, which the return above guarantees.
    secondPage();
    if (!page) return;
    auto door = [this](const char* button, engine::Ref<engine::Toggle> tab) {
        engine::Node* node = page->Find(button);
        if (!node) return;
        Utils::Btn(*node, [view = tabView, tab] {
            if (!view) return;
            // The tab is chosen before the view is activated, so the view slides in with its page
            // already selected.
            if (tab) tab->SetIsOn(true);
            view->SetActive(true);
            Utils::UIAnimation(*view, kSlideSeconds);
        });
    };
    door("takePart", takePart_toggle);
    door("xilian", xilian_toggle);
    door("qianghua", qianghua_toggle);
    door("duanda", duanda_toggle);
}

void ZhuJianTai::secondPage() {
    auto bind = [this](const engine::Ref<engine::Toggle>& tab, const char* pagePath) {
        engine::Ref<engine::Node> tabPage = tabView->Find(pagePath);
        // Every page starts hidden, even when its toggle is missing.
        if (tabPage) tabPage->SetActive(false);
        if (!tab) return;
        tab->onValueChanged.AddListener([tabPage](bool on) {
            // The same listener shows and hides: a toggle that goes off takes its own page away.
            if (tabPage) tabPage->SetActive(on);
        });
    };
    bind(takePart_toggle, "bg/fenjiepage");
    bind(xilian_toggle, "bg/xilianpage");
    bind(qianghua_toggle, "bg/qianghuapage");
    bind(duanda_toggle, "bg/duandapage");
}

void ZhuJianTai::showEquipList(EquipList::Pick pick, EquipList::Filter filter) {
    if (!picker) return;
    // The filter and the callback are handed over before the picker is activated, so it opens with
    // this request's settings and not those of the previous tab.
    if (auto* list = picker->GetComponent<EquipList>()) list->setClickEvent(std::move(pick), std::move(filter));
    picker->SetActive(true);
    picker->SetAsLastSibling();
}

void ZhuJianTai::RemapRefs(const engine::RefRemap& remap) {
    remap(page);
    remap(tabView);
    remap(picker);
    remap(takePart_toggle);
    remap(xilian_toggle);
    remap(qianghua_toggle);
    remap(duanda_toggle);
}
