/*
 * Awake publishes the shell as the instance, builds the root templates and binds the page types;
 * the static page calls then go through that instance. Main panels sit in a registry outside the
 * shell, whose refs read as empty once a node is gone. Opening and closing a panel slides it, and
 * closing hides it only when the slide ends. Tap ripples circulate through a queue that grows when
 * taps come faster than ripples finish.
 */
#include "ui/ui_manager.h"

#include <stdexcept>

#include "boot/plugins/gmu_delegate.h"
#include "engine/controls/image.h"
#include "engine/engine.h"
#include "platform/log.h"
#include "toolkit/player_cache.h"
#include "toolkit/src_animator.h"
#include "toolkit/task_runner.h"
#include "ui/extent_of_tips.h"
#include "ui/main_battle.h"
#include "ui/secondary_page.h"
#include "ui/utils.h"

engine::Ref<UIManager> UIManager::instance;

namespace {

std::map<UIManager::UIType, engine::Ref<engine::Node>>& uiList() {
    static std::map<UIManager::UIType, engine::Ref<engine::Node>> registry;
    return registry;
}

// Lookup for the panel slides: a type that was never registered, or whose node is gone, is logged
// and gives null. GetUI gives the same null silently.
engine::Node* Registered(UIManager::UIType type) {
    auto found = uiList().find(type);
    if (found == uiList().end() || !found->second) {
        platform::log::Error("ui not found {}", static_cast<int>(type));
        return nullptr;
    }
    return found->second.Get();
}

}  // namespace

UIManager& UIManager::GetInstance() {
    if (!instance) throw std::logic_error("the interface shell is not up");
    return *instance;
}

// Several types may share one template, as the three battle types do, so a path does not identify
// a page type.
const std::vector<std::pair<PageType, const char*>>& UIManager::PageTemplates() {
    static const std::vector<std::pair<PageType, const char*>> templates = {
        {PageType::Tower, "UI/Secondary/TowerPage"},
        {PageType::InstanceBattle, "battleInstance/battleInstance"},
        {PageType::TowerBattle, "battleInstance/battleInstance"},
        {PageType::MasterHomeBattle, "battleInstance/battleInstance"},
        {PageType::MasterHome, "UI/Secondary/MasterHome"},
        {PageType::Setting, "UI/Home/SettingPage"},
        {PageType::GoodsInfo, "UI/Secondary/GoodsInfo"},
        {PageType::SkillPage, "gongfa/skillPage/skillPage"},
        {PageType::CountSelect, "UI/Dialog/CountSelectPage"},
        {PageType::DrugPage, "shimen/drugPage"},
        {PageType::GetWelfare, "UI/Dialog/GetWelfare"},
        {PageType::Donate, "UI/Dialog/Donate"},
        {PageType::ZHUJIANTAI, "shimen/zhujiantai"},
        {PageType::GMPage, "UI/GMPage"},
        {PageType::ShopPage, "shimen/shopPage"},
        {PageType::ZhenBaoGe, "shimen/zhenbaoge"},
        {PageType::WorldBoss, "UI/Secondary/WorldBossPage"},
        {PageType::AwardListPage, "UI/Secondary/AwardListPage"},
        {PageType::MailBoxPage, "UI/Mail/MailBoxPage"},
        {PageType::MailPage, "UI/Mail/MailPage"},
        {PageType::RankPage, "UI/Rank/RankPage"},
        {PageType::SignInPage, "UI/SignIn/SignInPage"},
        {PageType::CangBaoGe, "UI/Secondary/BoxLoftPage"},
        {PageType::YanWuChange, "gongfa/arena/arena"},
        {PageType::MenPaiOption, "UI/Dialog/ShiMenOptionPage"},
    };
    return templates;
}

void UIManager::RemapRefs(const engine::RefRemap& remap) {
    remap(secondaryPage);
    for (auto* ref : {&uiGroup, &loginPageNode, &myPage, &MainBarGroup, &loadingPage, &root}) remap(*ref);
    remap(bgAudio);
    remap(ad);
}

