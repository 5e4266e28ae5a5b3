// The world chat played against the sandbox with two clients: this game's panel and a second player on a chat
// connection of its own. Lines both ways, the rules on sending, how a line reads, voice mode, and the chat's own
// reconnect after a loss.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/controls/button.h"
#include "engine/controls/text.h"
#include "net/chat_service.h"
#include "net/server_data.h"
#include "net/socket_tcp.h"
#include "pages/chat/chat_line.h"
#include "pages/chat/chat_list.h"
#include "social_fixture.h"
#include "world/world.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

Chat::ResChat Line(const char* name, const char* server, const char* msg) {
    Chat::ResChat line;
    line.SelfName = Text(name);
    line.ServerName = Text(server);
    line.Msg = Text(msg);
    return line;
}

TEST(ChatLines, ALineReadsAsItsSpeakerWroteItWithoutSizeAndWithItsMarkupEndingWithIt) {
    EXPECT_EQ(ChatLine::WithoutSize("sisizeze"), "");
    EXPECT_EQ(ChatLine::WithoutSize("<ssizeize=90>大</size>字"), "<=90>大</>字");
    const std::string tag = "<color=green>[世界]</color>";
    EXPECT_EQ(ChatLine::Format(Line("燕南天", "一区", "你好")), tag + "(一区)燕南天:你好");
    // A colour the speaker left open closes with the line.
    EXPECT_EQ(ChatLine::Format(Line("燕南天", "一区", "<color=red>红")), tag + "(一区)燕南天:<color=red>红</color>");
    // A name is drawn as it stands: the reader sees its tag as text.
    const std::string named = ChatLine::Format(Line("<color=red>王", "一区", "嗨"));
    EXPECT_EQ(engine::StripRichText(named), "[世界](一区)<color=red>王:嗨");
    Chat::ResChat voice = Line("燕南天", "一区", "");
    voice.Voice = 7;
    EXPECT_EQ(ChatLine::Format(voice), tag + "燕南天:语音消息 ▶ ");
    EXPECT_EQ(ChatLine::Format(Line("燕南天", "一区", "")), tag + " 一区-燕南天:<color=red>过期消息无法查看</color>");
}

class WorldChat : public SocialTest {
  protected:
    WorldChat() {
        sessions->AddComponent<ChatService>();
        ChatList::HasMicrophone = [] { return true; };
        // The role has passed the stage that opens world chat.
        ServerData::GetRoleData()->PassMap[5] = true;
    }
    ~WorldChat() override {
        other.reset();
        ChatList::HasMicrophone = [] { return !engine::Audio::MicrophoneDevices().empty(); };
    }

    ChatList& Panel() {
        if (panel) return *panel;
        panel = game.Show("UI/Chat/ChatList").GetComponent<ChatList>();
        Pump([] { return ChatService::GetInstance()->net && ChatService::GetInstance()->net->Net().IsConnected(); },
             "the chat connection");
        return *panel;
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> lines;
        for (engine::Node* row : panel->content->Children())
            if (row->ActiveSelf()) lines.push_back(engine::StripRichText(row->GetComponent<engine::Text>()->text));
        return lines;
    }
    // A second player in the game, on a chat connection of its own.
    void JoinOther() {
        if (otherUid == 0)
            servers->Inspect([&](sandbox::World& world) {
                auto& account = world.Register("traveller", "s3cret!", "device-2", "Linux");
                auto& role = world.CreateRole(account, "1", 0, "铁中棠", 1);
                otherUid = role.Player->UUID;
                world.SetOnline(otherUid, true);
            });
        const int64_t uid = otherUid;
        if (!otherNode) otherNode = engine::Node::Create("other", &game.Scene().Root());
        bool up = false;
        other = net::SocketTcp::NewInstance("127.0.0.1", servers->ChatPort(), *otherNode, [&] { up = true; });
        Pump([&] { return up; }, "the second chat connection");
        other->RegistFunc<Chat::ResChat>(
            Chat::MsgId::Chat, [this](const Shared<Chat::ResChat>& line) { heard.push_back(line->Msg.str()); });
        bool in = false;
        other->RegistFunc<Chat::ResAssignToServer>(Chat::MsgId::AssignToServer, [&](const auto&) { in = true; });
        other->SendDataToServer<Chat::ReqAssignToServer>(
            Chat::MsgId::AssignToServer,
            [uid](Chat::ReqAssignToServer& request) { request.UserId = Text(std::to_string(uid)); });
        Pump([&] { return in; }, "the second player's join");
    }
    void OtherSays(const std::string& text) {
        other->SendDataToServer<Chat::ReqChat>(Chat::MsgId::Chat, [&](Chat::ReqChat& request) {
            request.Kind = 1;
            request.Msg = Text(text);
        });
        Pump(
            [&] {
                for (const auto& line : ChatService::GetInstance()->hisChat)
                    if (line->Msg.str() == text) return true;
                return false;
            },
            "the other player's line");
        game.Step();
    }
    // Taps the text button and, when the input window opens, types the line and confirms it.
    void Say(const std::string& text) {
        TapOn(Panel().GetNode(), "chatPage/text");
        if (InputWindowOpen()) TypeAndConfirm(text);
    }
    void BeStrong() {
        auto attribute = ServerData::GetRoleAttribute();
        attribute->Atk = 500000;
        attribute->Hp = 5000000;
        attribute->Def = 50000;
    }

