// One stand-in server: its listener, a session for each connection, and the handlers by message id that answer the
// requests of a connection one at a time, in the order they came. A handler that throws Refusal is answered with the
// error notice; a fault set by a test may refuse, hold or drop a request before its handler runs.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/log.h"
#include "wire/faults.h"
#include "wire/frame_server.h"

namespace sandbox {

class World;

// Who is on a connection: the account signed in, its chosen server, the role that entered.
struct Session {
    int32_t accountId = 0;
    std::string serverUid;
    int64_t roleUid = 0;
};

class Service;

// One request being answered. What it sends waits until the handler is done and the world is saved: a refusal
// midway sends nothing but the error notice, and the client never hears of a change the disk did not take.
class Exchange {
  public:
    Exchange(World& world, Service& service, Session& session, const PeerPtr& peer, int32_t id)
        : world(world), service(service), session(session), peer(peer), id(id) {}

    // The answer goes under the request's own id.
    void Reply(const Serializer::ISerializable& message) { outgoing.push_back({id, Proto::Marshal(message)}); }
    template <class Id>
    void Push(Id pushId, const Serializer::ISerializable& message) {
        outgoing.push_back({static_cast<int32_t>(pushId), Proto::Marshal(message)});
    }

    World& world;
    Service& service;
    Session& session;
    const PeerPtr& peer;
    const int32_t id;

  private:
    friend class Service;
    struct Message {
        int32_t id;
        std::vector<uint8_t> payload;
    };
    std::vector<Message> outgoing;
};

// The handlers of one server by message id. A feature registers its own into its server's table.
class HandlerTable {
  public:
    using Handler = std::function<void(Exchange&, std::span<const uint8_t> payload)>;

    // Decodes the request as Req (a payload that holds none is refused as a bad request) and calls the handler.
    template <class Req, class Id>
    void On(Id id, std::function<void(Exchange&, const Req&)> handler) {
        handlers[static_cast<int32_t>(id)] = [handler = std::move(handler)](Exchange& exchange,
                                                                            std::span<const uint8_t> payload) {
            Shared<Req> request;
            try {
                request = Proto::Unmarshal<Req>(payload);
            } catch (const Serializer::DecodeError& error) {
                throw Refusal(Fault::BadRequest, "请求无法识别");
            }
            handler(exchange, request ? *request : Req{});
        };
    }
    const Handler* Find(int32_t id) const {
        const auto found = handlers.find(id);
        return found == handlers.end() ? nullptr : &found->second;
    }

  private:
    std::unordered_map<int32_t, Handler> handlers;
};

class Service {
  public:
    Service(std::string name, ServerKind kind, ServerLoop& loop, World& world, Faults& faults,
            const HandlerTable& handlers, net::PayloadKeys keys);
    ~Service();

    int Start();
    void Stop();
    // Closes every connection now.
    void DropAll();
    // Looks again at the requests that faults hold. On the loop's thread.
    void Recheck();
    // Each open connection with its session, on the loop's thread; for pushes.
    void ForEachSession(const std::function<void(const PeerPtr&, Session&)>& visit);
    // Called, on the loop's thread, after a connection closed.
    std::function<void(const PeerPtr&, Session&)> onClosed;

  private:
    struct Waiting {
        int32_t id = 0;
        std::vector<uint8_t> payload;
        double arrived = 0;
    };
    struct Connection {
        PeerPtr peer;
        Session session;
        std::deque<Waiting> inbox;
    };

    void Received(const PeerPtr& peer, int32_t id, std::span<const uint8_t> payload);
    void Drain(Connection& connection);
    void Answer(Connection& connection, const Waiting& request);

    std::string name;
    ServerKind kind;
    ServerLoop& loop;
    World& world;
    Faults& faults;
    const HandlerTable& handlers;
    std::map<int64_t, Connection> connections;
    std::unique_ptr<FrameServer> server;
};

}  // namespace sandbox
