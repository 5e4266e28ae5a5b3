/*
 * Shows the game servers and carries the account from the chosen one into the game. AddServerInfo
 * collects entries and UpdateUI draws them; a tap runs OnServerSelected, which asks the login
 * server for the game server's address and token, logs in there and hands the account to
 * OnGameLogin. That either enters with the first role or slides in the role list. Each step
 * continues in a callback that tests its Ref to the page before using it. A failed entry leads
 * through BackToSignIn to ReturnToLogin, which reopens the login connection that OnGameLogin
 * closed.
 */
#include "pages/login/server_select.h"

#include <array>
#include <memory>

#include "boot/assets/resources_loader.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "net/chat_service.h"
#include "net/logic_service.h"
#include "net/login_service.h"
#include "net/server_data.h"
#include "pages/login/brid.h"
#include "pages/login/role_select_page.h"
#include "platform/log.h"
#include "toolkit/conversion.h"
#include "toolkit/log_push.h"
#include "toolkit/player_cache.h"
#include "toolkit/scene_tree.h"
#include "toolkit/src_animator.h"
#include "ui/tips_manager.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

constexpr double kSlideSeconds = 0.2;
constexpr double kSlideDelay = 0.2;
constexpr double kMaskSeconds = 2;
constexpr double kSunSeconds = 2;
constexpr float kSunTop = 300;

// Returns the tween so that callers can attach their own OnComplete. The move is over 0.4 seconds
// after the call: 0.2 of delay, then 0.2 of motion.
engine::Tween SlideX(engine::Node& node, float to) {
    return engine::TweenAnchoredX(node, to, kSlideSeconds).SetEase(engine::Ease::InOutExpo).SetDelay(kSlideDelay);
}

constexpr engine::Color kBadgeInk = engine::Color::Rgb(0x2b2118);
constexpr engine::Color kBadgePaper = engine::Color::Rgb(0xfbf1e4);

}  // namespace

// The state is the index into the table, so the order of the entries matters. 0 to 3 give a badge;
// -1 or 4 gives null. The sign is tested before the cast to size_t, which would turn a negative
// state into a huge index. The table is static, so the pointer stays valid.
const ServerItem::Badge* ServerItem::BadgeOf(int32_t state) {
    static const std::array<Badge, 4> badges = {{
        {"畅", {0.74f, 1, 0.19f, 1}},
        {"火", {1, 0.26f, 0.2f, 1}},
        {"维", {0.4f, 0.4f, 0.4f, 1}},
        {"忙", {1, 0.5f, 1, 1}},
    }};
    return state >= 0 && state < static_cast<int32_t>(badges.size()) ? &badges[static_cast<size_t>(state)] : nullptr;
}

void ServerItem::InitControl() {
    engine::Node* touch = GetNode().Find("TouchLayer");
    if (!touch) return;
    engine::Ref<ServerItem> self = this;
    // The name and uid are read at the tap, so a reused row reports the server it shows now.
    Utils::Btn(*touch, [self] {
        if (self && self->ServerSelected) self->ServerSelected(self->ServerName, self->ServerUid);
    });
}

void ServerItem::UpdateUI() {
    if (auto* name = Utils::Find<engine::Text>(GetNode(), "Name")) {
        name->richText = false;  // a name the server gives, drawn as it is
        name->text = ServerName;
    }
    // Rows are reused, so the badge is set for every state, hidden for one it does not know.
    engine::Node* badge = GetNode().Find("State");
    if (!badge) return;
    const Badge* look = BadgeOf(State);
    badge->SetActive(look != nullptr);
    if (!look) return;
    if (auto* image = badge->GetComponent<engine::Image>()) image->color = look->color;
    if (auto* text = Utils::Find<engine::Text>(*badge, "Text")) {
        text->text = look->text;
        // Paper on the dark badges, ink on the bright ones, so that every state's character reads.
        const engine::Color& ground = look->color;
        // Weighted brightness of the badge colour. State 0 gives about 0.157 + 0.715 + 0.014 =
        // 0.886, above 0.6, so ink without an outline; state 1 gives about 0.413, so paper with an
        // outline. State 3 passes narrowly at about 0.642, so a small change to its colour can
        // flip the text.
        const bool bright = 0.2126f * ground.r + 0.7152f * ground.g + 0.0722f * ground.b > 0.6f;
        text->color = bright ? kBadgeInk : kBadgePaper;
        text->outline = !bright;
    }
}

