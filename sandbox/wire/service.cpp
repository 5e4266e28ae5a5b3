/*
 * Turns the frames of a FrameServer into requests queued per connection, and answers them through
 * the handler table. Received stamps and queues a request, Drain takes requests from the front
 * until one is held or the queue is empty, and Answer runs the handler and sends what it produced.
 * The connection map is touched on the loop's thread without a lock. An answer can close its own
 * connection, so entries are looked up again by number rather than kept across calls.
 */
#include "wire/service.h"

#include "platform/clock.h"
#include "wire/loop.h"
#include "world/world.h"

namespace sandbox {

Service::Service(std::string name, ServerKind kind, ServerLoop& loop, World& world, Faults& faults,
                 const HandlerTable& handlers, net::PayloadKeys keys)
    : name(std::move(name)), kind(kind), loop(loop), world(world), faults(faults), handlers(handlers) {
    FrameSinks sinks;
    sinks.opened = [this](const PeerPtr& peer) { connections[peer->Number()].peer = peer; };
    sinks.frame = [this](const PeerPtr& peer, int32_t id, std::span<const uint8_t> payload) {
        Received(peer, id, payload);
    };
    sinks.closed = [this](const PeerPtr& peer) {
        const auto found = connections.find(peer->Number());
        if (found == connections.end()) return;
        // Copied out before the erase, so that onClosed gets the session while the connection is
        // already gone from the map.
        auto session = found->second.session;
        connections.erase(found);
        if (onClosed) onClosed(peer, session);
    };
    // The member is named explicitly because the parameter it hides behind has already been moved
    // from.
    server = std::make_unique<FrameServer>(loop, this->name, std::move(keys), std::move(sinks));
}

// The sinks capture this object, so the connections are closed while its members still exist.
Service::~Service() { Stop(); }

int Service::Start() { return server->Start(); }

void Service::Stop() {
    if (server) server->Stop();
}

void Service::DropAll() {
    loop.Run([&] {
        // Collected first, because each Close comes back through the closed sink and erases from
        // the map being walked.
        std::vector<PeerPtr> open;
        for (const auto& [number, connection] : connections) open.push_back(connection.peer);
        for (const auto& peer : open) peer->Close();
    });
}

void Service::Recheck() {
    // Draining one connection may remove entries, so the numbers are gathered first and each is
    // looked up again.
    std::vector<int64_t> numbers;
    for (const auto& [number, connection] : connections) numbers.push_back(number);
    for (const auto number : numbers) {
        const auto found = connections.find(number);
        if (found != connections.end()) Drain(found->second);
    }
}

void Service::ForEachSession(const std::function<void(const PeerPtr&, Session&)>& visit) {
    for (auto& [number, connection] : connections) visit(connection.peer, connection.session);
}

void Service::Received(const PeerPtr& peer, int32_t id, std::span<const uint8_t> payload) {
    const auto found = connections.find(peer->Number());
    if (found == connections.end()) return;
    // The payload is copied because the span belongs to the caller and the request may wait long
    // after this call. The arrival time is what timed holds are measured from.
    found->second.inbox.push_back({id, {payload.begin(), payload.end()}, world.Clock().RealSeconds()});
    Drain(found->second);
}

void Service::Drain(Connection& connection) {
    const auto peer = connection.peer;  // the connection may close, and go, while a request is answered
    while (peer->Open()) {
        const auto found = connections.find(peer->Number());
        if (found == connections.end() || found->second.inbox.empty()) return;
        auto& inbox = found->second.inbox;
        if (faults.Holds(kind, inbox.front().id, inbox.front().arrived, world.Clock().RealSeconds())) return;
        // Moved out of the queue before answering, since a close during the answer destroys the
        // queue with its connection.
        const auto request = std::move(inbox.front());
        inbox.pop_front();
        Answer(found->second, request);
    }
}

// A drop is checked first, then an injected refusal, then the handler, so a request that matches
// both rules closes the connection and leaves the refusal for a later one.
void Service::Answer(Connection& connection, const Waiting& request) {
    const auto peer = connection.peer;
    if (faults.TakeDrop(kind, request.id)) {
        platform::log::Info("{}: connection {} dropped at request {}, as a test asked", name, peer->Number(),
                            request.id);
        return peer->Close();
    }
    Exchange exchange(world, *this, connection.session, peer, request.id);
    try {
        // Thrown so that injected refusals share the notice built below with those that handlers
        // throw.
        if (auto refusal = faults.TakeRefusal(kind, request.id)) throw *refusal;
        const auto* handler = handlers.Find(request.id);
        if (!handler) throw Refusal(Fault::BadRequest, "该功能暂未开放");
        (*handler)(exchange, request.payload);
        world.SaveIfChanged();
        for (const auto& message : exchange.outgoing) peer->SendPayload(message.id, message.payload);
    } catch (const Refusal& refusal) {
        CommonProtocol::ErrorCode notice;
        notice.RpcCode = request.id;
        notice.Code = static_cast<int32_t>(refusal.code);
        notice.Info = Text(refusal.text);
        notice.Level = refusal.level;
        peer->Send(CommonProtocol::MsgIdCommonProtocol::MsgIdErrorInfo, notice);
    } catch (const std::exception& error) {
        // A fault of the sandbox itself: the client hears of it, and the server goes on.
        platform::log::Error("{}: request {} failed: {}", name, request.id, error.what());
        // The client gets only a general text; the exception's own message goes to the log.
        CommonProtocol::ErrorCode notice;
        notice.RpcCode = request.id;
        notice.Code = static_cast<int32_t>(Fault::BadRequest);
        notice.Info = Text("服务器内部错误");
        notice.Level = 1;
        peer->Send(CommonProtocol::MsgIdCommonProtocol::MsgIdErrorInfo, notice);
    }
}

}  // namespace sandbox
