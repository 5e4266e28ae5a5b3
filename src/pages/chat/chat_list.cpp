/*
 * Wires the chat panel's buttons to the shared ChatService and draws the lines the service hands
 * back. Awake looks up the nodes, starts the service and registers the listeners; from then on
 * incoming lines arrive through Redraw, and typed text leaves through SendText. Text and voice
 * share one coolDown flag, which only a text send sets. Callbacks hold a Ref to the panel and test
 * it before use, because they can run after the panel is gone.
 */
#include "pages/chat/chat_list.h"

#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "items/rules/battle_power.h"
#include "net/server_data.h"
#include "net/system_type.h"
#include "pages/chat/chat_line.h"
#include "toolkit/motion_helpers.h"
#include "toolkit/scene_tree.h"
#include "toolkit/time_helpers.h"
#include "ui/extent_of_tips.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

constexpr const char* kToTextMode = "切换\n文本";
constexpr const char* kToVoiceMode = "切换\n语音";
constexpr const char* kTooOften = "发送太频繁啦，稍等片刻吧";

void SetLabel(const engine::Ref<engine::Node>& node, const char* text) {
    if (!node) return;
    if (auto* label = Utils::FindQuietly<engine::Text>(*node, "Text")) label->text = text;
}

}  // namespace

void ChatList::RemapRefs(const engine::RefRemap& remap) {
    for (auto* ref : {&content, &textButton, &voiceButton, &switchButton}) remap(*ref);
    remap(scroll);
}

void ChatList::Awake() {
    engine::Node& panel = GetNode();
    UIManager::SetUI(panel, UIManager::UIType::ChatList);
    content = panel.Find(kRows);
    scroll = Utils::Find<engine::ScrollView>(panel, "chatPage/view");
    textButton = panel.Find("chatPage/text");
    voiceButton = panel.Find("chatPage/voice");
    switchButton = panel.Find("chatPage/switch");
    engine::Ref<ChatList> self = this;
    if (textButton) {
        // The unlock test is kept and called again at each press, so the answer is current rather
        // than the one from creation. It stays empty when the button is missing, hence the test
        // before each call.
        textCheck = UIManager::CheckUnlockSystem(*textButton, SystemType::ShiJieFaYan);
        Utils::Btn(*textButton, [self] {
            if (self) self->SendText();
        });
    }
    if (voiceButton) {
        voiceCheck = UIManager::CheckUnlockSystem(*voiceButton, SystemType::ShiJieFaYan);
        UtilsExtend::OnEvent(&*voiceButton, engine::PointerKind::Down, [self](engine::PointerEventData&) {
            if (self) self->VoiceDown();
        });
        UtilsExtend::OnEvent(&*voiceButton, engine::PointerKind::Up, [self](engine::PointerEventData&) {
            if (self) self->VoiceUp();
        });
    }
    // The label names the mode a press leads to, not the present one; voiceMode starts false, so
    // voice is offered first.
    SetLabel(switchButton, kToVoiceMode);
    if (switchButton)
        Utils::Btn(*switchButton, [self] {
            if (self) self->SwitchMode();
        });
    ChatService* chat = ChatService::GetInstance();
    // Without a service the panel keeps its button handlers but receives no lines; SendText and
    // ListenVoice look the service up again for themselves.
    if (!chat) return;
    chat->StartServer();
    chat->ListenSelfChat([self] {
        if (self) self->ScrollToNewest();
    });
    chat->ListenChat([self](const ChatService::Lines& lines) {
        if (self) self->Redraw(lines);
    });
}

void ChatList::OnEnable() {
    engine::Node* tabs = UIManager::instance ? UIManager::instance->MainBarGroup.Get() : nullptr;
    auto* combat = tabs ? Utils::FindQuietly<engine::Toggle>(*tabs, "Combat") : nullptr;
    if (!combat) return;
    engine::Ref<ChatList> self = this;
    combat->onValueChanged.AddListener([self](bool on) {
        // Toggling off also raises this event, so only the change to on scrolls.
        if (on && self) self->ScrollToNewest();
    });
}

void ChatList::ScrollToNewest() {
    if (scroll) UtilsExtend::ScrollToY(*scroll, 1, kScrollSeconds);
}

void ChatList::SwitchMode() {
    voiceMode = !voiceMode;
    UtilsExtend::TryActive(voiceButton.Get(), voiceMode);
    UtilsExtend::TryActive(textButton.Get(), !voiceMode);
    SetLabel(switchButton, voiceMode ? kToTextMode : kToVoiceMode);
}

