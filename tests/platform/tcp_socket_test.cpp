/*
 * Drives TcpSocket against a plain loopback listener through connecting, sending, receiving,
 * closing and destruction. The socket reports through completions on another thread; Connect,
 * Receive and Wait turn these into results with a ten-second limit, so a lost completion fails a
 * test and does not hang it. Tests may connect before they accept, or without accepting, because
 * the kernel finishes the handshake for a listening socket by itself. A receive buffer is filled
 * later, so it must outlive the receive.
 */
#include "platform/tcp_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A loopback listener on a free port, written on the bare socket calls so that it shares no code with the client.
class Listener {
  public:
    explicit Listener(bool v6 = false) : v6(v6) {
        fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
        sockaddr_storage address{};
        socklen_t length = 0;
        if (v6) {
            auto* a = reinterpret_cast<sockaddr_in6*>(&address);
            a->sin6_family = AF_INET6;
            a->sin6_addr = in6addr_loopback;
            length = sizeof *a;
        } else {
            auto* a = reinterpret_cast<sockaddr_in*>(&address);
            a->sin_family = AF_INET;
            a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            length = sizeof *a;
        }
        // The address was zeroed, so the port asked for is 0 and the system picks a free one,
        // which getsockname then reads back. The constructor does not fail the test: ok lets the
        // test decide, as a machine may lack IPv6.
        ok = ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(fd, 8) == 0 &&
             ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        port = ntohs(v6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                        : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    }
    ~Listener() {
        if (peer >= 0) ::close(peer);
        if (fd >= 0) ::close(fd);
    }
    int Accept() { return peer = ::accept(fd, nullptr, nullptr); }
    void ClosePeer() {
        ::close(peer);
        // Tells the destructor that nothing is left to close; the same number may by then belong
        // to another descriptor.
        peer = -1;
    }
    // One recv may bring fewer bytes than asked for, so this loops until it has them all. A close
    // or an error ends it early, and the caller sees that from the shorter result.
    std::vector<uint8_t> ReadExactly(size_t count) {
        std::vector<uint8_t> bytes(count);
        size_t got = 0;
        while (got < count) {
            const ssize_t n = ::recv(peer, bytes.data() + got, count - got, 0);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        bytes.resize(got);
        return bytes;
    }
    void Write(std::vector<uint8_t> bytes) {
        // A failed ASSERT in a helper returns from the helper only; the test that called it goes
        // on.
        ASSERT_EQ(::send(peer, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
    }

    bool v6;
    bool ok = false;
    int fd = -1;
    int peer = -1;
    uint16_t port = 0;
};

std::error_code Connect(platform::TcpSocket& socket, const char* address, uint16_t port) {
    std::promise<std::error_code> done;
    const auto begun = socket.ConnectAsync(address, port, [&](std::error_code e) { done.set_value(e); });
    // A connect refused at once reports through the return value and runs no completion, so
    // waiting for one would only use up the time limit.
    if (begun) return begun;
    auto result = done.get_future();
    if (result.wait_for(10s) != std::future_status::ready) return std::make_error_code(std::errc::timed_out);
    return result.get();
}

struct Received {
    std::error_code error;
    size_t count = 0;
};

std::future<Received> Receive(platform::TcpSocket& socket, std::span<uint8_t> buffer, size_t offset) {
    // The completion may run after this function has returned, so it shares ownership of the
    // promise.
    auto done = std::make_shared<std::promise<Received>>();
    socket.ReceiveAsync(buffer, offset, [done](std::error_code e, size_t n) { done->set_value({e, n}); });
    return done->get_future();
}

Received Wait(std::future<Received> pending) {
    if (pending.wait_for(10s) != std::future_status::ready) return {std::make_error_code(std::errc::timed_out), 0};
    return pending.get();
}

TEST(TcpSocket, ConnectsOverBothFamiliesAndCarriesBytesBothWays) {
    // IPv4 comes first, because the skip for a missing IPv6 loopback leaves the whole test.
    for (const bool v6 : {false, true}) {
        SCOPED_TRACE(v6 ? "IPv6" : "IPv4");
        Listener listener(v6);
        if (v6 && !listener.ok) GTEST_SKIP() << "no IPv6 loopback on this machine";
        ASSERT_TRUE(listener.ok);
        platform::TcpSocket socket;
        EXPECT_FALSE(socket.Connected());
        // An error_code is true when it holds an error, so ASSERT_FALSE here means that the
        // connect succeeded.
        ASSERT_FALSE(Connect(socket, v6 ? "::1" : "127.0.0.1", listener.port));
        EXPECT_TRUE(socket.Connected());
        EXPECT_FALSE(socket.SetNoDelay(true));
        ASSERT_GE(listener.Accept(), 0);

        // Larger than any socket buffer, so the send is taken in parts while the peer reads.
        std::vector<uint8_t> big(8 << 20);
        // Multiplying by 7 gives a pattern that repeats only every 256 bytes, so a part lost or
        // moved by less than that would show.
        for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
        // The reader must run alongside the send: once the socket buffers are full, Send can go on
        // only as the peer takes bytes out.
        auto read = std::async(std::launch::async, [&] { return listener.ReadExactly(big.size()); });
        EXPECT_FALSE(socket.Send(big));
        EXPECT_EQ(read.get(), big);

        std::vector<uint8_t> buffer(16, 0xEE);
        // Offset 5 puts the three bytes at positions 5 to 7. The slice checked below runs from 4
        // to 8 and so includes an untouched 0xEE on each side.
        auto pending = Receive(socket, buffer, 5);
        listener.Write({1, 2, 3});
        const auto got = Wait(std::move(pending));
        EXPECT_FALSE(got.error);
        ASSERT_EQ(got.count, 3u);
        EXPECT_EQ(std::vector<uint8_t>(buffer.begin() + 4, buffer.begin() + 9),
                  (std::vector<uint8_t>{0xEE, 1, 2, 3, 0xEE}));
    }
}

TEST(TcpSocket, RefusesWhatIsNoAddressLiteralAndReportsARefusedConnect) {
    platform::TcpSocket socket;
    bool called = false;
    // Only address literals are accepted, so even localhost is refused, and so is the short form
    // 1.2.3 that some system parsers take.
    for (const char* bad : {"localhost", "", "1.2.3", "::g"}) {
        EXPECT_EQ(socket.ConnectAsync(bad, 80, [&](std::error_code) { called = true; }),
                  std::make_error_code(std::errc::invalid_argument))
            << bad;
    }
    EXPECT_FALSE(called);
    EXPECT_TRUE(platform::ParseIpLiteral("fe80::1")->v6);
    EXPECT_FALSE(platform::ParseIpLiteral("10.0.0.1")->v6);
    EXPECT_FALSE(platform::ParseIpLiteral("example.com"));

    uint16_t closedPort = 0;
    {
        // Opening and closing a listener gives a port that was free a moment ago and has nobody
        // listening, so a connect to it is refused.
        Listener gone;
        closedPort = gone.port;
    }
    // A bare errc compares by meaning across error categories, while make_error_code, used
    // elsewhere, also demands the generic category.
    EXPECT_EQ(Connect(socket, "127.0.0.1", closedPort), std::errc::connection_refused);
    EXPECT_FALSE(socket.Connected());
    EXPECT_EQ(socket.Send(std::vector<uint8_t>{1}), std::make_error_code(std::errc::not_connected));

    Listener live;
    EXPECT_FALSE(Connect(socket, "127.0.0.1", live.port));  // the failed connect left nothing in the way
    EXPECT_TRUE(socket.Connected());
}

TEST(TcpSocket, PeerClosingClearsTheConnectedStateWithoutASignal) {
    Listener listener;
    platform::TcpSocket socket;
    ASSERT_FALSE(Connect(socket, "127.0.0.1", listener.port));
    ASSERT_GE(listener.Accept(), 0);
    listener.ClosePeer();
    // The first sends may still be taken by the kernel; a later one meets the reset. A SIGPIPE would end the test.
    std::vector<uint8_t> bytes(1024);
    std::error_code error;
    for (int i = 0; i < 100 && !error; ++i) error = socket.Send(bytes);
    EXPECT_TRUE(error);
    // No receive is outstanding here, so it is the failed send that clears the connected state.
    EXPECT_FALSE(socket.Connected());
}

TEST(TcpSocket, OrderlyCloseByThePeerEndsTheReceive) {
    Listener listener;
    platform::TcpSocket socket;
    ASSERT_FALSE(Connect(socket, "127.0.0.1", listener.port));
    ASSERT_GE(listener.Accept(), 0);
    std::vector<uint8_t> buffer(64);
    auto pending = Receive(socket, buffer, 0);
    listener.ClosePeer();
    // The peer's orderly close arrives as an error and not as a success with 0 bytes, so a caller
    // has just the error to check.
    EXPECT_EQ(Wait(std::move(pending)).error, std::errc::connection_aborted);
    EXPECT_FALSE(socket.Connected());
}

TEST(TcpSocket, AReceiveWithNoRoomFailsInsteadOfSpinning) {
    Listener listener;
    platform::TcpSocket socket;
    ASSERT_FALSE(Connect(socket, "127.0.0.1", listener.port));
    std::vector<uint8_t> buffer(8);
    // Offset 8 in a buffer of 8 leaves no room. A read of no bytes makes no progress, so the
    // receive ends in an error and the connection is given up.
    EXPECT_EQ(Wait(Receive(socket, buffer, 8)).error, std::make_error_code(std::errc::no_buffer_space));
    EXPECT_FALSE(socket.Connected());
}

TEST(TcpSocket, CloseCancelsTheOutstandingReceiveAndTheSocketCanConnectAgain) {
    Listener listener;
    platform::TcpSocket socket;
    ASSERT_FALSE(Connect(socket, "127.0.0.1", listener.port));
    std::vector<uint8_t> buffer(64);
    auto pending = Receive(socket, buffer, 0);
    EXPECT_FALSE(socket.Close());
    // Close does not drop the outstanding receive: its completion still runs, with
    // operation_canceled.
    EXPECT_EQ(Wait(std::move(pending)).error, std::errc::operation_canceled);
    EXPECT_FALSE(socket.Connected());
    // On a closed socket the error comes through the completion, as ReceiveAsync hands back no
    // result that the helper could use.
    EXPECT_EQ(Wait(Receive(socket, buffer, 0)).error, std::make_error_code(std::errc::not_connected));

    ASSERT_FALSE(Connect(socket, "127.0.0.1", listener.port));
    EXPECT_TRUE(socket.Connected());
    // A socket already connected refuses through the return value, so no callback is needed here.
    EXPECT_EQ(socket.ConnectAsync("127.0.0.1", listener.port, {}), std::make_error_code(std::errc::already_connected));
}

TEST(TcpSocket, NoCompletionRunsAfterTheSocketIsDestroyed) {
    Listener listener;
    // Atomic, because a completion would add to it from another thread.
    std::atomic<int> calls{0};
    std::vector<uint8_t> buffer(64);
    {
        platform::TcpSocket socket;
        ASSERT_FALSE(Connect(socket, "127.0.0.1", listener.port));
        // Unlike Close, destruction must not run the completion at all, since whatever it captured
        // may be gone by then.
        socket.ReceiveAsync(buffer, 0, [&](std::error_code, size_t) { ++calls; });
    }
    // A completion still queued would run on the network thread; a later socket's completion runs after it.
    platform::TcpSocket later;
    ASSERT_FALSE(Connect(later, "127.0.0.1", listener.port));
    EXPECT_EQ(calls, 0);
}

TEST(TcpSocket, SendsFromSeveralThreadsNeverInterleave) {
    Listener listener;
    platform::TcpSocket socket;
    ASSERT_FALSE(Connect(socket, "127.0.0.1", listener.port));
    ASSERT_GE(listener.Accept(), 0);
    constexpr int threads = 4, frames = 50, size = 50000;
    // The total is 4 threads times 50 frames times 50000 bytes, or 10,000,000 bytes, read while
    // the senders run so that they do not stall on full buffers.
    auto read = std::async(std::launch::async, [&] { return listener.ReadExactly(size_t(threads) * frames * size); });
    std::vector<std::thread> senders;
    for (int t = 0; t < threads; ++t) {
        senders.emplace_back([&, t] {
            // Each thread fills its frames with a letter of its own, "a" for thread 0 up to "d"
            // for thread 3, so the bytes show who sent them.
            const std::vector<uint8_t> frame(size, static_cast<uint8_t>('a' + t));
            for (int i = 0; i < frames; ++i) EXPECT_FALSE(socket.Send(frame));
        });
    }
    for (auto& s : senders) s.join();
    const auto bytes = read.get();
    ASSERT_EQ(bytes.size(), size_t(threads) * frames * size);
    // If frames stay whole, each slice of 50000 bytes holds a single letter. The order in which
    // the threads' frames arrive is left open.
    for (size_t at = 0; at < bytes.size(); at += size) {
        ASSERT_EQ(std::count(bytes.begin() + long(at), bytes.begin() + long(at + size), bytes[at]), size) << at;
    }
}

}  // namespace
