// Every short message and modal window of the game: the rising toast, the one-button alert, the yes/no question,
// the text input window, and the input masks (invisible, or with a loading text after half a second). The modal
// kinds share one pool of windows built from one template; a window returns to the pool when it closes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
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

// Where the button row and the input stand under a message frame at this position and size.
struct TipsLayout {
    float inputY;
    float buttonsY;
};
TipsLayout LayoutBelow(engine::Vec2 framePosition, engine::Vec2 frameSize, bool withInput);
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

    // Toasts on screen, oldest first.
    const std::list<engine::Ref<engine::Node>>& ShowingToasts() const { return msgShowingList; }
    size_t IdleWindows() const;

  private:
    friend class TipsNode;
    TipsNode& TakeWindow(bool withMessageWindow);
    void Return(TipsNode& window) { myNode.push_back(&window); }
    void ShowToast(std::string_view msg, engine::Color color);

    std::deque<engine::Ref<TipsNode>> myNode;
    std::deque<engine::Ref<engine::Node>> floatingMsgList;
    std::list<engine::Ref<engine::Node>> msgShowingList;
    std::string curScene;
};