// The order matters: the audio source must exist before initLocalStoreData sets its volume, and
// the navigator must be found before page types are registered with it.
void UIManager::Awake() {
    instance = this;
    engine::Node& self = GetNode();
    bgAudio = self.GetComponent<engine::AudioSource>();
    if (!bgAudio) bgAudio = self.AddComponent<engine::AudioSource>();
    ad = self.GetComponent<GroMoreBridge::AdHelper>();
    if (!ad) ad = self.AddComponent<GroMoreBridge::AdHelper>();
    taskHelper = self.GetComponent<TaskHelper::Runner>();
    if (!taskHelper) taskHelper = self.AddComponent<TaskHelper::Runner>();
    // This captures the bare shell pointer, and the presenter installed next is a member of the
    // shell, so OnDestroy has to take both back.
    TaskHelper::escapeAction = [this] { AskBeforeQuitting(); };
    net::InstallPresenter(&presenter);
    engine::Engine::Current().GetTweens().SetCapacity(5000, 1000);

    auto& templates = engine::Engine::Current().GetTemplates();
    root = templates.Build("Root", &self);
    uiGroup = &root->Require("uiGroup");
    loadingPage = &root->Require("loadingPage");
    secondaryPage = root->Require("SecondaryPage").GetComponent<SecondaryPage>();
    if (!secondaryPage) throw std::runtime_error("the template Root has no page navigator on SecondaryPage");
    MainBarGroup = &root->Require("MainButtonBar");
    root->Require("flyContent").SetActive(true);
    root->Require("battleCnt").SetActive(true);
    loginPageNode = templates.Build("loginNode/loginNode", &self);
    myPage = templates.Build("SecondaryPage", &*root);
    // Registered hidden, because OpenPanel does nothing for a panel that is already active.
    SetUI(*myPage, UIType::SecondPage, true);

    initLocalStoreData();
    for (const auto& [type, path] : PageTemplates()) secondaryPage->RegisterPage(type, path);
    LoadClickEffect();
}

void UIManager::LoadClickEffect() {
    for (int i = 0; i < kClickEffectsPrepared; ++i) clickQueue.emplace_back(MakeClickEffect());
    Utils::AddTriggersListener(GetNode(), engine::PointerKind::Click,
                               [this](engine::PointerEventData& data) { PlayClickEffect(data.position); });
}

// Builds a hidden ripple and counts it but does not queue it: LoadClickEffect queues the prepared
// ones, while PlayClickEffect plays a new one at once and queues it afterwards.
engine::Node* UIManager::MakeClickEffect() {
    engine::Node* effect = engine::Engine::Current().GetTemplates().Build("click", &GetNode());
    effect->AddComponent<SrcAnimator>();
    effect->SetActive(false);
    ++clickEffects;
    return effect;
}

// Takes the oldest idle ripple, dropping refs whose node is gone, and builds one when none is
// left. With 5 prepared, a sixth tap while all are playing builds another, and the queue holds 6
// once they have finished.
void UIManager::PlayClickEffect(engine::Vec2 canvasPosition) {
    engine::Node* effect = nullptr;
    while (!effect && !clickQueue.empty()) {
        effect = clickQueue.front().Get();
        clickQueue.pop_front();
    }
    if (!effect) effect = MakeClickEffect();
    effect->SetActive(true);
    effect->SetAsLastSibling();
    effect->SetLocalPosition(GetNode().WorldToLocal(canvasPosition));
    const auto& frames = engine::Engine::Current().GetAssets().LoadAtlas("common_p/clickEffect");
    auto* animator = effect->GetComponent<SrcAnimator>();
    engine::Ref<engine::Node> self = effect;
    engine::Ref<UIManager> shell = this;
    // Runs when the animation ends, by which time the ripple or the shell may be gone, so both are
    // held as refs and checked.
    auto backToQueue = [self, shell] {
        if (!self || !shell) return;
        self->SetActive(false);
        shell->clickQueue.push_back(self);
    };
    // Without an animator or frames no last frame would ever be reached, so the ripple goes back
    // at once instead of being lost to the queue.
    if (!animator || frames.empty()) return backToQueue();
    animator->SetClips(frames, kClickEffectFrameRate, true);
    // Frames count from 0: with 12 frames the ripple returns to the queue on frame 11.
    animator->OnEvent(int32_t(frames.size()) - 1, backToQueue, false);
}

// Only the current shell clears the shared hooks. If another shell has already taken over in its
// Awake, its instance, back key action and presenter stay in place.
void UIManager::OnDestroy() {
    if (instance.Get() == this) {
        instance = nullptr;
        TaskHelper::escapeAction = nullptr;
        net::InstallPresenter(nullptr);
    }
}

// The flag keeps repeated back keys from stacking questions. Answering no clears it so that the
// key can ask again; yes quits, so it needs no clearing.
void UIManager::AskBeforeQuitting() {
    if (openedDialog) return;
    openedDialog = true;
    engine::Ref<UIManager> self = this;
    ExtentOfTips::Confirm(
        kQuitQuestion, [] { engine::Engine::Current().Quit(); },
        [self] {
            if (self) self->openedDialog = false;
        });
}

// A missing power saving choice is written back as false, whereas missing volumes are only read as
// 1 and not stored. Power saving on gives a target rate of 30, off gives -1.
void UIManager::initLocalStoreData() {
    if (!PlayerCache::HasKey("PowerSaving")) PlayerCache::StoreInLocal("PowerSaving", false);
    const bool powerSaving = PlayerCache::RestoreInLocal<bool>("PowerSaving");
    engine::Engine::Current().GetTime().SetTargetFrameRate(powerSaving ? kPowerSavingFrameRate : -1);
    bgAudio->volume = PlayerCache::HasKey("gameBgVolume")
                          ? static_cast<float>(PlayerCache::RestoreInLocal<double>("gameBgVolume"))
                          : 1;
    SetBattleVolume(
        PlayerCache::HasKey("gameVolume") ? static_cast<float>(PlayerCache::RestoreInLocal<double>("gameVolume")) : 1);
}

