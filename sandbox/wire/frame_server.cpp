/*
 * Accepts loopback connections, cuts their byte streams into frames, and hands the decrypted
 * payloads to the sinks. Each connection keeps one read pending and at most one write, and its
 * handlers hold a shared pointer to it, so it outlives its removal from the map of open
 * connections. Start, Stop and Peers go through the loop's Run, which keeps the map and the
 * sockets on one thread without a lock. The loop must therefore outlive the server, whose
 * destructor still calls Stop.
 */
#include "wire/frame_server.h"

#include <asio.hpp>
#include <deque>
#include <map>

#include "net/frame_cutter.h"
#include "net/socket_tcp.h"
#include "net/tcp_net.h"
#include "platform/log.h"
#include "wire/loop.h"

namespace sandbox {
namespace {

// A request never comes near this; a stream that announces more is not the client.
constexpr std::size_t kReceiveBuffer = 1024 * 1024;

}  // namespace

// Shared rather than solely owned: the pending accept and each connection hold a reference, so it
// can live on after the FrameServer is gone, until their last handlers have run.
struct FrameServer::Impl : std::enable_shared_from_this<FrameServer::Impl> {
    class Connection;

    Impl(ServerLoop& loop, std::string name, net::PayloadKeys keys, FrameSinks sinks)
        : loop(loop), name(std::move(name)), keys(std::move(keys)), sinks(std::move(sinks)), acceptor(loop.Context()) {}

    void Accept();

    ServerLoop& loop;
    std::string name;
    net::PayloadKeys keys;
    FrameSinks sinks;
    asio::ip::tcp::acceptor acceptor;
    std::map<int64_t, std::shared_ptr<Connection>> open;
    // Only ever counts up, so a number is not used again after its connection closes and can serve
    // as a key elsewhere.
    int64_t nextNumber = 1;
};

class FrameServer::Impl::Connection final : public Peer, public std::enable_shared_from_this<Connection> {
  public:
    Connection(std::shared_ptr<Impl> server, asio::ip::tcp::socket socket, int64_t number)
        : server(std::move(server)), socket(std::move(socket)), number(number), buffer(kReceiveBuffer) {}

    void Begin() { Receive(); }

    void SendPayload(int32_t id, std::span<const uint8_t> plain) override {
        if (!open) return;
        const auto encrypted = UtilsExtend::EncryptFromBytes(plain, server->keys.key, server->keys.iv);
        if (!encrypted) return Close();
        outgoing.push_back(net::SocketTcp::BuildFrame(id, *encrypted));
        // Starts a write only when the queue was empty. With a second frame queued the size is 2,
        // and the write under way picks it up on completion; two overlapping writes on one socket
        // could mix their bytes.
        if (outgoing.size() == 1) WriteNext();
    }

    void Close() override {
        if (!open) return;
        // Cleared before anything else, so that a second Close, or one made from the closed sink,
        // returns at once and the sink is told only once.
        open = false;
        std::error_code ignored;
        socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        outgoing.clear();
        // Taken before the erase, because the map may hold the last reference to this object and
        // the sink still needs it.
        auto self = shared_from_this();
        server->open.erase(number);
        if (server->sinks.closed) server->sinks.closed(self);
    }

    bool Open() const override { return open; }
    int64_t Number() const override { return number; }

  private:
    void Receive() {
        // Reads in behind the bytes of an unfinished frame. With 10 bytes kept, new data lands at
        // offset 10 and at most 1048566 bytes fit.
        socket.async_read_some(
            asio::buffer(buffer.data() + kept, buffer.size() - kept),
            [self = shared_from_this()](std::error_code error, std::size_t count) { self->Received(error, count); });
    }