    ChatList* panel = nullptr;
    std::string Said(const std::string& name, const std::string& text) {
        return "[世界](" + ServerData::GetRoleData()->SerName.str() + ")" + name + ":" + text;
    }

    engine::Node* otherNode = nullptr;
    int64_t otherUid = 0;
    std::unique_ptr<net::SocketTcp> other;
    std::vector<std::string> heard;
};

TEST_F(WorldChat, TwoPlayersHearEachOtherAndASecondLineWithinHalfAMinuteIsRefused) {
    Panel();
    JoinOther();
    OtherSays("<color=red>少侠好");
    EXPECT_THAT(Shown(), Contains(Said("铁中棠", "少侠好")));

    Say("在下初来乍到");
    EXPECT_THAT(Toasts(), Contains("战力达到8W才可以发言"));
    BeStrong();
    Say("在下初来乍到");
    // The other player also hears its own line come back, perhaps only now: wait for this one.
    Pump([&] { return !heard.empty() && heard.back() == "在下初来乍到"; }, "the line at the other player");
    game.Step();
    EXPECT_THAT(Shown(), Contains(HasSubstr("燕南天:在下初来乍到")));
    Shot("chat");

    TapOn(Panel().GetNode(), "chatPage/text");
    game.StepSeconds(0.2);
    EXPECT_THAT(Toasts(), Contains("发送太频繁啦，稍等片刻吧"));
    game.StepSeconds(31);
    Say("再会");
    Pump([&] { return heard.back() == "再会"; }, "the second line");
}

TEST_F(WorldChat, TheVoiceModeRecordsNothingAndAReleaseWithoutAnAcceptedPressDoesNothing) {
    Panel();
    TapOn(Panel().GetNode(), "chatPage/switch");
    game.StepSeconds(0.3);
    EXPECT_TRUE(ShownAt(Panel().GetNode(), "chatPage/voice"));
    EXPECT_FALSE(ActiveAt(Panel().GetNode(), "chatPage/text"));
    EXPECT_EQ(TextAt(Panel().GetNode(), "chatPage/switch/Text"), "切换\n文本");

    Panel().VoiceDown();
    Panel().VoiceUp();
    EXPECT_THAT(Toasts(), Contains("时间过短，无法发送"));
    game.StepSeconds(3);
    Panel().VoiceDown();
    game.Clock().Advance(2);
    Panel().VoiceUp();
    game.StepSeconds(0.2);
    EXPECT_THAT(Toasts(), ::testing::Not(Contains("时间过短，无法发送")));

    // Without a microphone the press is refused, and its release must not speak of a short recording.
    game.StepSeconds(3);
    ChatList::HasMicrophone = [] { return false; };
    Panel().VoiceDown();
    Panel().VoiceUp();
    game.StepSeconds(0.2);
    EXPECT_THAT(Toasts(), Contains("没有录音设备"));
    EXPECT_THAT(Toasts(), ::testing::Not(Contains("时间过短，无法发送")));
}

TEST_F(WorldChat, ALostChatConnectionReopensByItselfAndTheLinesGoOn) {
    Panel();
    JoinOther();
    OtherSays("第一句");
    servers->Faults().Drop(sandbox::ServerKind::Chat);
    other.reset();
    Pump([] { return !ChatService::GetInstance()->net->Net().IsConnected(); }, "the loss");
    game.StepSeconds(6);
    Pump([] { return ChatService::GetInstance()->net && ChatService::GetInstance()->net->Net().IsConnected(); },
         "the reconnect");
    // Only a joined session hears the world: a new line arriving shows the chat joined again by itself.
    JoinOther();
    OtherSays("第二句");
    EXPECT_THAT(Shown(), Contains(Said("铁中棠", "第一句")));
    EXPECT_THAT(Shown(), Contains(Said("铁中棠", "第二句")));
}

TEST_F(WorldChat, AVoiceLineFetchesItsClipOnceWhenTappedAndTextLinesAreNoButtons) {
    Panel();
    JoinOther();
    OtherSays("先说一句");
    other->SendDataToServer<Chat::ReqChat>(Chat::MsgId::Chat, [](Chat::ReqChat& request) {
        request.Kind = 1;
        request.Voice = {7, 8, 9};
    });
    Pump(
        [] {
            const auto& lines = ChatService::GetInstance()->hisChat;
            return !lines.empty() && lines.back()->Voice != 0;
        },
        "the voice line");
    game.Step();
    const int64_t voiceId = ChatService::GetInstance()->hisChat.back()->Voice;
    engine::Node& text = *panel->content->Child(0);
    engine::Node& voice = *panel->content->Child(1);
    EXPECT_EQ(engine::StripRichText(voice.GetComponent<engine::Text>()->text), "[世界]铁中棠:语音消息 ▶ ");
    EXPECT_EQ(text.GetComponent<engine::Button>(), nullptr);

    TapOn(voice);
    Pump([&] { return panel->voices.contains(voiceId); }, "the clip");
    EXPECT_EQ(panel->voices[voiceId], (std::vector<uint8_t>{7, 8, 9}));
}

}  // namespace
