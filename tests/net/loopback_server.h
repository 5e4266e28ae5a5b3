// A server on the loopback interface for transport tests: accepts, reads and writes raw bytes, with bounded waits.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace nettest {

class LoopbackServer {
  public:
    explicit LoopbackServer(int backlog = 8) {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, backlog) != 0)
            throw std::runtime_error("cannot listen on the loopback interface");
        socklen_t size = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~LoopbackServer() {
        CloseClient();
        ::close(listener);
    }

    int32_t Port() const { return port; }

    // Waits at most the timeout for the next client.
    bool Accept(std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        pollfd wait{listener, POLLIN, 0};
        if (::poll(&wait, 1, static_cast<int>(timeout.count())) != 1) return false;
        CloseClient();
        client = ::accept(listener, nullptr, nullptr);
        if (client < 0) return false;
        // As the game's servers do: each answer leaves at once, not held back for the last one's acknowledgement.
        const int on = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return true;
    }

    void Send(const std::vector<uint8_t>& bytes) {
        if (::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("loopback send failed");
    }

    // Exactly count bytes, or fewer when the timeout passes or the client closes.
    std::vector<uint8_t> Read(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        std::vector<uint8_t> bytes(count);
        std::size_t got = 0;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (got < count) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd wait{client, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&wait, 1, static_cast<int>(left.count())) != 1) break;
            const auto n = ::recv(client, bytes.data() + got, count - got, 0);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
        return bytes;
    }

    // True when nothing arrives within the timeout.
    bool Quiet(std::chrono::milliseconds timeout) {
        pollfd wait{client, POLLIN, 0};
        return ::poll(&wait, 1, static_cast<int>(timeout.count())) == 0;
    }

    void CloseClient() {
        if (client >= 0) ::close(client);
        client = -1;
    }

    void StopListening() {
        ::close(listener);
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
    }

  private:
    int listener = -1;
    int client = -1;
    int32_t port = 0;
};

}  // namespace nettest
