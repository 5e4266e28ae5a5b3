// The way from the sign-in screen to the main screen, played through the real templates against scripted servers.
#include <gmock/gmock.h>

#include "engine/controls/image.h"
#include "engine/controls/input_field.h"
#include "engine/controls/text.h"
#include "entry_fixture.h"
#include "net/login_service.h"
#include "net/server_data.h"
#include "net/socket_tcp.h"
#include "pages/login/new_login_page.h"
#include "pages/login/server_select.h"
#include "toolkit/player_cache.h"
#include "ui/tips_manager.h"
#include "ui/tips_presenter.h"
#include "ui/ui_manager.h"

namespace {

using namespace entrypaths;

class Entry : public EntryTest {
  protected:
    void AnswerBulletin(const std::string& line) {
        Expect(login, static_cast<int32_t>(LoginSer::MsgId::Bulletin));
        LoginSer::ResBulletin bulletin;
        bulletin.Line = Text(line);
        login.Send(LoginSer::MsgId::Bulletin, bulletin);
        // The answer comes in real time: the slide starts only once it is in (an empty one changes nothing to see).
        const auto* page = game.Find(At(kLogin, "")).GetComponent<NewLoginPage>();
        game.WaitForServer([&] { return page->LastNotice() == line; }, 10, "the bulletin");
        Settle();
    }
    void CloseNotice() {
        game.Tap(At(kLogin, "NoticeDialog/Close"));
        Settle();
    }
    std::string InputText(std::string_view path) {
        return game.Find(path).GetComponent<engine::InputField>()->GetText();
    }
    // The servers' list comes in real time, which a loaded machine holds back: waits until it has slid in, then lets
    // the pages settle as a player would.
    void AwaitTheServers() {
        game.WaitForServer(
            [&] { return game.Find(kServers).ActiveInHierarchy() && game.Find(kServers).anchoredPosition.x == 0; }, 10,
            "the servers to slide in");
        game.StepSeconds(1);
    }
    // The same for the role list, which the game server's answer to the game login brings.
    void AwaitTheRoles() {
        game.WaitForServer([&] { return game.Find(kRoles).anchoredPosition.x == 0 && !WindowOpen(); }, 10,
                           "the role list to slide in");
        Settle();
    }
    // Signs in, chooses the first server for an account with one role, and takes the request to enter with it.
    void AskToEnterWithTheFirstRole() {
        AnswerBulletin("");
        SignIn("wanderer", "plum-blossom");
        AnswerServerList();
        AwaitTheServers();
        ChooseServer(Account(1, 3));
        Expect(gameServer, static_cast<int32_t>(LogicSer::MsgId::SelectRoleEnterGame));
    }
    // The text of a child of the second server row; rows are copies of the first and share its name.
    std::string SecondRow(std::string_view child) {
        engine::Node* row = game.Find(At(kServers, "ServerScrollView/Viewport/ServerList")).Child(1);
        engine::Node* found = row ? row->Find(child) : nullptr;
        auto* text = found ? found->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "";
    }
};

TEST_F(Entry, ANewAccountSignsInCreatesARoleAndStandsOnTheMainScreen) {
    ExpectUsageLogAndItemWindow();
    AnswerBulletin("<color=red>春风</color>又绿江南岸，英雄会于此间。");
    EXPECT_EQ(game.Find(At(kLogin, "NoticeDialog")).anchoredPosition.y, 0);  // a new bulletin shows by itself
    // The operator writes the bulletin in markup: its tags colour the words and are not printed.
    auto& notice =
        *game.Find(At(kLogin, "NoticeDialog/Scroll View/Viewport/Content/Notice")).GetComponent<engine::Text>();
    std::u32string drawn;
    for (const auto& glyph : notice.Layout().glyphs) drawn += glyph.codepoint;
    EXPECT_EQ(drawn, U"春风又绿江南岸，英雄会于此间。");
    ASSERT_FALSE(notice.Layout().glyphs.empty());
    EXPECT_TRUE(notice.Layout().glyphs.front().ownColor);
    EXPECT_FALSE(notice.Layout().glyphs.back().ownColor);
    Shot("signin_notice");
    CloseNotice();
    Shot("signin");

    SignIn("wanderer", "plum-blossom");
    AnswerServerList();
    AwaitTheServers();  // the plug-in answers, then the pages slide
    EXPECT_EQ(passwords["server_pwd"], "plum-blossom");
    EXPECT_EQ(PlayerCache::RestoreInLocal<std::string>("server_account"), "wanderer");
    EXPECT_FALSE(PlayerCache::HasKey("server_pwd"));  // never in the ordinary preferences
    EXPECT_FALSE(game.Find(At(kLogin, "")).ActiveSelf());
    EXPECT_EQ(game.Find("UIManager/loginNode/ServerSelect").anchoredPosition.x, 0);
    // A name the server gave is drawn as written; the maintained server keeps its grey badge and can be chosen.
    EXPECT_EQ(SecondRow("Name"), "<color=red>塞北</color>");
    EXPECT_EQ(SecondRow("State/Text"), "维");
    Shot("servers");

    ChooseServer(Account(0, 2));
    AwaitTheRoles();
    EXPECT_FALSE(game.Find("UIManager/loginNode/ServerSelect").ActiveSelf());
    EXPECT_EQ(game.TextOf(At(kRoles, "Paper/Tip")), "最大角色数量：2");
    EXPECT_TRUE(game.OnScreen(At(kRoles, "CreateRole")));
    Shot("roles");

    game.Tap(At(kRoles, "CreateRole"));
    Settle();
    EXPECT_FALSE(InputText(At(kCreate, "SelectRole/NameInput")).empty());
    EXPECT_FALSE(game.Find(At(kCreate, "SelectRole/HeadBox/Prev")).ActiveSelf());
    Shot("create_role");
    game.Tap(At(kCreate, "SelectGender/Woman/Touch"));
    game.Tap(At(kCreate, "SelectRole/HeadBox/Next"));
    Settle();
    const std::string name = InputText(At(kCreate, "SelectRole/NameInput"));
    game.Tap(At(kCreate, "OK"));
    Settle(0.3);
    game.Tap(TopWindowButton("yesBtn"));

    const auto request = Expect(gameServer, static_cast<int32_t>(LogicSer::MsgId::CreateNewRole));
    const auto created = Proto::Unmarshal<LogicSer::ReqCreateNewRole>(request.payload);
    EXPECT_EQ(created->Sex, 1);
    EXPECT_EQ(created->Name.str(), name);
    LogicSer::ResCreateNewRole answer;
    answer.Info = Account(1, 2);
    gameServer.Send(LogicSer::MsgId::CreateNewRole, answer);

    const auto enter = Expect(gameServer, static_cast<int32_t>(LogicSer::MsgId::SelectRoleEnterGame));
    EXPECT_EQ(Proto::Unmarshal<LogicSer::ReqSelectRoleEnterGame>(enter.payload)->SelectRoleUid, 7001);
    LogicSer::ResSelectRoleEnterGame role;
    role.PlayerInfo = Player(7001);
    gameServer.Send(LogicSer::MsgId::SelectRoleEnterGame, role);
    AnswerLoading();
    game.WaitForServer([&] { return battleStarts == 1; }, 10, "the battle to start");
    Settle();

    EXPECT_FALSE(game.Find("UIManager/loginNode/rolePage").ActiveSelf());
    EXPECT_FALSE(game.Find("UIManager/Root/loadingPage").ActiveSelf());
    EXPECT_EQ(PlayerCache::RestoreInLocal<int64_t>("Recently_RoleID"), 7001);
    EXPECT_EQ(game.TextOf("UIManager/Root/TopUI/Name"), "<b>萧远</b>  Lv.12");  // literally, never as markup
    EXPECT_EQ(game.TextOf("UIManager/Root/TopUI/expBar/val"), "30/120");
    EXPECT_TRUE(game.OnScreen("UIManager/Root/MainButtonBar/Home"));
    for (auto type : {UIManager::UIType::BattlePage, UIManager::UIType::Home, UIManager::UIType::GongFa,
                      UIManager::UIType::Weapon, UIManager::UIType::PackagePage, UIManager::UIType::ShiMen})
        EXPECT_NE(UIManager::GetUI(type), nullptr);
    Shot("main_combat");

    game.Tap("UIManager/Root/MainButtonBar/Home");
    Settle();
    EXPECT_EQ(mutes, std::vector<bool>{true});  // the battle goes on, muted, off screen
    EXPECT_TRUE(game.OnScreen("UIManager/Root/uiGroup/Home/title"));
    Shot("main_home");
}

TEST_F(Entry, AReturningAccountEntersWithItsFirstRoleAndNeverSeesTheRoleList) {
    ExpectUsageLogAndItemWindow();
    AnswerBulletin("");
    EXPECT_LT(game.Find(At(kLogin, "NoticeDialog")).anchoredPosition.y, 0);  // empty and unseen: both read as empty
    SignIn("wanderer", "plum-blossom");
    AnswerServerList();
    AwaitTheServers();
    ChooseServer(Account(2, 3));
    const auto enter = Expect(gameServer, static_cast<int32_t>(LogicSer::MsgId::SelectRoleEnterGame));
    EXPECT_EQ(Proto::Unmarshal<LogicSer::ReqSelectRoleEnterGame>(enter.payload)->SelectRoleUid, 7001);
    LogicSer::ResSelectRoleEnterGame role;
    role.PlayerInfo = Player(7001);
    gameServer.Send(LogicSer::MsgId::SelectRoleEnterGame, role);
    game.WaitForServer([&] { return game.Find("UIManager/Root/loadingPage").ActiveSelf(); }, 10, "the loading page");
    game.StepSeconds(0.1);
    Shot("loading");
    AnswerLoading();
    game.WaitForServer([&] { return battleStarts == 1; }, 10, "the battle to start");
    EXPECT_EQ(game.Find("UIManager/loginNode/rolePage/roleListPage").anchoredPosition.x, 720);  // never slid in
    EXPECT_FALSE(game.Find("UIManager/loginNode").ActiveSelf());

    // A reconnect asks for the storage and the sect again: their answers are kept and start nothing.
    UIManager::instance->CompleteOneLoading();
    game.StepSeconds(0.5);
    EXPECT_EQ(battleStarts, 1);
    EXPECT_EQ(UIManager::instance->completeCnt, 0);
    EXPECT_LE(game.Find("UIManager/Root/loadingPage/bar/val").GetComponent<engine::Image>()->fillAmount, 1.0f);
    // A reconnect that finds no role returns to the entry screens, the hidden sign-in node above them included, and
    // the role list the server choice never slid in stands on the screen with its button to create a role.
    TipsPresenter().ShowEntryScreens();
    game.Step();
    engine::Node& roles = game.Find("UIManager/loginNode/rolePage/roleListPage");
    EXPECT_TRUE(game.OnScreen(roles));
    engine::Node* create = roles.Find("CreateRole");
    ASSERT_NE(create, nullptr);
    EXPECT_NO_THROW(game.CheckReachable(*create));
    Shot("reentry-without-role");
}

TEST_F(Entry, ALoadingRequestTheServerRefusesCountsAsDoneAndTheMainScreenComes) {
    ExpectUsageLogAndItemWindow();
    AskToEnterWithTheFirstRole();
    LogicSer::ResSelectRoleEnterGame role;
    role.PlayerInfo = Player(7001);
    gameServer.Send(LogicSer::MsgId::SelectRoleEnterGame, role);

    Expect(gameServer, static_cast<int32_t>(LogicSer::MsgId::GetStorageData));
    gameServer.SendError(static_cast<int32_t>(LogicSer::MsgId::GetStorageData), 1, "仓库整理中");
    Expect(gameServer, static_cast<int32_t>(LogicSer::MsgId::InstanceData));
    gameServer.Send(LogicSer::MsgId::InstanceData, LogicSer::ResInstanceData{});
    Expect(gameServer, static_cast<int32_t>(LogicSer::MsgId::PkBattleData));
    gameServer.Send(LogicSer::MsgId::PkBattleData, LogicSer::ResPkBattleData{});
    game.WaitForServer([&] { return battleStarts == 1; }, 10, "the battle to start");
    Settle();
    EXPECT_FALSE(game.Find("UIManager/Root/loadingPage").ActiveSelf());
    EXPECT_EQ(UIManager::instance->loadingCnt, 0);
}

TEST_F(Entry, ARefusedRoleEntryLeadsBackToTheSignInPageAndASecondSignInShowsTheServers) {
    AskToEnterWithTheFirstRole();
    gameServer.SendError(static_cast<int32_t>(LogicSer::MsgId::SelectRoleEnterGame), 1, "角色暂时无法进入");
    game.WaitForServer([&] { return login.Accept(std::chrono::milliseconds(0)); }, 10, "a new login connection");
    game.WaitForServer([&] { return game.Find(At(kLogin, "")).ActiveSelf(); }, 10, "the sign-in page");
    game.StepSeconds(1);
    EXPECT_EQ(game.Find(At(kLogin, "")).anchoredPosition.x, 0);
    EXPECT_FALSE(WindowOpen());  // the loading mask went with the refusal
    Shot("role_refused");

    SignIn("wanderer", "plum-blossom");
    AnswerServerList();
    game.WaitForServer([&] { return game.Find(kServers).anchoredPosition.x == 0; }, 10, "the servers to slide in");
    EXPECT_TRUE(game.OnScreen(kServers));
}

// After a refused entry the login node shows neither the sign-in page nor the servers until the new login connection
// is up: a connection that cannot be made asks, as the first one does, or the player would have nothing to tap, and
// once confirmed and up it leads back to the sign-in page.
TEST_F(Entry, ANewLoginConnectionThatCannotBeMadeAfterARefusedEntryAsksAndLeadsBackToTheSignInPage) {
    AskToEnterWithTheFirstRole();
    sessiontest::ScriptedServer dead;
    LoginService::port = dead.Port();
    dead.StopListening();
    gameServer.SendError(static_cast<int32_t>(LogicSer::MsgId::SelectRoleEnterGame), 1, "角色暂时无法进入");
    game.WaitForServer([&] { return WindowOpen(); }, 10, "the question");
    Settle();
    const std::string yes = TopWindowButton("yesBtn");
    EXPECT_EQ(game.TextOf(yes.substr(0, yes.rfind('/')) + "/msgWin/port/Content/msg"), "链接断开，是否重新链接");
    EXPECT_TRUE(game.OnScreen(yes));
    EXPECT_FALSE(game.OnScreen(At(kLogin, "")));
    EXPECT_FALSE(game.OnScreen(kServers));

    LoginService::port = login.Port();
    LoginService::GetInstance()->net->ChangeAddrPort("127.0.0.1", login.Port());
    game.Tap(yes);
    game.WaitForServer([&] { return login.Accept(std::chrono::milliseconds(0)); }, 10, "a new login connection");
    game.WaitForServer([&] { return game.Find(At(kLogin, "")).anchoredPosition.x == 0; }, 10, "the sign-in page");
    Settle(2);
    EXPECT_TRUE(game.OnScreen(At(kLogin, "")));
    SignIn("wanderer", "plum-blossom");
    AnswerServerList();
    AwaitTheServers();
    EXPECT_TRUE(game.OnScreen(kServers));
}

TEST_F(Entry, ARoleEntryTheServerNeverAnswersEndsOnTheSignInPageWithTheLoadingMask) {
    AskToEnterWithTheFirstRole();
    game.StepSeconds(ServerSelect::kRoleLoadingSeconds - 1);
    EXPECT_FALSE(game.Find(At(kLogin, "")).ActiveSelf());
    game.StepSeconds(1);
    game.WaitForServer([&] { return login.Accept(std::chrono::milliseconds(0)); }, 10, "a new login connection");
    game.WaitForServer([&] { return game.Find(At(kLogin, "")).ActiveSelf(); }, 10, "the sign-in page");

    // An answer that comes after all changes nothing: the player signs in anew.
    LogicSer::ResSelectRoleEnterGame late;
    late.PlayerInfo = Player(7001);
    gameServer.Send(LogicSer::MsgId::SelectRoleEnterGame, late);
    game.StepSeconds(1);
    EXPECT_TRUE(game.OnScreen(At(kLogin, "")));
    EXPECT_FALSE(game.Find("UIManager/Root/loadingPage").ActiveSelf());
}

TEST_F(Entry, ARefusedPasswordShowsTheServersWordsAndKeepsNothing) {
    AnswerBulletin("公告");
    CloseNotice();
    SignIn("wanderer", "wrong");
    Expect(login, static_cast<int32_t>(LoginSer::MsgId::LoginToSer));
    login.SendError(static_cast<int32_t>(LoginSer::MsgId::LoginToSer), 1, "账号或密码错误");
    game.WaitForServer([&] { return !TipsManager::GetInstance().ShowingToasts().empty(); }, 5, "the toast");
    Shot("signin_refused");
    game.StepSeconds(1);
    EXPECT_TRUE(passwords.empty());
    EXPECT_FALSE(PlayerCache::HasKey("server_account"));
    EXPECT_TRUE(game.Find(At(kLogin, "")).ActiveSelf());
}

TEST_F(Entry, EmptyInputsSendNothingAndPasswordsAreMasked) {
    AnswerBulletin("公告");
    CloseNotice();
    game.Type(At(kLogin, "InputBox01/InputUser"), "wanderer");
    game.Tap(At(kLogin, "Buttons/SignIn"));
    game.StepSeconds(0.3);
    EXPECT_FALSE(TipsManager::GetInstance().ShowingToasts().empty());
    EXPECT_TRUE(login.Quiet());
    game.Type(At(kLogin, "InputBox02/InputPassword"), "secret");
    EXPECT_EQ(game.Find(At(kLogin, "InputBox02/InputPassword")).GetComponent<engine::InputField>()->contentType,
              engine::InputField::ContentType::Password);
}

TEST_F(Entry, TheSignUpDialogRegistersAndFillsTheSignInInputs) {
    game.ExpectError("send failed");
    game.ExpectError("Couldn't connect to server");
    AnswerBulletin("公告");
    CloseNotice();
    game.Tap(At(kLogin, "Buttons/SignUp"));
    Settle();
    game.Type(At(kLogin, "SignUpDialog/InputUser"), "newcomer");
    game.Type(At(kLogin, "SignUpDialog/InputPassword"), "bamboo");
    game.Type(At(kLogin, "SignUpDialog/InputAgain"), "bamboo");
    Shot("signup");
    game.Tap(At(kLogin, "SignUpDialog/OK"));
    const auto request = Expect(login, static_cast<int32_t>(LoginSer::MsgId::RegisterNewUser));
    EXPECT_EQ(Proto::Unmarshal<LoginSer::ReqRegisterNewUser>(request.payload)->Account.str(), "newcomer");
    login.Send(LoginSer::MsgId::RegisterNewUser, LoginSer::ResRegisterNewUser{});
    game.WaitForServer([&] { return WindowOpen(); }, 5, "the success alert");
    Settle(0.3);
    game.Tap(TopWindowButton("confirmBtn"));
    Settle();
    EXPECT_EQ(InputText(At(kLogin, "InputBox01/InputUser")), "newcomer");
    EXPECT_LT(game.Find(At(kLogin, "SignUpDialog")).anchoredPosition.y, -1000);
}

}  // namespace
