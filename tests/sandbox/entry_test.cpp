// The way in, played by the client's own sessions against the sandbox: sign-up, sign-in, server choice, game login,
// role creation and entry with the loading requests, the chat join; the refusals on the way; and what the data
// folder keeps across a restart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "sandbox/sandbox_fixture.h"

namespace {

using sandboxtest::SandboxTest;
using ::testing::HasSubstr;

// Each step feeds the next: the server choice carries what the game login needs, and the created
// role's RoleUid is what entry asks for. ASSERT guards the results that later lines dereference,
// while EXPECT lets the walk go on after a mismatch.
TEST_F(SandboxTest, ANewAccountSignsUpChoosesAServerCreatesARoleAndEnters) {
    ASSERT_TRUE(SignUp("zhang", "s3cret!"));
    const auto list = SignIn("zhang", "s3cret!");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->ServerList.size(), 3u);
    EXPECT_EQ(list->ServerList[0]->Uid, "1");
    EXPECT_GT(list->AccountId, 0);

    const auto choice = Choose("1");
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->Port, servers->GamePort());
    // The chat port is read from a static of ChatService, because StartServer further down is
    // given no port of its own.
    EXPECT_EQ(ChatService::port_old, servers->ChatPort());
    const auto login = GameLogin(*choice);
    ASSERT_TRUE(login && login->Info);
    EXPECT_TRUE(login->Info->Roles.empty());
    EXPECT_EQ(login->Info->MaxRoleCnt, 2);
    EXPECT_EQ(login->Info->AccountName, "zhang");

    const auto created = CreateRole("燕南天", 1);
    ASSERT_TRUE(created && created->Info);
    ASSERT_EQ(created->Info->Roles.size(), 1u);
    EXPECT_EQ(created->Info->Roles[0]->Name, "燕南天");
    EXPECT_EQ(created->Info->Roles[0]->Level, 1);

    const auto entered = Enter(created->Info->Roles[0]->RoleUid);
    ASSERT_TRUE(entered && entered->PlayerInfo);
    const auto& player = *entered->PlayerInfo;
    EXPECT_EQ(player.Name, "燕南天");
    EXPECT_EQ(player.SerName, "青云峰");
    ASSERT_TRUE(player.Package && player.RoleAttribute);
    // goldCnt belongs to ServerData, so the entered player has to be handed over before the purse
    // can be read there.
    ServerData::SetRoleData(entered->PlayerInfo);
    EXPECT_EQ(ServerData::goldCnt, 500);  // the starting character's purse
    EXPECT_EQ(player.Package->EquipList.size(), 3u);
    EXPECT_FALSE(player.SkillList.empty());
    EXPECT_GT(player.RoleAttribute->Hp, 0);

    // The loading requests of the main screen, each answered.
    using Id = LogicSer::MsgId;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_TRUE((Ask<LogicSer::ReqSelfMenPaiData, LogicSer::ResSelfMenPaiData>(Id::SelfMenPaiData)));
    const auto storage = Ask<LogicSer::ReqGetStorageData, LogicSer::ResGetStorageData>(Id::GetStorageData);
    ASSERT_TRUE(storage);
    EXPECT_EQ(storage->CommonPackageSize, 20u);
    EXPECT_TRUE((Ask<LogicSer::ReqInstanceData, LogicSer::ResInstanceData>(Id::InstanceData)));
    const auto arena = Ask<LogicSer::ReqPkBattleData, LogicSer::ResPkBattleData>(Id::PkBattleData);
    ASSERT_TRUE(arena && arena->SingleData);
    EXPECT_GT(arena->SingleData->LeftTimes, 0);
    // The mail request has no listener here; its answer is noticed by the mailbox filling, so the
    // test pumps until it is no longer empty.
    Game().net->SendDataToServer<LogicSer::ReqMailList>(Id::MailList);
    ASSERT_TRUE(PumpUntil([] { return !ServerData::mailBox.empty(); }));
    EXPECT_EQ(ServerData::mailBox.front()->Title, "《游戏说明》");

    // The chat lets the role in, and its own line comes back to it.
    auto& chat = *GameNode().AddComponent<ChatService>();
    // Empty until the first history arrives, which tells "no answer yet" apart from a history of
    // zero lines.
    std::optional<std::size_t> lines;
    bool own = false;
    chat.ListenChat([&](const ChatService::Lines& kept) { lines = kept.size(); });
    chat.ListenSelfChat([&] { own = true; });
    chat.StartServer();
    ASSERT_TRUE(PumpUntil([&] { return lines.has_value(); })) << "no chat history";
    EXPECT_EQ(lines, 0u);
    chat.SendChatMsg([](Chat::ReqChat& req) {
        req.Kind = 1;
        req.Msg = "有人吗？";
    });
    ASSERT_TRUE(PumpUntil([&] { return own; }));
    // The chat listener has run again with the kept lines, so the count has gone from 0 to 1.
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(presenter.alerts.empty() && presenter.toasts.empty());
}

