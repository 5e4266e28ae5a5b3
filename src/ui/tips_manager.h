// Every short message and modal window of the game: the rising toast, the one-button alert, the yes/no question,
// the text input window, and the input masks (invisible, or with a loading text after half a second). The modal
// kinds share one pool of windows built from one template; a window returns to the pool when it closes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/catalogue/account_records.h"
#include "toolkit/infinity_scroll_view.h"
#include "toolkit/task_helper.h"

class TipsManager;

// One pooled window. Each use of it is numbered, so that a handle kept from an earlier use cannot close a later one.
class TipsNode final : public engine::ComponentOf<TipsNode> {
  public:
    static constexpr engine::Vec2 topPosition{0, 139};
    static constexpr engine::Vec2 msgSizeSmall{600, 100};
    static constexpr engine::Vec2 msgSizeBig{600, 250};

    engine::Ref<engine::Node> pageNode, msgWinNode, msgLine, yesBtn, noBtn, confirmBtn, itemWin, inputField,
        loadingNode, blackMask;
    engine::Ref<InfinityScrollView> itemLayOut;
    TaskHelper::Cell openLoadingTask, CloseTipsTask;

    // Looks its children up again, brings it to the front, and shows it as a fresh window of the given kind.
    void Reset(bool withMessageWindow);
    // Cancels its pending tasks and returns it to the pool; a window already idle is left alone.
    void Close();
    // Places the message frame and the buttons beneath it.
    void PlaceFrame(engine::Vec2 position, engine::Vec2 size);
    bool InUse() const { return inUse; }
    uint64_t Use() const { return use; }

    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void CancelTasks();
    bool inUse = false;
    uint64_t use = 0;
};

// One use of a pooled window: ending it closes that use only.
class TipsHandle {
  public:
    TipsHandle() = default;
    TipsHandle(TipsNode* node, uint64_t use) : node(node), use(use) {}
    // Closes the window at once if this use is still showing; otherwise nothing.
    void EndMask();
    bool Showing() const { return node && node->InUse() && node->Use() == use; }
    TipsNode* Window() const { return node.Get(); }

  private:
    engine::Ref<TipsNode> node;
    uint64_t use = 0;
};

// Where the middle part (the input or the item list, of this height; 0 for none) and the button row stand under a
// message frame at this position and size.
struct TipsLayout {
    float middleY;
    float buttonsY;
};
TipsLayout LayoutBelow(engine::Vec2 framePosition, engine::Vec2 frameSize, float middleHeight);

// How item rows are drawn and tapped in the item windows; the item views fill it at start-up.
struct ItemRowHooks {
    // Shows the item in the row's "slot" at 85 by 85.
    std::function<void(engine::Node& slot, const Shared<LogicSer::Item>& item)> show;
    // Opens the item's detail window.
    std::function<void(const Shared<LogicSer::Item>& item)> openDetail;
    // Turns the slot's select mark on or off.
    std::function<void(engine::Node& slot, bool selected)> setSelect;
};

// The items an item window lists: those the change list does not remove, absent entries skipped.
std::vector<Shared<LogicSer::Item>> ShownItems(std::span<const Shared<LogicSer::Item>> items);
// The whole seconds a mask stays: the fraction is dropped.
double MaskMills(double endTime);

class TipsManager {
  public:
    using Action = std::function<void()>;
    using TextCheck = std::function<bool(const std::string&)>;

    static TipsManager& GetInstance();

    static void FloatMsg(std::string_view msg, engine::Color color);
    TipsHandle Mask(double endTime);
    TipsHandle Loading(std::string_view tips, double endTime);
    TipsHandle Alert(std::string_view notice, Action call = {}, bool maskClose = false);
    TipsHandle Confirm(std::string_view notice, Action confirm = {}, Action cancel = {});
    TipsHandle InputWindows(std::string_view notice, std::string_view inputDefault, TextCheck confirm = {},
                            TextCheck cancel = {});
    using Items = std::span<const Shared<LogicSer::Item>>;
    // A message over a list of items: with cancelCall yes and no, otherwise OK (and a tap beside it) runs afterCall.
    TipsHandle ItemShowWindows(Items items, std::string_view line, Action afterCall = {}, Action cancelCall = {});
    // The same list to pick one item from: yes hands the picked item on, and asks for one while none is picked.
    TipsHandle ItemShowFunctionWin(Items items, std::string_view line,
                                   std::function<void(const Shared<LogicSer::Item>&)> itemSlotFunc,
                                   Action cancelCall = {});
    static void InstallItemRows(ItemRowHooks hooks);

    // Toasts on screen, oldest first.
    const std::list<engine::Ref<engine::Node>>& ShowingToasts() {
        msgShowingList.remove_if([](const auto& toast) { return !toast; });  // gone with their scene
        return msgShowingList;
    }
    size_t IdleWindows() const;

  private:
    friend class TipsNode;
    TipsNode& TakeWindow(bool withMessageWindow);
    void Return(TipsNode& window) { myNode.push_back(&window); }
    void ShowToast(std::string_view msg, engine::Color color);
    // Fills the window's list; tap runs for a row's item, or the detail opens when tap is empty.
    void loadList(TipsNode& window, Items items,
                  const std::function<void(engine::Node& row, const Shared<LogicSer::Item>&)>& tap);

    std::deque<engine::Ref<TipsNode>> myNode;
    std::deque<engine::Ref<engine::Node>> floatingMsgList;
    std::list<engine::Ref<engine::Node>> msgShowingList;
    std::string curScene;
};