    void Received(std::error_code error, std::size_t count) {
        if (!open) return;
        // The client hanging up also arrives as an error, so this is the usual way a connection
        // ends.
        if (error) return Close();
        auto self = shared_from_this();
        // The cutter is given the old remainder and the new bytes together: 10 kept and 50 read
        // make 60. What it reports as kept must stand at the front of the buffer for the next
        // read.
        const auto cut = net::ReadBuffer(buffer, kept + count, [&](int32_t id, std::span<const uint8_t> payload) {
            // One read can carry several frames, and the sink may close the connection on an early
            // one; the rest are then ignored. Heartbeats are passed over before any decryption.
            if (!open || id == net::TcpNet::heartBeatId) return;
            const auto plain = UtilsExtend::DecryptFromBytes(payload, server->keys.key, server->keys.iv);
            if (!plain) {
                platform::log::Warning("{}: connection {} sent a frame that does not decrypt; closed", server->name,
                                       number);
                return Close();
            }
            server->sinks.frame(self, id, *plain);
        });
        // Checked again because a frame handled just above may have closed the connection, and no
        // new read should start then.
        if (!open) return;
        if (cut.oversize) {
            platform::log::Warning("{}: connection {} announced an oversized frame; closed", server->name, number);
            return Close();
        }
        kept = cut.kept;
        Receive();
    }

    void WriteNext() {
        // The buffer only refers to the frame's bytes, so the frame stays at the front of the
        // queue until the write completes. Appending to a deque does not move its existing
        // elements.
        asio::async_write(socket, asio::buffer(outgoing.front()),
                          [self = shared_from_this()](std::error_code error, std::size_t) {
                              if (!self->open) return;
                              if (error) return self->Close();
                              self->outgoing.pop_front();
                              if (!self->outgoing.empty()) self->WriteNext();
                          });
    }

    std::shared_ptr<Impl> server;
    asio::ip::tcp::socket socket;
    int64_t number;
    std::vector<uint8_t> buffer;
    std::size_t kept = 0;
    std::deque<std::vector<uint8_t>> outgoing;
    bool open = true;
};

void FrameServer::Impl::Accept() {
    acceptor.async_accept([self = shared_from_this()](std::error_code error, asio::ip::tcp::socket socket) {
        // Closing the acceptor completes the pending accept with an error. Returning here ends the
        // chain; otherwise each failed accept would start another.
        if (!self->acceptor.is_open()) return;
        if (!error) {
            socket.set_option(asio::ip::tcp::no_delay(true), error);
            auto connection = std::make_shared<Connection>(self, std::move(socket), self->nextNumber++);
            self->open.emplace(connection->Number(), connection);
            // Told before the first read starts, so the owner knows the peer by the time a frame
            // arrives.
            if (self->sinks.opened) self->sinks.opened(connection);
            connection->Begin();
        }
        self->Accept();
    });
}

FrameServer::FrameServer(ServerLoop& loop, std::string name, net::PayloadKeys keys, FrameSinks sinks)
    : impl(std::make_shared<Impl>(loop, std::move(name), std::move(keys), std::move(sinks))) {}

FrameServer::~FrameServer() { Stop(); }

int FrameServer::Start() {
    int port = 0;
    impl->loop.Run([&] {
        // Port 0 lets the system choose a free port, which is read back once the socket is bound.
        // A failure here throws, and Run carries it to the caller.
        const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), 0);
        impl->acceptor.open(endpoint.protocol());
        impl->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
        impl->acceptor.bind(endpoint);
        impl->acceptor.listen();
        port = impl->acceptor.local_endpoint().port();
        impl->Accept();
    });
    return port;
}

void FrameServer::Stop() {
    impl->loop.Run([&] {
        std::error_code ignored;
        impl->acceptor.close(ignored);
        // A copy, since each Close erases its entry from the original map and would upset the
        // iteration.
        const auto open = impl->open;
        for (const auto& [number, connection] : open) connection->Close();
    });
}

// A snapshot: a peer in it may close at any time afterwards, but the shared pointers keep the
// objects valid.
std::vector<PeerPtr> FrameServer::Peers() const {
    std::vector<PeerPtr> peers;
    impl->loop.Run([&] {
        for (const auto& [number, connection] : impl->open) peers.push_back(connection);
    });
    return peers;
}

}  // namespace sandbox
