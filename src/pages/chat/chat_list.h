// The world chat panel on the combat screen: the newest lines of the world channel, a text button that sends a
// line (once the system is open, at a combat power of 80000, once every 30 s) and a voice mode that records nothing.
// Creating the panel starts the chat session.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "net/chat_service.h"
#include "toolkit/task_helper.h"
#include "ui/tips_manager.h"

class ChatList final : public engine::ComponentOf<ChatList> {
  public:
    static constexpr int64_t kMinPower = 80000;
    static constexpr double kCoolDownMills = 30000;
    static constexpr double kRecordMills = 15000;
    static constexpr float kScrollSeconds = 0.2f;
    static constexpr const char* kRows = "chatPage/view/Viewport/content";

    // Whether the device has a microphone; a test tells it.
    static inline std::function<bool()> HasMicrophone = [] { return !engine::Audio::MicrophoneDevices().empty(); };

    engine::Ref<engine::Node> content;
    engine::Ref<engine::ScrollView> scroll;
    bool coolDown = false;
    bool voiceMode = false;
    // Clips fetched by voice id; never played.
    std::map<int64_t, std::vector<uint8_t>> voices;

    void Awake() override;
    void OnEnable() override;
    void RemapRefs(const engine::RefRemap& remap) override;

    // Draws the session's lines, oldest first, and follows the newest unless the reader scrolled up.
    void Redraw(const ChatService::Lines& lines);
    void SendText();
    void VoiceDown();
    void VoiceUp();
    void SwitchMode();

  private:
    void ScrollToNewest();
    void ListenVoice(int64_t voiceId);

    engine::Ref<engine::Node> textButton, voiceButton, switchButton;
    std::function<bool()> textCheck, voiceCheck;
    int64_t pressedAt = 0;
    bool recording = false;
    TipsHandle recordingMask;
    TaskHelper::Cell sendVoice;
};
