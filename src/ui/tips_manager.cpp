/*
 * Runs the pooled windows for masks, loading notices, alerts, confirmations, text input and item
 * lists, and also the short toasts. An opener takes a window through TakeWindow, which resets it,
 * then switches its parts on, places them and makes a handle from the window's current use number.
 * Window buttons and timers keep that handle and act only while it is showing, so a late one
 * leaves the next use of the same window alone. Closing cancels the timers and hands the window
 * back to the manager. Toasts have a pool of their own.
 */
#include "ui/tips_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "engine/controls/text.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "platform/log.h"
#include "toolkit/infinity_scroll_view.h"
#include "toolkit/seam.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

// Every pooled window is a copy of this template, whose prototype the engine loads once.
constexpr const char* tipsTemplate = "tips/tipPage";
constexpr const char* kToastTemplate = "tips/floatMsg";
constexpr double kLoadingTextDelayMills = 500;
constexpr float kToastRise = 40;
constexpr double kToastStay = 1;
constexpr double kToastFade = 0.2;

// This and the two helpers below pass over a null node or a missing text, so openers need not
// check which parts the template has.
engine::Text* TextOn(const engine::Ref<engine::Node>& node) {
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

void SetText(const engine::Ref<engine::Node>& node, std::string_view text) {
    if (auto* shown = TextOn(node)) shown->text = std::string(text);
}

void Show(const engine::Ref<engine::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// Binds a window's button for one use: a tap after that use has ended does nothing.
void Bind(const engine::Ref<engine::Node>& button, TipsHandle use, std::function<void()> then) {
    if (!button) return;
    Utils::Btn(*button, [use, then = std::move(then)]() mutable {
        if (!use.Showing()) return;
        // The window closes before the callback runs, so a window that the callback opens is not
        // closed by this same tap.
        use.EndMask();
        if (then) then();
    });
}

void Unbind(const engine::Ref<engine::Node>& node) {
    if (!node) return;
    if (auto* button = node->GetComponent<engine::Button>()) {
        button->onClick.RemoveAllListeners();
        button->SetEnabled(false);
    }
}

}  // namespace

// Works down from the frame's lower edge. A frame at y 100 and 200 tall has that edge at 0; a
// middle part 120 tall is then centred at -84 and the buttons at -208. Without a middle part the
// buttons are centred at 0.
TipsLayout LayoutBelow(engine::Vec2 framePosition, engine::Vec2 frameSize, float middleHeight) {
    constexpr float kGap = 24, kButtonHeight = 80;
    const float frameBottom = framePosition.y - frameSize.y / 2;
    const float middleY = frameBottom - kGap - middleHeight / 2;
    // A window of words alone wears its buttons on the frame's lower edge, as seals on a letter; below an input or
    // a list they stand on their own row.
    if (middleHeight <= 0) return {middleY, frameBottom};
    return {middleY, middleY - middleHeight / 2 - kGap - kButtonHeight / 2};
}

// Drops null entries and those marked Del, and keeps the order of the rest.
std::vector<Shared<LogicSer::Item>> ShownItems(std::span<const Shared<LogicSer::Item>> items) {
    std::vector<Shared<LogicSer::Item>> shown;
    for (const auto& item : items)
        if (item && item->ChangeType != LogicSer::ChangeType::Del) shown.push_back(item);
    return shown;
}

// Counts whole seconds only: 2.9 gives 2000, and a time from 0 up to but not including 1 gives 0.
double MaskMills(double endTime) { return std::trunc(endTime) * 1000; }

void TipsNode::RemapRefs(const engine::RefRemap& remap) {
    for (auto* ref : {&pageNode, &msgWinNode, &msgLine, &yesBtn, &noBtn, &confirmBtn, &itemWin, &inputField,
                      &loadingNode, &blackMask})
        remap(*ref);
    remap(itemLayOut);
}

void TipsNode::CancelTasks() {
    if (openLoadingTask) openLoadingTask->Cancel();
    if (CloseTipsTask) CloseTipsTask->Cancel();
    openLoadingTask.reset();
    CloseTipsTask.reset();
}

// Looks up the parts by path and clears what the last use left behind, so a new window and a
// pooled one start alike. The input, the list and the loading notice start hidden.
void TipsNode::Reset(bool withMessageWindow) {
    engine::Node& root = GetNode();
    pageNode = root.Find("window");
    msgWinNode = root.Find("window/msgWin");
    msgLine = root.Find("window/msgWin/port/Content/msg");
    yesBtn = root.Find("window/yesBtn");
    noBtn = root.Find("window/noBtn");
    confirmBtn = root.Find("window/confirmBtn");
    itemWin = root.Find("window/itemList");
    itemLayOut = itemWin ? Utils::FindQuietly<InfinityScrollView>(*itemWin, "list/Viewport/Content") : nullptr;
    inputField = root.Find("window/input");
    loadingNode = root.Find("loading");
    blackMask = root.Find("bg");
    root.SetAsLastSibling();
    PlaceFrame(topPosition, msgSizeSmall);
    CancelTasks();
    // A background tap bound by an earlier use is removed here, since openers that want none bind
    // nothing.
    Unbind(blackMask);
    Show(blackMask, true);
    root.SetActive(true);
    Show(pageNode, withMessageWindow);
    Show(itemWin, false);
    Show(inputField, false);
    Show(loadingNode, false);
    inUse = true;
    // Openers read Use() after this step, so their handles carry the new number.
    ++use;
}

// Places the message frame, then the input or item list below it, then the buttons. The middle
// part is recognised by being active, so an opener has to show it before calling this. The input
// wins when both are active.
void TipsNode::PlaceFrame(engine::Vec2 position, engine::Vec2 size) {
    if (!msgWinNode) return;
    msgWinNode->anchoredPosition = position;
    msgWinNode->sizeDelta = size;
    engine::Node* middle = inputField && inputField->ActiveSelf() ? inputField.Get()
                           : itemWin && itemWin->ActiveSelf()     ? itemWin.Get()
                                                                  : nullptr;
    const TipsLayout layout = LayoutBelow(position, size, middle ? middle->sizeDelta.y : 0);
    if (middle) middle->anchoredPosition = {0, layout.middleY};
    for (auto* button : {&yesBtn, &noBtn, &confirmBtn})
        if (*button) (*button)->anchoredPosition.y = layout.buttonsY;
}

void TipsNode::Close() {
    // A second close stops here, so a window is not handed back twice for one use.
    if (!inUse) return;
    inUse = false;
    CancelTasks();
    Unbind(blackMask);
    GetNode().SetActive(false);
    TipsManager::GetInstance().Return(*this);
}

void TipsHandle::EndMask() {
    if (Showing()) node->Close();
}

TipsManager& TipsManager::GetInstance() {
    static TipsManager instance;
    const std::string& scene = engine::Engine::Current().GetScene().ActiveSceneName();
    if (scene != instance.curScene) {
        instance.myNode.clear();  // those windows went with the old scene
        instance.curScene = scene;
    }
    return instance;
}

TipsNode& TipsManager::TakeWindow(bool withMessageWindow) {
    TipsNode* window = nullptr;
    // Pooled references may have gone null; those are dropped until a live window turns up.
    while (!window && !myNode.empty()) {
        window = myNode.front().Get();
        myNode.pop_front();
    }
    if (!window) {
        engine::Node& canvas = Utils::GetCanvas();
        int built = 0;
        // Counts the windows already on the canvas: with one there, the next gets 2 added to its
        // name, while the first keeps the name it was built with.
        for (engine::Node* child : canvas.Children()) built += child->GetComponent<TipsNode>() != nullptr;
        engine::Node* node = engine::Engine::Current().GetTemplates().Build(tipsTemplate, &canvas);
        if (built > 0) node->name += std::to_string(built + 1);  // told apart by name, for paths
        window = node->AddComponent<TipsNode>();
    }
    window->Reset(withMessageWindow);
    return *window;
}

TipsHandle TipsManager::Mask(double endTime) {
    TipsNode& window = TakeWindow(false);
    Show(window.blackMask, false);
    TipsHandle use(&window, window.Use());
    window.CloseTipsTask = TaskHelper::NewTask(MaskMills(endTime), [use]() mutable { use.EndMask(); });
    return use;
}

// Nothing shows for the first 500 milliseconds, so a wait that ends sooner never flashes a notice:
// closing cancels the delayed task. After that the notice and the background appear and stay until
// the handle is ended or endTime runs out.
TipsHandle TipsManager::Loading(std::string_view tips, double endTime) {
    TipsNode& window = TakeWindow(false);
    Show(window.blackMask, false);
    if (window.loadingNode) SetText(window.loadingNode->Find("msg"), tips);
    TipsHandle use(&window, window.Use());
    engine::Ref<TipsNode> self = &window;
    window.openLoadingTask = TaskHelper::NewTask(kLoadingTextDelayMills, [self, use] {
        if (!use.Showing()) return;
        Show(self->loadingNode, true);
        Show(self->blackMask, true);
    });
    window.CloseTipsTask = TaskHelper::NewTask(MaskMills(endTime), [use]() mutable { use.EndMask(); });
    return use;
}

TipsHandle TipsManager::Alert(std::string_view notice, Action call, bool maskClose) {
    TipsNode& window = TakeWindow(true);
    Show(window.yesBtn, false);
    Show(window.noBtn, false);
    Show(window.confirmBtn, true);
    window.PlaceFrame({0, 0}, TipsNode::msgSizeBig);
    SetText(window.msgLine, notice);
    TipsHandle use(&window, window.Use());
    // Both taps share one use, so the first ends it and call runs at most once. The background
    // gets a copy, which is why it is bound before call is moved.
    if (maskClose) Bind(window.blackMask, use, call);
    Bind(window.confirmBtn, use, std::move(call));
    return use;
}

TipsHandle TipsManager::Confirm(std::string_view notice, Action confirm, Action cancel) {
    TipsNode& window = TakeWindow(true);
    Show(window.yesBtn, true);
    Show(window.noBtn, true);
    Show(window.confirmBtn, false);
    window.PlaceFrame({0, 0}, TipsNode::msgSizeBig);
    SetText(window.msgLine, notice);
    TipsHandle use(&window, window.Use());
    Bind(window.yesBtn, use, std::move(confirm));
    Bind(window.noBtn, use, std::move(cancel));
    return use;
}

TipsHandle TipsManager::InputWindows(std::string_view notice, std::string_view inputDefault, TextCheck confirm,
                                     TextCheck cancel) {
    TipsNode& window = TakeWindow(true);
    Show(window.yesBtn, true);
    Show(window.noBtn, true);
    Show(window.confirmBtn, false);
    Show(window.inputField, true);
    window.PlaceFrame(TipsNode::topPosition, TipsNode::msgSizeSmall);
    SetText(window.msgLine, notice);
    auto* field = window.inputField ? window.inputField->GetComponent<engine::InputField>() : nullptr;
    if (field && field->placeholder) field->placeholder->text = std::string(inputDefault);
    TipsHandle use(&window, window.Use());
    engine::Ref<engine::InputField> input = field;
    auto typed = [input] { return input ? input->GetText() : std::string(); };
    // Bound without Bind, which would close the window before confirm could refuse the text. When
    // confirm returns false the use goes on, and the button can be tapped again.
    if (window.yesBtn)
        Utils::Btn(*window.yesBtn, [use, input, typed, confirm = std::move(confirm)]() mutable {
            if (!use.Showing()) return;
            if (!confirm) return use.EndMask();
            if (!confirm(typed())) return;  // refused: the window stays with the text
            use.EndMask();
            if (input) input->SetText("");
        });
    if (window.noBtn)
        Utils::Btn(*window.noBtn, [use, typed, cancel = std::move(cancel)]() mutable {
            if (!use.Showing()) return;
            use.EndMask();
            if (cancel) cancel(typed());
        });
    return use;
}

size_t TipsManager::IdleWindows() const {
    return std::count_if(myNode.begin(), myNode.end(), [](const auto& window) { return bool(window); });
}

namespace {
// A static inside a function is built at first use, so the hooks can be reached while other static
// objects are still being initialised.
ItemRowHooks& RowHooks() {
    static ItemRowHooks hooks;
    return hooks;
}

// Declared during static initialisation, but the lambda reads the hooks only when it is called, so
// it sees those installed since.
const bool declared = toolkit::DeclareSeam("TipsManager::InstallItemRows", [] {
    const ItemRowHooks& h = RowHooks();
    return toolkit::EmptyOf(
        "ItemRowHooks", {{"show", bool(h.show)}, {"openDetail", bool(h.openDetail)}, {"setSelect", bool(h.setSelect)}});
});
}  // namespace

void TipsManager::InstallItemRows(ItemRowHooks hooks) { RowHooks() = std::move(hooks); }

void TipsManager::loadList(TipsNode& window, Items items,
                           const std::function<void(engine::Node& row, const Shared<LogicSer::Item>&)>& tap) {
    auto* list =
        window.itemWin ? Utils::FindQuietly<InfinityScrollView>(*window.itemWin, "list/Viewport/Content") : nullptr;
    if (!list) return platform::log::Error("the tips window has no item list");
    // OnFill shares ownership of the filtered items, because it can run after this call, when the
    // caller's span may no longer be valid.
    auto shown = std::make_shared<std::vector<Shared<LogicSer::Item>>>(ShownItems(items));
    if (shown->empty()) {
        for (engine::Node* row : list->GetNode().Children()) row->SetActive(false);
        list->Setup(0);
        return;
    }
    list->OnFill = [shown, tap](engine::Node* row, int32_t index) {
        if (!row || index < 0 || index >= int32_t(shown->size())) return;
        const Shared<LogicSer::Item> item = (*shown)[size_t(index)];
        engine::Node* slot = row->Find("slot");
        if (slot) toolkit::CallSeam("ItemRowHooks.show", RowHooks().show, *slot, item);
        engine::Ref<engine::Node> self = row;
        // Bound at each fill, with the item just put in the row. A given tap takes the place of
        // the detail hook.
        Utils::Btn(*row, [self, item, tap] {
            if (!self) return;
            if (tap) return tap(*self, item);
            toolkit::CallSeam("ItemRowHooks.openDetail", RowHooks().openDetail, item);
        });
    };
    list->Setup(int32_t(shown->size()));
    list->InternalReload();
}

// The presence of cancelCall picks the form: with it, yesBtn runs afterCall and noBtn runs
// cancelCall; without it, confirmBtn and a tap on the background both lead to afterCall.
TipsHandle TipsManager::ItemShowWindows(Items items, std::string_view line, Action afterCall, Action cancelCall) {
    TipsNode& window = TakeWindow(true);
    Show(window.itemWin, true);
    Show(window.yesBtn, bool(cancelCall));
    Show(window.noBtn, bool(cancelCall));
    Show(window.confirmBtn, !cancelCall);
    window.PlaceFrame(TipsNode::topPosition, TipsNode::msgSizeSmall);
    SetText(window.msgLine, line);
    TipsHandle use(&window, window.Use());
    if (cancelCall) {
        Bind(window.yesBtn, use, std::move(afterCall));
        Bind(window.noBtn, use, std::move(cancelCall));
    } else {
        Bind(window.confirmBtn, use, afterCall);
        Bind(window.blackMask, use, std::move(afterCall));
    }
    loadList(window, items, {});
    return use;
}

TipsHandle TipsManager::ItemShowFunctionWin(Items items, std::string_view line,
                                            std::function<void(const Shared<LogicSer::Item>&)> itemSlotFunc,
                                            Action cancelCall) {
    TipsNode& window = TakeWindow(true);
    Show(window.itemWin, true);
    Show(window.yesBtn, true);
    Show(window.noBtn, true);
    Show(window.confirmBtn, false);
    window.PlaceFrame(TipsNode::topPosition, TipsNode::msgSizeSmall);
    SetText(window.msgLine, line);
    TipsHandle use(&window, window.Use());
    struct Pick {
        Shared<LogicSer::Item> item;
        engine::Ref<engine::Node> row;
    };
    // The row taps and yesBtn share this record, which lives as long as one of their closures
    // does.
    auto picked = std::make_shared<Pick>();
    auto mark = [](const engine::Ref<engine::Node>& row, bool on) {
        engine::Node* slot = row ? row->Find("slot") : nullptr;
        if (slot) toolkit::CallSeam("ItemRowHooks.setSelect", RowHooks().setSelect, *slot, on);
    };
    loadList(window, items, [picked, mark](engine::Node& row, const Shared<LogicSer::Item>& item) {
        // The old row is unmarked before picked->row is overwritten, while it can still be
        // reached. On the first tap there is no old row, and mark does nothing.
        mark(picked->row, false);
        picked->item = item;
        picked->row = &row;
        mark(picked->row, true);
    });
    if (window.yesBtn)
        Utils::Btn(*window.yesBtn, [use, picked, mark, itemSlotFunc = std::move(itemSlotFunc)]() mutable {
            if (!use.Showing()) return;
            if (!picked->item) return FloatMsg("请先选择物品", engine::Color{1, 0, 0, 1});
            use.EndMask();
            // The window and its rows are used again, so the mark is taken off before the callback
            // runs.
            mark(picked->row, false);
            if (itemSlotFunc) itemSlotFunc(picked->item);
        });
    Bind(window.noBtn, use, std::move(cancelCall));
    return use;
}

void TipsManager::FloatMsg(std::string_view msg, engine::Color color) { GetInstance().ShowToast(msg, color); }

void TipsManager::ShowToast(std::string_view msg, engine::Color color) {
    engine::Node* toast = nullptr;
    while (!toast && !floatingMsgList.empty()) {
        toast = floatingMsgList.front().Get();
        floatingMsgList.pop_front();
    }
    if (toast) {
        toast->SetAsLastSibling();
        toast->SetActive(true);
    } else {
        toast = engine::Engine::Current().GetTemplates().Build(kToastTemplate, &Utils::GetCanvas());
    }
    auto* text = toast->GetComponent<engine::Text>();
    if (!text) {
        platform::log::Error("the toast template has no text");
        return;
    }
    // A reused toast has faded to an alpha of 0.01, so its colour has to be set anew.
    text->color = color;
    text->text = std::string(msg);
    toast->SetLocalPosition({0, 0});
    // Older toasts rise by 40 before the new one joins the list, so the new one stays at 0: three
    // in quick succession stand at 80, 40 and 0.
    for (auto& showing : msgShowingList)
        if (showing) showing->anchoredPosition.y += kToastRise;
    engine::Ref<engine::Node> self = toast;
    msgShowingList.push_back(self);
    // The toast stays for 1 second, fades for 0.2 and then goes to the pool, about 1.2 seconds in
    // all. One whose node has gone by then is not pooled.
    engine::TweenAlpha(*text, 0.01f, kToastFade).SetDelay(kToastStay).OnComplete([this, self] {
        msgShowingList.remove(self);
        if (!self) return;
        self->SetActive(false);
        floatingMsgList.push_back(self);
    });
}