void ChatList::SendText() {
    if (textCheck && !textCheck()) return;
    // Missing role data is refused like too little power. The limit is inclusive: 79999 is turned
    // away, 80000 goes on to the cooldown test.
    const auto attribute = ServerData::GetRoleAttribute();
    if (!attribute || Extend::GetRoleBattleCnt(*attribute, false) < kMinPower)
        return ExtentOfTips::Fly("战力达到8W才可以发言");
    if (coolDown) return ExtentOfTips::Fly(kTooOften);
    engine::Ref<ChatList> self = this;
    TipsManager::GetInstance().InputWindows("聊天内容", "输入聊天内容 ...", [self](const std::string& typed) {
        if (typed.empty()) {
            ExtentOfTips::Fly("无法发送空消息");
            return false;
        }
        ChatService* chat = ChatService::GetInstance();
        if (!chat) return true;
        // The typed text is filtered by Text before it enters the request; the empty check above
        // sees it unfiltered.
        chat->SendChatMsg([&](Chat::ReqChat& request) {
            request.Kind = 1;
            request.Msg = Text(typed);
            // Set as the request is made, so a send that fails still waits its turn.
            if (!self) return;
            self->coolDown = true;
            // The flag is cleared 30000 ms later; until then both SendText and VoiceDown refuse
            // with the same notice.
            UIManager::NewTask(kCoolDownMills, [self] {
                if (self) self->coolDown = false;
            });
        });
        return true;
    });
}

// All refusals come before recording is set, so the release that follows a refused press does
// nothing in VoiceUp.
void ChatList::VoiceDown() {
    if (voiceCheck && !voiceCheck()) return;
    if (coolDown) return ExtentOfTips::Fly(kTooOften);
    // The probe is a replaceable std::function, and calling an empty one would throw; an unset
    // probe counts as no microphone.
    if (!HasMicrophone || !HasMicrophone()) return ExtentOfTips::Fly("没有录音设备");
    pressedAt = UtilsExtend::CurTimeOfSeconds();
    recording = true;
    // The mask takes seconds and the task milliseconds: 15000 / 1000 gives 15, so both cover the
    // same span.
    recordingMask = TipsManager::GetInstance().Loading("录音中...", kRecordMills / 1000);
    // Nothing is recorded: the mask ends by itself when the time is up.
    sendVoice = UIManager::NewTask(kRecordMills, [] {});
}

void ChatList::VoiceUp() {
    // Only a press that began a recording has anything to end.
    if (!recording) return;
    // Cleared first, so a second release without a new press stops at the check above. The timer
    // running out does not clear it, so a long press still ends here.
    recording = false;
    if (sendVoice) sendVoice->Cancel();
    recordingMask.EndMask();
    // The times are compared as second counts: pressed at 100 and released at 100 is too short,
    // released at 101 shows no notice.
    if (UtilsExtend::CurTimeOfSeconds() <= pressedAt) ExtentOfTips::Fly("时间过短，无法发送");
}

void ChatList::Redraw(const ChatService::Lines& lines) {
    if (!content) return;
    engine::Ref<ChatList> self = this;
    // Index is the next free row and is carried from one line to the next. A null line is skipped
    // without using up a row, so no gap appears.
    int index = 0;
    for (const auto& line : lines) {
        if (!line) continue;
        index = UtilsExtend::ReloadViewListWithOldChild(&*content, index, [&](engine::Node* row) {
            auto* text = Utils::FindQuietly<engine::Text>(*row, "Text");
            // The label may sit on a child named "Text" or on the row itself; a row with neither
            // is left as it was.
            if (!text) text = row->GetComponent<engine::Text>();
            if (!text) return;
            text->text = ChatLine::Format(*line);
            // Rows are reused: each one's button is set for its own line, and only a voice line takes the pointer.
            const bool voice = line->Voice != 0 && line->Msg.empty() && line->Emotion.empty();
            text->raycastTarget = voice;
            if (voice) {
                // The id is copied into the handler, so a later press does not depend on the line
                // still existing.
                Utils::Btn(*row, [self, id = line->Voice] {
                    if (self) self->ListenVoice(id);
                });
            } else {
                Utils::ButtonUnset(*row);
            }
        });
    }
    // With no line drawn the row loader above never ran, so rows from an earlier draw have to be
    // closed here.
    if (index == 0) UtilsExtend::CloseAllChild(&*content, false);
    // A reader within the last tenth of the scroll range is carried along: 0.05 follows, 0.5 stays
    // put.
    if (scroll && scroll->VerticalNormalizedPosition() <= 0.1f) ScrollToNewest();
}

void ChatList::ListenVoice(int64_t voiceId) {
    // An entry appears only when an answer arrives, so pressing again before that sends another
    // request. An empty clip still creates its entry and stops further requests.
    if (voices.contains(voiceId)) return;
    ChatService* chat = ChatService::GetInstance();
    if (!chat || !chat->net) return;
    engine::Ref<ChatList> self = this;
    chat->net->SendDataToServer<Chat::ReqListenVoice>(
        Chat::MsgId::ListenVoice, [voiceId](Chat::ReqListenVoice& request) { request.Uid = voiceId; });
    chat->net->RegistFunc<Chat::ResListenVoice>(
        Chat::MsgId::ListenVoice, [self, voiceId](const Shared<Chat::ResListenVoice>& answer) {
            if (self) self->voices[voiceId].assign(answer->Voice.begin(), answer->Voice.end());
        });
}
