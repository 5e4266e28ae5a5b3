// Entering the game: the role report, the loading screen and its counted steps, the music, the requests the main
// screen needs, and the main panels built one a frame with their tabs.
#include <string>

#include "boot/assets/resources_loader.h"
#include "boot/plugins/android_delegate.h"
#include "engine/controls/image.h"
#include "engine/controls/toggle.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "platform/log.h"
#include "toolkit/conversion.h"
#include "ui/main_battle.h"
#include "ui/markers.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

constexpr const char* kAreaMusic = "voice_p/area/";
constexpr const char* kItemWindow = "rolePackage/equipAttribute";

engine::Image* LoadingBar(engine::Node& loadingPage) { return Utils::Find<engine::Image>(loadingPage, "bar/val"); }

}  // namespace

// loadPage builds the panels in this order, one a frame, so the combat panel, the only one marked
// as shown, comes first.
const std::vector<UIManager::MainPanel>& UIManager::MainPanels() {
    static const std::vector<MainPanel> panels = {
        {"battle/battlePage", UIType::BattlePage, "Combat", true},
        {"UI/Home/Home", UIType::Home, "Home", false},
        {"gongfa/gongfa", UIType::GongFa, "Kungfu", false},
        {"rolePackage/rolePackage", UIType::Weapon, "Role", false},
        {"UI/Home/PackagePage", UIType::PackagePage, "Package", false},
        {"shimen/shimen", UIType::ShiMen, "Sect", false},
    };
    return panels;
}

// Without role data neither the role report nor the loading routine starts. Otherwise the role is
// reported first, and loadPage then runs as a routine on this node.
void UIManager::loadAllPage() {
    const auto& player = ServerData::GetRoleData();
    if (!player) {
        platform::log::Error("the game was not entered: no role data arrived");
        return;
    }
    HotfixHost::RoleInfo role;
    role.ServerID = player->SerName.str();
    role.RoleID = std::to_string(player->UUID);
    role.SdkUID = SDKUID;
    HotfixHost::AndroidDelegate::Instance().SelectRole(role);
    GetNode().StartRoutine(loadPage(), "UIManager.loadPage");
}

engine::Routine UIManager::loadPage() {
    loadingPage->SetActive(true);
    loadingPage->SetAsLastSibling();
    if (auto* bar = LoadingBar(*loadingPage)) {
        // A tween left from an earlier loading would go on moving the bar after its reset to 0.
        engine::KillTweens(*bar);
        bar->fillAmount = 0;
    }
    // Gives the loading page a frame to appear before the work below begins.
    co_await engine::NextFrame{};

    // Set before the requests go out, because CompleteOneLoading takes it when the last step is
    // done.
    completLoading = [] { MainBattle::Start(); };
    bgAudio->clip = std::string(kAreaMusic) + std::to_string(UtilsExtend::RandomRange(1, 3));
    bgAudio->loop = true;
    bgAudio->Play();
    SendLoadingRequests();
    // The panels, the tab bar and the item window are built on the first entry only. A later entry
    // ends here, and its loading consists of the requests alone.
    if (lastLoad) co_return;
    lastLoad = true;
    // Building the panels is one step of its own, so the loading page stays until the last panel
    // exists even if every answer comes sooner. It is counted before the next co_await, so no
    // later frame sees a total without it.
    ++loadingCnt;
    if (engine::Node* top = GetUI(UIType::TopUI)) top->SetActive(true);
    MainBarGroup->SetActive(true);
    co_await engine::NextFrame{};

    if (engine::Node* window = HotfixHost::ResourcesLoader::LoadTemplate(kItemWindow, {}, true))
        window->Clone(&GetNode());
    co_await engine::NextFrame{};

    for (const MainPanel& panel : MainPanels()) {
        BuildMainPanel(panel);
        co_await engine::NextFrame{};
    }
    // Closes the step counted before the panels were built. A panel that could not be loaded does
    // not hold it up, since BuildMainPanel logs that and returns.
    CompleteOneLoading();
}

