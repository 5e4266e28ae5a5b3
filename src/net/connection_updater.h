// The dispatcher of the connections opened on a scene object: once a frame it reports each connection up or lost and
// hands on its frames, for as long as both the object and the connection live.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "net/socket_tcp.h"

namespace net {

// False, with a warning naming what was not sent, while a session has no connection.
bool HasConnection(const std::shared_ptr<SocketTcp>& connection, std::string_view what);

class ConnectionUpdater : public engine::ComponentOf<ConnectionUpdater> {
  public:
    // Opens a connection (SocketTcp::NewInstance) whose dispatcher runs on node; the caller owns the connection, and
    // dropping it ends its dispatch. Throws ConnectError as NewInstance does.
    static std::shared_ptr<SocketTcp> Open(engine::Node& node, std::string addr, int32_t port,
                                           TcpNet::Callback connected);
    // How the sessions' connections are made; tests set a quiet heartbeat.
    static inline TcpNet::Options options{};

    ConnectionUpdater() = default;
    // A copied object dispatches nothing: each connection has one dispatcher.
    ConnectionUpdater(const ConnectionUpdater& other) : ComponentOf(other) {}

    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

  private:
    template <class F>
    void ForEach(F&& f);

    std::vector<std::weak_ptr<SocketTcp>> connections;
};

}  // namespace net
