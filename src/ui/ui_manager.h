// The shell: the one component of the game scene that owns the interface. It builds the roots, keeps the registry of
// main panels, opens and closes secondary pages and dialogs through the navigator, hands out timers and one-shot
// sound sources, and asks before the back key quits.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "net/system_type.h"
#include "toolkit/seam.h"
#include "toolkit/task_helper.h"
#include "toolkit/task_runner.h"
#include "ui/page_args.h"
#include "ui/page_type.h"
#include "ui/tips_presenter.h"

class SecondaryPage;
namespace GroMoreBridge {
class AdHelper;
}

class UIManager final : public engine::ComponentOf<UIManager> {
  public:
    enum class UIType {
        TopUI = 0,
        StrengBody = 1,
        GongFa = 2,
        Weapon = 3,
        DrugPage = 4,
        ShiMen = 5,
        BattlePage = 6,
        OptionPage = 7,
        AttributePage = 8,
        ShopPage = 9,
        Home = 10,
        SelectRole = 11,
        SecondPage = 12,
        PackagePage = 13,
        ChatList = 14,
        ChatPage = 15,
    };

    static constexpr const char* kQuitQuestion = "江湖需要你,留下再战?\n重复操作退出";
    static constexpr double kPanelSlideSeconds = 0.3;
    static constexpr const char* kAdWait = "请等待60秒";
    static constexpr const char* kAdLoading = "加载广告ing";
    static constexpr int64_t kAdGapSeconds = 60;
    static constexpr double kAdLoadingSeconds = 5;
    static constexpr double kLoadingBarSeconds = 0.2;
    // The main panels that entering the game builds, one a frame, in this order.
    struct MainPanel {
        const char* path;
        UIType type;
        const char* tab;
        bool shown;
    };
    static const std::vector<MainPanel>& MainPanels();

    static engine::Ref<UIManager> instance;
    // The user id the login plug-in returned at sign-in.
    static inline std::string SDKUID;
    // The scheduler on the shell's node.
    static inline engine::Ref<TaskHelper::Runner> taskHelper;
    // Hands the stored battle sound volume ("gameVolume", 1 when absent) to the battle when the shell starts; the
    // battle installs it, the settings page calls it when the volume changes.
    static inline toolkit::Seam<void(float)> SetBattleVolume{"UIManager::SetBattleVolume"};
    // The shell; throws when there is none yet.
    static UIManager& GetInstance();

    engine::Ref<SecondaryPage> secondaryPage;
    engine::Ref<engine::Node> uiGroup, loginPageNode, myPage, MainBarGroup, loadingPage, root;
    engine::Ref<engine::AudioSource> bgAudio;
    engine::Ref<GroMoreBridge::AdHelper> ad;
    bool openedDialog = false;
    // Seconds since 1970 of the last rewarded video that was let through.
    int64_t lastClickATime = 0;

    // The loading of the main screen: counted steps, those done, and what runs when all are done.
    bool lastLoad = false;
    int32_t loadingCnt = 0;
    int32_t completeCnt = 0;
    std::function<void()> completLoading;
    static constexpr int kPowerSavingFrameRate = 30;
    static constexpr int kClickEffectsPrepared = 5;
    static constexpr float kClickEffectFrameRate = 60;

    void Awake() override;
    void OnDestroy() override;
    void RemapRefs(const engine::RefRemap& remap) override;

    // The main-panel registry: a type is registered once per run; a second registration fails and logs.
    static bool SetUI(engine::Node& obj, UIType type_, bool fade = false);
    static engine::Node* GetUI(UIType tp);
    template <class T>
    static T* GetUI(UIType tp) {
        engine::Node* node = GetUI(tp);
        return node ? node->GetComponent<T>() : nullptr;
    }
    // Slides a registered main panel in from the right (nothing when it is already shown) or out to the left.
    static void OpenPanel(UIType type_, std::function<void()> endAnimation = {});
    static void ClosePanel(UIType ui, std::function<void()> endAnimation = {});

    static engine::Node* OpenSecondaryPage(PageType pageType, const PageArgs& args = {});
    static engine::Node* OpenSystemPage(PageType pageType, const PageArgs& args = {});
    static engine::Node* OpenDialog(PageType pageType, const PageArgs& args = {});
    static void CloseSecondaryPage();

    static TaskHelper::Cell NewTask(double waitMills, TaskHelper::Action call);
    static TaskHelper::Cell NewRoundTask(double gap, std::function<void(TaskHelper::GameTaskCell&)> call);
    // An idle source for a one-shot sound; null while there is no shell.
    static engine::AudioSource* GetAudioSource();

    // Shows one rewarded video, at most one a minute; complete runs once it paid out, error gets the failure text
    // (an alert shows it when error is empty). adType names the place in the game.
    void GetAd(std::function<void()> complete, std::function<void(const std::string&)> error = {},
               const std::string& adType = {});
    // Locks the button while the system is closed and returns the gate its action asks first: true once the
    // system is open, otherwise it shows why it is closed.
    static std::function<bool()> CheckUnlockSystem(engine::Node& node, SystemType tp);

    // Enters the game with the role stored in the client state: reports it, shows the loading screen, plays the
    // music, asks for the data the main screen needs and builds the main panels, one a frame.
    void loadAllPage();
    engine::Routine loadPage();
    // One counted step of the loading is done; the last one hides the loading screen and starts the battle.
    void CompleteOneLoading();
    void PlusLoadingCnt() { ++loadingCnt; }

    // Shows a node inside the shell's own secondary panel, over a ground of this alpha, with its close seal.
    void ShowInSecondPage(engine::Node& page, float a);
    // Silences the shell and shows the root's role page.
    void OpenRolePage();

    // The template each page type is bound to when the shell is created, in binding order.
    static const std::vector<std::pair<PageType, const char*>>& PageTemplates();

    // The tap ripples waiting to play, and all that were built.
    size_t IdleClickEffects() const { return clickQueue.size(); }
    size_t ClickEffectCount() const { return clickEffects; }

  private:
    void AskBeforeQuitting();
    void SendLoadingRequests();
    void BuildMainPanel(const MainPanel& panel);
    void BindTab(const MainPanel& panel, engine::Node& node);
    void LoadClickEffect();
    engine::Node* MakeClickEffect();
    void PlayClickEffect(engine::Vec2 canvasPosition);
    std::deque<engine::Ref<engine::Node>> clickQueue;  // first in, first out
    size_t clickEffects = 0;
    TipsPresenter presenter;
    void initLocalStoreData();
};
