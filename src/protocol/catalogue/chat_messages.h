// Chat-server messages: joining, lines, voice clips and online state.
#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/catalogue/game_enums.h"
#include "protocol/message.h"

namespace Chat {

// Id 500 (AssignToServer): client to chat server.
struct ReqAssignToServer : Serializer::Message<ReqAssignToServer> {
    Text UserId;

    auto Fields() { return std::tie(UserId); }
};

// Id 520 (Chat): chat server to client.
struct ResChat : Serializer::Message<ResChat> {
    Text Msg;
    int32_t Kind = 0;
    Text Way;
    Text SelfUid;
    Text SelfName;
    Text SelfImg;
    int64_t Time = 0;
    Text TalkUid;
    bool IsOffline = false;
    Text ServerName;
    Text Emotion;
    int64_t Voice = 0;

    auto Fields() {
        return std::tie(Msg, Kind, Way, SelfUid, SelfName, SelfImg, Time, TalkUid, IsOffline, ServerName, Emotion,
                        Voice);
    }
};

// Id 500 (AssignToServer): chat server to client.
struct ResAssignToServer : Serializer::Message<ResAssignToServer> {
    bool Succeed = false;
    int64_t ServerTime = 0;
    ::Serializer::List<Shared<::Chat::ResChat>> HistoryChat;

    auto Fields() { return std::tie(Succeed, ServerTime, HistoryChat); }
};

// Id 520 (Chat): client to chat server.
struct ReqChat : Serializer::Message<ReqChat> {
    Text Msg;
    int32_t Kind = 0;
    Text ToWho;
    Text Way;
    Text Emotion;
    ::Serializer::List<uint8_t> Voice;

    auto Fields() { return std::tie(Msg, Kind, ToWho, Way, Emotion, Voice); }
};

// Id 512 (ListenVoice): client to chat server.
struct ReqListenVoice : Serializer::Message<ReqListenVoice> {
    int64_t Uid = 0;

    auto Fields() { return std::tie(Uid); }
};

// Id 512 (ListenVoice): chat server to client.
struct ResListenVoice : Serializer::Message<ResListenVoice> {
    ::Serializer::List<uint8_t> Voice;

    auto Fields() { return std::tie(Voice); }
};

// Id 501 (ChangeTroop): client to chat server.
struct ReqChangeTroop : Serializer::Message<ReqChangeTroop> {
    Text TroopId;

    auto Fields() { return std::tie(TroopId); }
};

// Id 501 (ChangeTroop): chat server to client.
struct ResChangeTroop : Serializer::Message<ResChangeTroop> {
    bool Succeed = false;
    ::Serializer::List<Shared<::Chat::ResChat>> HistoryChat;

    auto Fields() { return std::tie(Succeed, HistoryChat); }
};

// Id 604 (PlayerOnlineState): client to chat server.
struct ReqPlayerOnlineState : Serializer::Message<ReqPlayerOnlineState> {
    ::Serializer::List<Text> PersonList;

    auto Fields() { return std::tie(PersonList); }
};

// Id 604 (PlayerOnlineState): chat server to client.
struct ResPlayerOnlineState : Serializer::Message<ResPlayerOnlineState> {
    ::Serializer::Map<Text, int64_t> PersonState;

    auto Fields() { return std::tie(PersonState); }
};

// Id 1700 (PlayerOnlineStateNotify): pushed by the chat server.
struct PlayerOnlineStateNotify : Serializer::Message<PlayerOnlineStateNotify> {
    Text Uid;
    bool Online = false;

    auto Fields() { return std::tie(Uid, Online); }
};

}  // namespace Chat

// Every class above; their reading and writing are compiled once, in chat_messages.cpp.
#define CHAT_MESSAGES(X)          \
    X(Chat::ReqAssignToServer)    \
    X(Chat::ResChat)              \
    X(Chat::ResAssignToServer)    \
    X(Chat::ReqChat)              \
    X(Chat::ReqListenVoice)       \
    X(Chat::ResListenVoice)       \
    X(Chat::ReqChangeTroop)       \
    X(Chat::ResChangeTroop)       \
    X(Chat::ReqPlayerOnlineState) \
    X(Chat::ResPlayerOnlineState) \
    X(Chat::PlayerOnlineStateNotify)
CHAT_MESSAGES(SERIALIZER_COMPILED_ONCE)
