// The way in against the sandbox's own login and game servers: a newcomer signs up, signs in, chooses a server,
// creates a role and stands on the main screen; a returning player goes straight in; a wrong password is refused.
#include <gmock/gmock.h>

#include "engine/controls/input_field.h"
#include "entry_fixture.h"
#include "net/presenter.h"
#include "sandbox.h"
#include "toolkit/player_cache.h"
#include "toolkit/seam.h"
#include "ui/tips_presenter.h"
#include "ui/ui_manager.h"
#include "world/world.h"

namespace {

using namespace entrypaths;

// Has no slash at its end, so the parts of the item are named with one in front, as in "/Name".
constexpr const char* kFirstServer = "UIManager/loginNode/ServerSelect/ServerScrollView/Viewport/ServerList/ServerItem";

class SandboxEntry : public SandboxEntryTest {
  protected:
    // The bulletin slides in over the login page and counts as arrived when its y position is 0.
    // The tests that sign in or sign up close it before they touch the buttons.
    void CloseNotice() {
        game.WaitForServer([&] { return game.Find(At(kLogin, "NoticeDialog")).anchoredPosition.y == 0; }, 10,
                           "the bulletin");
        Settle();
        game.Tap(At(kLogin, "NoticeDialog/Close"));
        Settle();
    }
    void WaitForWindow(std::string_view what) {
        game.WaitForServer([&] { return WindowOpen(); }, 10, what);
    }
    // TopWindowButton serves here to build a path inside the topmost window; what it points at is
    // the message text, not a button.
    std::string WindowText() { return game.TextOf(TopWindowButton("msgWin/port/Content/msg")); }
    void WaitForMainScreen() {
        // The start of the battle is the sign that entering the game is finished. The count has to
        // be exactly one, so this fits a single entry per test.
        game.WaitForServer([&] { return battleStarts == 1; }, 20, "the battle to start");
        Settle();
    }
};

TEST_F(SandboxEntry, ANewcomerSignsUpSignsInCreatesARoleAndStandsOnTheMainScreen) {
    CloseNotice();
    game.Tap(At(kLogin, "Buttons/SignUp"));
    Settle();
    game.Type(At(kLogin, "SignUpDialog/InputUser"), "newcomer");
    game.Type(At(kLogin, "SignUpDialog/InputPassword"), "bamboo-1");
    game.Type(At(kLogin, "SignUpDialog/InputAgain"), "bamboo-1");
    game.Tap(At(kLogin, "SignUpDialog/OK"));
    // The sign-up is answered in a window, which must be confirmed before the sign-in button is
    // used.
    WaitForWindow("the sign-up's answer");
    Settle(0.3);
    game.Tap(TopWindowButton("confirmBtn"));
    Settle();

    game.Tap(At(kLogin, "Buttons/SignIn"));  // with what the sign-up filled in
    // Panels of the login scene slide in sideways, and x at 0 means the panel has arrived. Settle
    // follows so that the tap does not land during the movement.
    game.WaitForServer([&] { return game.Find("UIManager/loginNode/ServerSelect").anchoredPosition.x == 0; }, 10,
                       "the server choice");
    Settle();
    EXPECT_EQ(game.TextOf(At(kFirstServer, "/Name")), sandbox::World::GameServers().front().name);
    game.Tap(At(kFirstServer, "/TouchLayer"));
    game.WaitForServer([&] { return game.Find(At(kRoles, "")).anchoredPosition.x == 0; }, 10, "the role list");
    Settle();
    EXPECT_EQ(game.TextOf(At(kRoles, "Paper/Tip")), "最大角色数量：2");

    game.Tap(At(kRoles, "CreateRole"));
    Settle();
    // Emptied first, so that the field holds nothing but the typed name whatever stood in it
    // before.
    game.Find(At(kCreate, "SelectRole/NameInput")).GetComponent<engine::InputField>()->SetText("");
    game.Type(At(kCreate, "SelectRole/NameInput"), "燕南天");
    game.Tap(At(kCreate, "OK"));
    Settle(0.3);
    // Creating a role asks for confirmation, and the wait for the main screen can end only after a
    // yes.
    game.Tap(TopWindowButton("yesBtn"));
    WaitForMainScreen();

    EXPECT_FALSE(game.Find("UIManager/loginNode/rolePage").ActiveSelf());
    EXPECT_EQ(game.TextOf("UIManager/Root/TopUI/Name"), "燕南天  Lv.1");
    EXPECT_NE(UIManager::GetUI(UIManager::UIType::Home), nullptr);
    // Carried out of the callback for the last check. A failed ASSERT inside the callback leaves
    // just the callback, so the test would go on with 0 here.
    int64_t created = 0;
    servers->Inspect([&](sandbox::World& world) {
        // Signing in to the sandbox's world with the typed name and password shows that the
        // sign-up reached the server as entered.
        const auto& account = world.SignIn("newcomer", "bamboo-1");
        const auto roles = world.RolesOf(account.Id, sandbox::World::GameServers().front().uid);
        ASSERT_EQ(roles.size(), 1u);
        created = roles.front()->Player->UUID;
    });
    // The client remembers the role it entered with, under the id the server gave it.
    EXPECT_EQ(PlayerCache::RestoreInLocal<int64_t>("Recently_RoleID"), created);
}

// The scene composed as the module composes it, before any stand-in of these tests: every call up the house is
// filled, the connections speak through the game's own interface, and entering the game leaves nothing empty.
TEST_F(SandboxEntry, TheGamesCompositionFillsEverySeamWithItsOwnImplementation) {
    // This is the fixture's own list of empty seams. The live one is asked through
    // toolkit::EmptySeams after a full entry, in the returning player's test.
    EXPECT_THAT(emptySeams, ::testing::IsEmpty());
    ASSERT_NE(gamePresenter, nullptr);
    // Compares addresses: the connections must use this very presenter, not another one of the
    // same kind.
    EXPECT_EQ(&net::CurrentPresenter(), gamePresenter);
}

TEST_F(SandboxEntry, AReturningPlayerGoesFromTheServerChoiceStraightToTheMainScreen) {
    // Account and role are put straight into the server's world before signing in. As the role
    // already exists, tapping the server leads past the role list to the battle.
    servers->Inspect([](sandbox::World& world) {
        auto& account = world.Register("wanderer", "plum-blossom", "test-device", "Linux");
        world.CreateRole(account, sandbox::World::GameServers().front().uid, 0, "萧远", 1);
    });
    CloseNotice();
    SignIn("wanderer", "plum-blossom");
    game.WaitForServer([&] { return game.Find("UIManager/loginNode/ServerSelect").anchoredPosition.x == 0; }, 10,
                       "the server choice");
    Settle();
    game.Tap(At(kFirstServer, "/TouchLayer"));
    WaitForMainScreen();
    EXPECT_EQ(game.TextOf("UIManager/Root/TopUI/Name"), "萧远  Lv.1");
    EXPECT_FALSE(game.Find("UIManager/loginNode").ActiveSelf());
    EXPECT_NE(game.Find(At(kRoles, "")).anchoredPosition.x, 0);  // the role list never slid in
    // The password is kept after a successful sign-in; the refused one below leaves this store
    // empty.
    EXPECT_EQ(passwords["server_pwd"], "plum-blossom");
    EXPECT_THAT(toolkit::EmptySeams(), ::testing::IsEmpty());
}

TEST_F(SandboxEntry, AWrongPasswordIsRefusedInTheServersWordsAndNothingIsKept) {
    // The account exists, so the refusal comes from the password and not from an unknown name.
    servers->Inspect([](sandbox::World& world) { world.Register("wanderer", "plum-blossom", "test-device", "Linux"); });
    CloseNotice();
    SignIn("wanderer", "willow");
    WaitForWindow("the refusal");
    EXPECT_THAT(WindowText(), ::testing::HasSubstr("账号或密码错误"));
    // Neither the password nor the account name may be remembered after a refusal, and the login
    // page stays up for another try.
    EXPECT_TRUE(passwords.empty());
    EXPECT_FALSE(PlayerCache::HasKey("server_account"));
    EXPECT_TRUE(game.Find(At(kLogin, "")).ActiveSelf());
}

}  // namespace