TEST_F(SandboxTest, RefusalsComeAsErrorNoticesAtTheirLevel) {
    ASSERT_TRUE(SignUp("zhang", "s3cret!"));
    EXPECT_FALSE(SignUp("zhang", "other"));
    EXPECT_EQ(LastShown(), "该账号已被注册");
    EXPECT_FALSE(SignIn("zhang", "wrong"));
    EXPECT_EQ(LastShown(), "账号或密码错误");
    // An unknown account gets the same text as a wrong password, so the answer does not reveal
    // which names exist.
    EXPECT_FALSE(SignIn("nobody", "s3cret!"));
    EXPECT_EQ(LastShown(), "账号或密码错误");
    EXPECT_FALSE(Choose("1")) << "no server choice before a sign-in";
    ASSERT_TRUE(SignIn("zhang", "s3cret!"));
    // A refused choice does not use up the sign-in: server 1 can still be chosen right after it.
    EXPECT_FALSE(Choose("3"));
    EXPECT_THAT(LastShown(), HasSubstr("维护"));
    const auto choice = Choose("1");
    ASSERT_TRUE(choice);
    ASSERT_TRUE(GameLogin(*choice));

    // These run before any role exists, so neither a taken name nor the role limit can be the
    // cause. The length limit counts characters, not bytes: the eight-character name is refused,
    // while "燕南天", nine bytes in UTF-8, is accepted below.
    const struct {
        const char* name;
        int32_t kind, sex;
        const char* shown;
    } refused[] = {
        {"", 1, 0, "角色名不能为空"},
        {"一二三四五六七八", 1, 0, "角色名最多7个字"},
        {"<b>燕</b>", 1, 0, "角色名含有无法使用的字符"},
        {"燕南天", 999, 0, "没有这个角色"},
        {"燕南天", 13, 0, "角色与性别不符"},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(CreateRole(c.name, c.kind, c.sex)) << c.name;
        EXPECT_THAT(LastShown(), HasSubstr(c.shown)) << c.name;
    }
    ASSERT_TRUE(CreateRole("燕南天"));
    // Only one of the two role slots is taken here, so the refusal can only be about the name; the
    // third role below has a fresh name and meets the limit instead.
    EXPECT_FALSE(CreateRole("燕南天"));
    EXPECT_THAT(LastShown(), HasSubstr("该角色名已被使用"));
    ASSERT_TRUE(CreateRole("花无缺"));
    EXPECT_FALSE(CreateRole("小鱼儿"));
    EXPECT_THAT(LastShown(), HasSubstr("角色数量已达上限"));

    // A token serves one login only.
    EXPECT_FALSE(GameLogin(*choice));
    // The same choice already logged in once above, so its token is spent although nothing else
    // about it has changed.
    EXPECT_EQ(LastShown(), "登录已失效，请重新登录");
    // Nothing of the game answers a connection that has not logged in.
    EXPECT_FALSE(Enter(1));
    EXPECT_EQ(LastShown(), "请先登录");
}

TEST_F(SandboxTest, AccountsAndRolesOutliveARestartAndThePasswordIsNotKept) {
    const auto first = NewRoleInGame("燕南天");
    ASSERT_TRUE(first);
    // The servers stop before the file is read, so the bytes searched are the ones the restart
    // will load.
    StopServers();
    const auto file = folder / "servers" / "world.dat";
    const auto bytes = platform::ReadWholeFile(file);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->find("s3cret!"), std::string::npos);

    StartServers();
    ASSERT_TRUE(SignIn("zhang", "s3cret!"));
    // Signing up again fails even with the right password, which shows that the account was loaded
    // and not made anew by the sign-in.
    EXPECT_FALSE(SignUp("zhang", "s3cret!"));
    const auto choice = Choose("1");
    ASSERT_TRUE(choice);
    const auto login = GameLogin(*choice);
    ASSERT_TRUE(login && login->Info);
    ASSERT_EQ(login->Info->Roles.size(), 1u);
    EXPECT_EQ(login->Info->Roles[0]->RoleUid, first->UUID);
    const auto entered = Enter(first->UUID);
    ASSERT_TRUE(entered);
    // Comparing the marshalled bytes covers the whole package with its nested items; comparing the
    // handles would not compare their contents.
    EXPECT_EQ(Proto::Marshal(*entered->PlayerInfo->Package), Proto::Marshal(*first->Package));
}

TEST_F(SandboxTest, ADamagedWorldFileIsSetAsideAndANewWorldBegins) {
    ASSERT_TRUE(SignUp("zhang", "s3cret!"));
    StopServers();
    const auto file = folder / "servers" / "world.dat";
    // The explicit length matches the eight bytes: the escape ends at "g", which is no hex digit,
    // so it gives one byte and "garbage" seven.
    ASSERT_EQ(platform::WriteFileAtomically(file, std::string("\x07garbage", 8)), "");
    StartServers();
    // The new world starts without accounts, so the old sign-in fails here and the same name is
    // free to sign up again at the end.
    EXPECT_FALSE(SignIn("zhang", "s3cret!"));
    bool setAside = false;
    // Only the start of the name is matched, since whatever follows the prefix is left open.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "servers"))
        setAside = setAside || entry.path().filename().string().starts_with("world.dat.damaged-");
    EXPECT_TRUE(setAside);
    EXPECT_TRUE(SignUp("zhang", "s3cret!"));
}

}  // namespace
