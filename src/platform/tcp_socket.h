// A TCP client socket: asynchronous connect and receive, a blocking send of whole buffers, safe to share between
// threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// An IPv4 or IPv6 address literal, parsed without any name lookup.
struct IpAddress {
    std::string text;  // as given
    bool v6 = false;
};
std::optional<IpAddress> ParseIpLiteral(std::string_view text);

// Completions run on the network thread, one at a time for all sockets. A completion that has not begun to run when
// Close is called reports std::errc::operation_canceled, even when its bytes had arrived. Once the destructor has
// returned no completion of the socket runs any more, and the destructor waits for one that is running, so a handler
// may capture its owner (which must then not destroy the socket while holding a lock that the handler takes).
class TcpSocket {
  public:
    using ConnectHandler = std::function<void(std::error_code)>;
    using ReceiveHandler = std::function<void(std::error_code, std::size_t received)>;

    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Begins connecting to an address literal and port. Returns an error at once, and never calls done, when the
    // address is no literal or a connect or connection is already under way; otherwise done reports the outcome. A
    // failed connect leaves the socket closed, ready for the next.
    std::error_code ConnectAsync(std::string_view address, uint16_t port, ConnectHandler done);

    // True from a successful connect until a send or receive fails, the peer closes, or Shutdown or Close.
    bool Connected() const;

    std::error_code SetNoDelay(bool on);

    // Sends every byte, waiting while the kernel's buffer is full; a failure clears the connected state. Sends from
    // several threads never interleave. Never raises SIGPIPE.
    std::error_code Send(std::span<const uint8_t> bytes);

    // Receives what is available, at most buffer.size() - offset bytes, into the buffer from offset on; the buffer
    // must outlive the completion. Every failure clears the connected state: the peer's orderly close reports
    // std::errc::connection_aborted, an offset that leaves no room std::errc::no_buffer_space, a socket that is not
    // open std::errc::not_connected.
    void ReceiveAsync(std::span<uint8_t> buffer, std::size_t offset, ReceiveHandler done);

    // Shuts both directions down; the socket stays open until Close.
    std::error_code Shutdown();
    // Closes the socket; a later ConnectAsync may open it again.
    std::error_code Close();

  private:
    struct State;
    std::shared_ptr<State> state;
};

}  // namespace platform
