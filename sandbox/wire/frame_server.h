// A listener on a free loopback port that speaks the client's wire: each frame a 4-byte length, a 4-byte message id
// and the payload, encrypted under the payload key and vector. Everything runs on the server loop's thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "net/payload_cipher.h"
#include "protocol/protocol.h"

namespace sandbox {

class ServerLoop;

// One client connection.
class Peer {
  public:
    virtual ~Peer() = default;
    // Encodes and sends one message under an id; queued in order behind what was sent before.
    template <class Id>
    void Send(Id id, const Serializer::ISerializable& message) {
        SendPayload(static_cast<int32_t>(id), Proto::Marshal(message));
    }
    virtual void SendPayload(int32_t id, std::span<const uint8_t> plain) = 0;
    // Closes at once; what was queued and not yet written is dropped.
    virtual void Close() = 0;
    virtual bool Open() const = 0;
    virtual int64_t Number() const = 0;  // unique within its server, for the log
};
using PeerPtr = std::shared_ptr<Peer>;

struct FrameSinks {
    std::function<void(const PeerPtr&)> opened;
    // A decrypted frame. Heartbeats never arrive here.
    std::function<void(const PeerPtr&, int32_t id, std::span<const uint8_t> payload)> frame;
    std::function<void(const PeerPtr&)> closed;
};

class FrameServer {
  public:
    // name is the server's name in the log.
    FrameServer(ServerLoop& loop, std::string name, net::PayloadKeys keys, FrameSinks sinks);
    ~FrameServer();
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    // Binds a free port on 127.0.0.1 and starts accepting; the port.
    int Start();
    // Stops accepting and closes every connection.
    void Stop();
    // The connections open now.
    std::vector<PeerPtr> Peers() const;

  private:
    struct Impl;
    std::shared_ptr<Impl> impl;
};

}  // namespace sandbox