void ServerSelect::RemapRefs(const engine::RefRemap& remap) {
    // A new Ref member has to be added here, or remap does not reach it.
    for (auto* ref : {&roleListPage, &loginPage, &rows, &bridArea, &sun, &sky}) remap(*ref);
}

void ServerSelect::Awake() {
    engine::Node* parent = GetNode().Parent();
    if (!parent) return;
    // The role list and the sign-in page are found from the parent they share with this page;
    // without a parent both stay null and the methods that use them skip them.
    roleListPage = parent->Find("rolePage/roleListPage");
    loginPage = parent->Find("LoginPage");
}

void ServerSelect::Start() {
    FindControls();
    HotfixHost::ResourcesLoader::LoadTemplate(kBridTemplate, {}, true);
    engine::Ref<ServerSelect> self = this;
    if (engine::Node* back = GetNode().Find("ReLogin"))
        Utils::Btn(*back, [self] {
            if (self) self->ReturnToLogin();
        });
}

void ServerSelect::FindControls() {
    // rows stands for the whole search, so it runs once it has been found no more, and UpdateUI,
    // ShowSun and CreateBrid can be called before Start.
    if (rows) return;
    engine::Node& page = GetNode();
    rows = page.Find(kRows);
    bridArea = page.Find("BridArea");
    sun = page.Find("Sun");
    sky = page.Find("Sky");
}

// Appends without drawing; the entry appears at the next UpdateUI.
void ServerSelect::AddServerInfo(std::string name, std::string uid, int32_t state) {
    serverList.push_back({std::move(name), std::move(uid), state});
}

void ServerSelect::UpdateUI() {
    FindControls();
    if (!rows) return;
    engine::Ref<ServerSelect> self = this;
    int index = 0;
    for (const Entry& entry : serverList) {
        // Each call returns the index for the next entry, so the result has to be carried through
        // the loop for the entries to land on successive rows.
        index = UtilsExtend::ReloadViewListWithOldChild(&*rows, index, [&entry, self](engine::Node* row) {
            auto* item = row->GetComponent<ServerItem>();
            if (!item) return;
            item->InitControl();
            item->ServerName = entry.name;
            item->ServerUid = entry.uid;
            item->State = entry.state;
            item->UpdateUI();
            item->ServerSelected = [self](const std::string& name, const std::string& uid) {
                if (self) self->OnServerSelected(name, uid);
            };
        });
    }
    // With no entries the loop body never runs, so rows left from an earlier list are closed here.
    if (serverList.empty()) UtilsExtend::CloseAllChild(&*rows, false);
}

void ServerSelect::ShowSun() {
    FindControls();
    // The sun's move and the sky's fade share one length and a linear ease, so they stay in step
    // and end together.
    if (sun) engine::TweenAnchoredY(*sun, kSunTop, kSunSeconds).SetEase(engine::Ease::Linear);
    if (auto* skyImage = sky ? sky->GetComponent<engine::Image>() : nullptr)
        engine::TweenAlpha(*skyImage, 0, kSunSeconds).SetEase(engine::Ease::Linear);
}