// A live registration wins: the second node is left untouched and false is returned. An entry
// whose node is gone may be replaced, so a rebuilt panel can take its type again.
bool UIManager::SetUI(engine::Node& obj, UIType type_, bool fade) {
    auto& registry = uiList();
    if (auto found = registry.find(type_); found != registry.end() && found->second) {
        platform::log::Error("main panel {} is registered already", static_cast<int>(type_));
        return false;
    }
    registry[type_] = &obj;
    if (fade) obj.SetActive(false);
    return true;
}

engine::Node* UIManager::GetUI(UIType tp) {
    auto found = uiList().find(tp);
    return found == uiList().end() ? nullptr : found->second.Get();
}

// When the panel is missing or already shown, endAnimation is not run, so callers must not rely on
// it for work that has to happen.
void UIManager::OpenPanel(UIType type_, std::function<void()> endAnimation) {
    engine::Node* panel = Registered(type_);
    if (!panel || panel->ActiveInHierarchy()) return;
    panel->SetActive(true);
    Utils::UIAnimation(*panel, kPanelSlideSeconds, false, std::move(endAnimation));
}

// The panel stays active until the slide ends, so OpenPanel does nothing for it meanwhile. At the
// end it is hidden first and then endAnimation runs, even if the panel was destroyed during the
// slide; for an unregistered type it does not run.
void UIManager::ClosePanel(UIType ui, std::function<void()> endAnimation) {
    engine::Node* panel = Registered(ui);
    if (!panel) return;
    engine::Ref<engine::Node> target = panel;
    Utils::UIAnimation(*panel, kPanelSlideSeconds, true, [target, endAnimation = std::move(endAnimation)] {
        if (target) target->SetActive(false);
        if (endAnimation) endAnimation();
    });
}

// Like the other page calls below, this throws through GetInstance when no shell is up.
engine::Node* UIManager::OpenSecondaryPage(PageType pageType, const PageArgs& args) {
    return GetInstance().secondaryPage->OpenSecondaryPage(pageType, args);
}

engine::Node* UIManager::OpenSystemPage(PageType pageType, const PageArgs& args) {
    return GetInstance().secondaryPage->OpenSystemPage(pageType, args);
}

engine::Node* UIManager::OpenDialog(PageType pageType, const PageArgs& args) {
    return GetInstance().secondaryPage->OpenDialog(pageType, args);
}

void UIManager::CloseSecondaryPage() { GetInstance().secondaryPage->CloseSecondaryPage(); }

TaskHelper::Cell UIManager::NewTask(double waitMills, TaskHelper::Action call) {
    return TaskHelper::NewTask(waitMills, std::move(call));
}

TaskHelper::Cell UIManager::NewRoundTask(double gap, std::function<void(TaskHelper::GameTaskCell&)> call) {
    return TaskHelper::NewRoundTask(gap, std::move(call));
}

// The runner ref is static and OnDestroy does not clear it, so the instance is checked first to
// tell whether there is a shell.
engine::AudioSource* UIManager::GetAudioSource() {
    if (!instance) return nullptr;
    return taskHelper ? taskHelper->GetAudioSource() : nullptr;
}

// If the panel is already open, the page simply appears in it without a slide, since OpenPanel
// returns early. The page remains a child of the panel after closing, so showing it again skips
// the reparenting.
void UIManager::ShowInSecondPage(engine::Node& page, float a) {
    myPage->SetAsLastSibling();
    if (auto* ground = myPage->GetComponent<engine::Image>()) ground->color.a = a;
    if (page.Parent() != myPage.Get()) page.SetParent(&*myPage);
    myPage->sizeDelta = {0, 0};
    page.localScale = {1, 1};
    page.SetActive(true);
    OpenPanel(UIType::SecondPage);
    if (engine::Node* close = myPage->Find("close")) {
        // The page may just have been added as the last child, so the close seal is moved behind
        // it in order to be drawn on top.
        close->SetAsLastSibling();
        engine::Ref<engine::Node> shown = &page;
        Utils::Btn(*close, [shown] {
            // The page is hidden only after the panel has slid out, so it stays visible on the
            // way; left active, it would show beside the next page opened here.
            ClosePanel(UIType::SecondPage, [shown] {
                if (shown) shown->SetActive(false);
            });
        });
    }
}

// Muting leaves the volume as it was set from the stored value.
void UIManager::OpenRolePage() {
    bgAudio->mute = true;
    if (engine::Node* rolePage = root->Find("rolePage")) rolePage->SetActive(true);
}