void UIManager::SendLoadingRequests() {
    auto* game = LogicService::instance;
    if (!game || !game->net) {
        platform::log::Error("the game connection is not open; the main screen's data was not asked for");
        return;
    }
    engine::Ref<UIManager> self = this;
    // Wraps a store function into a listener that first keeps the answer and then counts the step.
    // The order matters, as the last step starts the battle, which should find the data in place.
    // The data is stored even when this manager is gone; only the count needs it.
    auto counted = [self](auto store) {
        return [self, store](const auto& answer) {
            store(answer);
            if (self) self->CompleteOneLoading();
        };
    };
    // A request the server refuses counts as done without its data: the refusal shows by its own level, and the
    // player comes to the main screen instead of waiting behind the loading bar for an answer that never comes.
    auto count = [this, game, self](auto id) {
        // Raised before the request is sent, so that its answer is never measured against a total
        // that leaves it out.
        ++loadingCnt;
        // Only a refusal is counted here; an answer is counted by its own listener. Counting both
        // in this place would end the loading too early.
        game->net->ListenMsgIdWait(id, [self](bool refused) {
            if (refused && self) self->CompleteOneLoading();
        });
    };
    const auto& sect = ServerData::menPaiData;
    // A player without a sect sends no sect request. The first entry then has three requests and
    // the panel step, 4 in all; with a sect it has 5.
    if (sect && sect->MenPai != 0) {
        count(LogicSer::MsgId::SelfMenPaiData);
        game->net->SendAndListen<LogicSer::ReqSelfMenPaiData, LogicSer::ResSelfMenPaiData>(
            LogicSer::MsgId::SelfMenPaiData,
            counted([](const Shared<LogicSer::ResSelfMenPaiData>& data) { ServerData::menPaiPageData(data); }));
    }
    count(LogicSer::MsgId::GetStorageData);
    game->net->SendAndListen<LogicSer::ReqGetStorageData, LogicSer::ResGetStorageData>(
        LogicSer::MsgId::GetStorageData,
        counted([](const Shared<LogicSer::ResGetStorageData>& data) { ServerData::storage = data; }));
    count(LogicSer::MsgId::InstanceData);
    game->net->SendAndListen<LogicSer::ReqInstanceData, LogicSer::ResInstanceData>(
        LogicSer::MsgId::InstanceData,
        counted([](const Shared<LogicSer::ResInstanceData>& data) { ServerData::instanceData = data; }));
    count(LogicSer::MsgId::PkBattleData);
    game->net->SendAndListen<LogicSer::ReqPkBattleData, LogicSer::ResPkBattleData>(
        LogicSer::MsgId::PkBattleData,
        counted([](const Shared<LogicSer::ResPkBattleData>& data) { ServerData::pkBattleData = data; }));
    // Sent without being counted, so the loading does not wait for the mail list.
    game->net->SendDataToServer<LogicSer::ReqMailList>(LogicSer::MsgId::MailList);
}

void UIManager::BuildMainPanel(const MainPanel& panel) {
    engine::Node* prototype = HotfixHost::ResourcesLoader::LoadTemplate(panel.path, {}, true);
    // Returning here also leaves the panel's tab unbound, while loadPage goes on with the next
    // panel.
    if (!prototype) {
        platform::log::Error("the main panel {} is missing from the packages", panel.path);
        return;
    }
    engine::Node* node = prototype->Clone(&*uiGroup);
    SetUI(*node, panel.type, !panel.shown);
    if (engine::Node* tab = MainBarGroup->Find(panel.tab)) BindTab(panel, *tab);
}

// Decides what a tab does when switched on or off. The listeners keep the panel's type and look
// the panel up when they run, so they hold no pointer to its node.
void UIManager::BindTab(const MainPanel& panel, engine::Node& tab) {
    auto* toggle = tab.GetComponent<engine::Toggle>();
    if (!toggle) return;
    engine::Ref<engine::Node> tabRef = &tab;
    switch (panel.type) {
        case UIType::BattlePage:
            // The combat panel is only moved aside, never hidden, so that the battle goes on behind other tabs.
            toggle->onValueChanged.AddListener([tabRef](bool on) {
                engine::Node* battle = GetUI(UIType::BattlePage);
                MainBattle::SetMuted(!on);
                // On a screen 1080 wide the panel stands at x 2160 while its tab is off and
                // returns to 0 when it is on.
                if (battle) battle->SetLocalPosition({on ? 0.f : 2 * engine::Engine::ScreenSize().x, 0});
                if (on && tabRef) Extend::SetRedDotOff(*tabRef);
            });
            break;
        case UIType::ShiMen: {
            auto gate = CheckUnlockSystem(tab, SystemType::ShiMen);
            toggle->onValueChanged.AddListener([gate](bool on) {
                // Switching off closes the panel without asking the gate. The gate is asked at
                // each switching on, not once at binding, so its answer may change in between.
                if (!on) return ClosePanel(UIType::ShiMen);
                if (gate()) OpenPanel(UIType::ShiMen);
            });
            break;
        }
        default: {
            const UIType type = panel.type;
            toggle->onValueChanged.AddListener([type](bool on) { on ? OpenPanel(type) : ClosePanel(type); });
            break;
        }
    }
}

// Counts one finished step, moves the bar and, after the last step, hides the loading page and
// runs the stored action. With 3 of 5 steps done the bar heads for 0.6.
void UIManager::CompleteOneLoading() {
    // Answers that come outside a loading, as after a reconnect, are stored and count for nothing.
    if (loadingCnt <= 0) return;
    ++completeCnt;
    if (auto* bar = LoadingBar(*loadingPage)) {
        // Steps can finish faster than the bar moves, so the running tween is stopped before a new
        // one starts from where the bar stands.
        engine::KillTweens(*bar);
        engine::TweenFill(*bar, static_cast<float>(completeCnt) / static_cast<float>(loadingCnt), kLoadingBarSeconds);
    }
    if (completeCnt < loadingCnt) return;
    loadingPage->SetActive(false);
    // The action is taken out and the counters are cleared before it runs, so a loading begun from
    // inside it would start from zero and keep its own action. The explicit null is needed because
    // a moved-from std::function has no specified content.
    const auto start = std::move(completLoading);
    completLoading = nullptr;
    loadingCnt = 0;
    completeCnt = 0;
    if (start) start();
}
