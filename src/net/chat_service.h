// The session with the chat server: joins the world chat for the current role, keeps the last lines in time order,
// hands them to the chat page and sends the player's lines. A lost connection is reopened after 5 s without asking.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "net/socket_tcp.h"
#include "protocol/protocol.h"

class ChatService : public engine::ComponentOf<ChatService> {
  public:
    using Lines = Serializer::List<Shared<Chat::ResChat>>;
    static constexpr std::size_t kKeptLines = 50;

    static inline ChatService* instance = nullptr;
    static inline std::string addr_old;
    static inline int32_t port_old = 0;

    std::shared_ptr<net::SocketTcp> net;
    Lines hisChat;
    std::function<void(const Lines&)> chatcall;
    std::function<void()> selfSend;

    static ChatService* GetInstance() { return instance; }
    // Keeps the chat server's endpoint of the last server choice; opens nothing.
    static void InitSer(std::string addr, int32_t port);

    void Awake() override;
    void OnDestroy() override;

    // Opens the chat connection and joins; nothing before a server choice has given an endpoint.
    void StartServer();
    void SendChatMsg(const std::function<void(Chat::ReqChat&)>& req);
    void ListenChat(std::function<void(const Lines&)> call) { chatcall = std::move(call); }
    void ListenSelfChat(std::function<void()> call) { selfSend = std::move(call); }
    // Orders lines by Time, oldest first; lines of equal time keep their order.
    static void sortChat(Lines& list);

  private:
    void Join();
    void Rejoin();
    void RegisterLineHandlers();
    void OnHistory(const Chat::ResAssignToServer& history);
    void OnLine(const Shared<Chat::ResChat>& line);
    void Changed();

    bool handlersRegistered = false;
};
