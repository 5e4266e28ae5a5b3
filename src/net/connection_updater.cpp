/*
 * Ties each connection opened here to the ConnectionUpdater of its scene object. Update, focus and
 * quit all go through ForEach, which reaches only connections that somebody still owns. The list
 * holds weak pointers, so dropping the last shared pointer is all it takes to leave it.
 */
#include "net/connection_updater.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "platform/log.h"

namespace net {

bool HasConnection(const std::shared_ptr<SocketTcp>& connection, std::string_view what) {
    if (connection) return true;
    platform::log::Warning("{} not sent: there is no connection", what);
    return false;
}

std::shared_ptr<SocketTcp> ConnectionUpdater::Open(engine::Node& node, std::string addr, int32_t port,
                                                   TcpNet::Callback connected) {
    // Opening comes before the component lookup, so a connect that throws adds neither a component
    // nor a list entry.
    std::shared_ptr<SocketTcp> connection =
        SocketTcp::NewInstance(std::move(addr), port, std::move(connected), options);
    auto* updater = node.GetComponent<ConnectionUpdater>();
    if (!updater) updater = node.AddComponent<ConnectionUpdater>();
    updater->connections.push_back(connection);
    return connection;
}

template <class F>
void ConnectionUpdater::ForEach(F&& f) {
    std::erase_if(connections, [](const auto& weak) { return weak.expired(); });
    // A handler may open a connection on this object or drop one: walk a copy, and hold each while it runs.
    const auto snapshot = connections;
    for (const auto& weak : snapshot) {
        // A connection dropped by an earlier handler of this walk fails to lock and is skipped.
        if (const auto connection = weak.lock()) f(*connection);
    }
}

void ConnectionUpdater::Update() {
    ForEach([](SocketTcp& connection) { connection.Net().Dispatch(); });
}

void ConnectionUpdater::OnApplicationFocus(bool focus) {
    ForEach([focus](SocketTcp& connection) { connection.Net().OnApplicationFocus(focus); });
}

void ConnectionUpdater::OnApplicationQuit() {
    ForEach([](SocketTcp& connection) { connection.Net().OnApplicationQuit(); });
}

}  // namespace net