void ServerSelect::CreateBrid() {
    // The flock is made once; later calls return here instead of adding more clones to the area.
    if (createdBrid) return;
    FindControls();
    engine::Node* prototype = HotfixHost::ResourcesLoader::LoadTemplate(kBridTemplate, {}, true);
    const auto frames = HotfixHost::ResourcesLoader::LoadAtlas(kBridFrames);
    if (prototype && bridArea) {
        const int32_t count = UtilsExtend::RandomRange(8, 16);
        for (int32_t i = 0; i < count; ++i) {
            engine::Node* bird = prototype->Clone(&*bridArea);
            // Position, speed and the rate given to SetClips are drawn separately for each clone,
            // so the flock does not move in step.
            bird->anchoredPosition = {static_cast<float>(UtilsExtend::RandomRange(400, 600)),
                                      static_cast<float>(UtilsExtend::RandomRange(-40, 40))};
            if (auto* brid = bird->GetComponent<Brid>()) brid->Speed = UtilsExtend::RandomRange(15, 35);
            auto* animator = bird->GetComponent<SrcAnimator>();
            if (!animator) animator = bird->AddComponent<SrcAnimator>();
            if (frames && !frames->empty())
                animator->SetClips(*frames, static_cast<float>(UtilsExtend::RandomRange(9, 24)), true);
        }
    }
    createdBrid = true;
}

void ServerSelect::ClearBrid() {
    if (bridArea) UtilsExtend::CloseAllChild(&*bridArea, true);
}

void ServerSelect::OnServerSelected(const std::string& name, const std::string& uid) {
    auto* login = LoginService::GetInstance();
    if (!login) return;
    engine::Ref<ServerSelect> self = this;
    platform::log::Info("server {} chosen", name);
    // Two answers are awaited in turn: the login server's, with address, port and token, and then
    // the game server's, with the account. The page can be gone by either, so self is tested in
    // both.
    login->SwitchToServer(uid, [self](const Shared<LoginSer::ResChooseGameSer>& server) {
        auto* game = LogicService::GetInstance();
        if (!self || !server || !game) return;
        game->InitSer(server->Addr.str(), server->Port, server->Token.str(),
                      [self](const Shared<LogicSer::ResLogin>& answer) {
                          if (!self) return;
                          if (!answer || !answer->Info) {
                              platform::log::Error("the game login answered without the account");
                              return;
                          }
                          self->OnGameLogin(answer->Info);
                      });
    });
}

void ServerSelect::OnGameLogin(const Shared<LogicSer::AccountInfo>& info) {
    engine::Ref<ServerSelect> self = this;
    // The slide out starts before the role is dealt with, and its completion hides the page.
    // BackToSignIn has to stop it when an entry fails within those 0.4 seconds.
    SlideX(GetNode(), -engine::Engine::ScreenSize().x).OnComplete([self] {
        if (!self) return;
        self->ClearBrid();
        self->GetNode().SetActive(false);
    });
    // Stored before the branch below, because RoleSelectPage::UpdateRoleList and its tip read the
    // account from ServerData and not from an argument.
    ServerData::userInfo = info;
    // An entry the server left absent in the role list counts as no role.
    const bool hasRole = !info->Roles.empty() && info->Roles.front();
    if (hasRole)
        EnterWithFirstRole(*info);
    else
        ShowRoleList(*info);
    if (auto* login = LoginService::GetInstance()) login->CloseNet();
}

void ServerSelect::ShowRoleList(const LogicSer::AccountInfo& info) {
    if (!roleListPage) return;
    if (auto* roles = roleListPage->GetComponent<RoleSelectPage>()) {
        // The limit goes in before UpdateRoleList, which compares the number of rows with it to
        // show or hide the create button.
        roles->RoleCountMax = info.MaxRoleCnt;
        roles->UpdateRoleList();
    }
    // Starts one screen width to the right while this page leaves to the left, so the two appear
    // to move as one strip.
    roleListPage->anchoredPosition = {engine::Engine::ScreenSize().x, 0};
    TipsHandle mask = TipsManager::GetInstance().Mask(kMaskSeconds);
    SlideX(*roleListPage, 0).OnComplete([mask]() mutable { mask.EndMask(); });
}

void ServerSelect::EnterWithFirstRole(const LogicSer::AccountInfo& info) {
    auto* game = LogicService::GetInstance();
    if (!game || !game->net) return;
    // Needs a first role that is present, which OnGameLogin checks before calling. The id and
    // account name are copied because the callbacks run after this call returns, when the info
    // reference may no longer hold.
    const int64_t roleUid = info.Roles.front()->RoleUid;
    const std::string accountName = info.AccountName.str();
    TipsHandle loading = TipsManager::GetInstance().Loading(kRoleLoading, kRoleLoadingSeconds);
    engine::Ref<ServerSelect> self = this;
    // The entry ends once: with the role's data, or back on the sign-in page when the server refuses, answers
    // without the data or keeps silent past the loading mask, as nothing is left to tap on the login node then.
    auto settled = std::make_shared<bool>(false);
    // Shared by the empty answer, the refusal and the timer. The lambda is copied into each, but
    // all copies point at the same settled flag, so whichever comes first ends the entry and the
    // rest return at once.
    auto giveUp = [self, loading, settled]() mutable {
        if (*settled) return;
        *settled = true;
        loading.EndMask();
        if (self) self->BackToSignIn();
    };
    game->net->SendAndListen<LogicSer::ReqSelectRoleEnterGame, LogicSer::ResSelectRoleEnterGame>(
        LogicSer::MsgId::SelectRoleEnterGame,
        [roleUid](LogicSer::ReqSelectRoleEnterGame& request) { request.SelectRoleUid = roleUid; },
        [self, loading, accountName, settled, giveUp](const Shared<LogicSer::ResSelectRoleEnterGame>& answer) mutable {
            // An answer that comes after giving up is dropped, otherwise it would open the main
            // screen over a player already sent back to sign in.
            if (*settled) return;
            if (!answer || !answer->PlayerInfo) {
                platform::log::Error("the role entered without its data; the game is not entered");
                return giveUp();
            }
            *settled = true;
            loading.EndMask();
            const auto player = answer->PlayerInfo;
            // The role's state is stored before loadAllPage so that it is in place when the pages
            // are built. The parent is hidden last, which takes all the pages under it off the
            // screen.
            ServerData::SetRoleData(player);
            UIManager::GetInstance().loadAllPage();
            if (self && self->GetNode().Parent()) self->GetNode().Parent()->SetActive(false);
            PlayerCache::StoreInLocal<int64_t>(kRecentRole, player->UUID);
            LogPush::NewLog(LogPush::LogType::Online, [accountName, player](LogPush::LogBean& bean) {
                bean.SdkName = accountName;
                bean.RoleLevel = player->Level;
                bean.Message = player->Name.str() + " online";
            });
        },
        true);
    game->net->ListenMsgIdWait(LogicSer::MsgId::SelectRoleEnterGame, [giveUp](bool refused) mutable {
        if (refused) giveUp();
    });
    // The delay is in milliseconds, so 10 seconds would be passed as 10000. The task is not
    // cancelled on success; the settled flag makes it do nothing then.
    UIManager::NewTask(kRoleLoadingSeconds * 1000, giveUp);
}

void ServerSelect::BackToSignIn() {
    engine::KillTweens(GetNode());  // the slide that would hide the page again
    // Off screen to the right is where ReturnToLogin slides this page, so it does not cross the
    // screen on the way back.
    GetNode().anchoredPosition = {engine::Engine::ScreenSize().x, 0};
    GetNode().SetActive(true);
    ReturnToLogin();
}

void ServerSelect::ReturnToLogin() {
    auto* login = LoginService::GetInstance();
    if (!login) return;
    engine::Ref<ServerSelect> self = this;
    // The pages move only once the connection is back, so the sign-in page does not appear before
    // it can reach the login server.
    login->ReConnect([self] {
        if (!self) return;
        TipsHandle mask = TipsManager::GetInstance().Mask(kMaskSeconds);
        SlideX(self->GetNode(), engine::Engine::ScreenSize().x);
        // Without a sign-in page there is no second slide to end the mask, so it is ended here.
        if (!self->loginPage) return mask.EndMask();
        self->loginPage->SetActive(true);
        SlideX(*self->loginPage, 0).OnComplete([mask]() mutable { mask.EndMask(); });
    });
}
