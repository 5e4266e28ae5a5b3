#include "platform/tcp_socket.h"

#include <poll.h>
#include <sys/socket.h>

#include <asio.hpp>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>

#include "platform/frame_wake.h"
#include "platform/log.h"

namespace platform {
namespace {

// The one thread on which every socket's completions run. Stopped and joined at exit; the context itself is kept,
// since a socket destroyed later still refers to it.
class NetworkThread {
  public:
    static asio::io_context& Context() {
        static NetworkThread thread;
        return *thread.context;
    }

  private:
    NetworkThread() : context(new asio::io_context(1)), work(context->get_executor()), runner([this] { Run(); }) {}
    ~NetworkThread() {
        work.reset();
        context->stop();
        runner.join();
    }
    void Run() {
        for (;;) {
            try {
                context->run();
                return;
            } catch (const std::exception& e) {
                log::Error("network thread: {}", e.what());
            }
        }
    }

    asio::io_context* context;
    asio::executor_work_guard<asio::io_context::executor_type> work;
    std::thread runner;
};

std::error_code Errc(std::errc code) { return std::make_error_code(code); }

// Asio reports the kernel's errors in a category of its own; callers compare against std::errc.
std::error_code Normal(std::error_code error) {
    if (error.category() == asio::system_category()) return {error.value(), std::system_category()};
    return error;
}

}  // namespace

std::optional<IpAddress> ParseIpLiteral(std::string_view text) {
    std::error_code error;
    const auto address = asio::ip::make_address(std::string(text), error);
    if (error) return std::nullopt;
    return IpAddress{std::string(text), address.is_v6()};
}

struct TcpSocket::State {
    asio::ip::tcp::socket socket{NetworkThread::Context()};
    std::mutex lock;                      // the socket object, generation and connecting
    std::mutex sendLock;                  // one send at a time, and no close under a send
    std::recursive_mutex handlerLock;     // held while a completion runs; the owner's destructor waits on it
    bool ownerAlive = true;               // guarded by handlerLock
    std::atomic<bool> destroying{false};  // set as the owner's destructor begins
    uint64_t generation = 0;              // moves on at every Close, so that older completions report cancellation
    bool connecting = false;
    std::atomic<bool> connected{false};

    // Runs a completion unless the socket was closed since the operation began or its owner is gone.
    template <class Call>
    void Complete(uint64_t begunIn, std::error_code error, Call&& call) {
        std::lock_guard handler(handlerLock);
        if (!ownerAlive || destroying) return;
        {
            std::lock_guard guard(lock);
            if (begunIn != generation) error = Errc(std::errc::operation_canceled);
        }
        try {
            call(error);
        } catch (const std::exception& e) {
            log::Error("socket completion failed: {}", e.what());
        }
        // What the completion queued for the main thread is taken up by its next frame, which may be resting.
        WakeFrameLoop();
    }
};

TcpSocket::TcpSocket() : state(std::make_shared<State>()) {}

TcpSocket::~TcpSocket() {
    state->destroying = true;
    Close();
    // Waits for a completion that is running; none starts any more.
    std::lock_guard handler(state->handlerLock);
    state->ownerAlive = false;
}

std::error_code TcpSocket::ConnectAsync(std::string_view address, uint16_t port, ConnectHandler done) {
    std::error_code error;
    const auto ip = asio::ip::make_address(std::string(address), error);
    if (error) return Errc(std::errc::invalid_argument);
    const asio::ip::tcp::endpoint endpoint(ip, port);

    std::lock_guard guard(state->lock);
    if (state->connecting) return Errc(std::errc::operation_in_progress);
    if (state->socket.is_open()) return Errc(std::errc::already_connected);
    state->socket.open(endpoint.protocol(), error);
    if (error) return Normal(error);
    state->connecting = true;
    const uint64_t generation = state->generation;
    state->socket.async_connect(endpoint, [state = state, generation, done = std::move(done)](std::error_code result) {
        {
            std::lock_guard guard(state->lock);
            if (generation == state->generation) {
                state->connecting = false;
                if (!result) {
                    state->connected = true;
                } else {
                    // A failed connect leaves no live socket, so that the next connect may begin at once.
                    std::error_code ignored;
                    state->socket.close(ignored);
                }
            }
        }
        state->Complete(generation, Normal(result), [&](std::error_code error) {
            if (done) done(error);
        });
    });
    return {};
}

bool TcpSocket::Connected() const { return state->connected; }

std::error_code TcpSocket::SetNoDelay(bool on) {
    std::lock_guard guard(state->lock);
    std::error_code error;
    state->socket.set_option(asio::ip::tcp::no_delay(on), error);
    return Normal(error);
}

std::error_code TcpSocket::Send(std::span<const uint8_t> bytes) {
    std::lock_guard sending(state->sendLock);
    int descriptor = -1;
    {
        std::lock_guard guard(state->lock);
        if (!state->socket.is_open() || !state->connected) return Errc(std::errc::not_connected);
        descriptor = state->socket.native_handle();
    }
    // Written by hand rather than through the socket object: a receive may be under way on the network thread, and
    // the descriptor stays valid because Close waits for the send lock.
    const uint8_t* next = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t sent = ::send(descriptor, next, left, MSG_NOSIGNAL);
        if (sent >= 0) {
            next += sent;
            left -= static_cast<size_t>(sent);
            continue;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            pollfd wait{descriptor, POLLOUT, 0};
            if (::poll(&wait, 1, -1) >= 0 || errno == EINTR) continue;
        }
        const std::error_code error(errno, std::system_category());
        state->connected = false;
        return error;
    }
    return {};
}

void TcpSocket::ReceiveAsync(std::span<uint8_t> buffer, std::size_t offset, ReceiveHandler done) {
    std::errc failure = std::errc::no_buffer_space;
    uint64_t generation = 0;
    {
        std::lock_guard guard(state->lock);
        generation = state->generation;
        if (offset < buffer.size() && state->socket.is_open()) {
            state->socket.async_read_some(
                asio::buffer(buffer.data() + offset, buffer.size() - offset),
                [state = state, generation, done = std::move(done)](std::error_code result, std::size_t received) {
                    if (result == asio::error::eof) result = Errc(std::errc::connection_aborted);
                    if (result) state->connected = false;
                    state->Complete(generation, Normal(result), [&](std::error_code error) {
                        if (done) done(error, error ? 0 : received);
                    });
                });
            return;
        }
        if (offset < buffer.size()) failure = std::errc::not_connected;
    }
    // Reported from the network thread like any completion, so that a receive chain never recurses.
    state->connected = false;
    asio::post(NetworkThread::Context(), [state = state, generation, failure, done = std::move(done)] {
        state->Complete(generation, Errc(failure), [&](std::error_code error) {
            if (done) done(error, 0);
        });
    });
}

std::error_code TcpSocket::Shutdown() {
    std::lock_guard guard(state->lock);
    state->connected = false;
    std::error_code error;
    state->socket.shutdown(asio::ip::tcp::socket::shutdown_both, error);
    return Normal(error);
}

std::error_code TcpSocket::Close() {
    {
        // The generation moves first, so that the completions this close provokes report cancellation; the
        // shutdown wakes a send that waits on a full buffer, so that it lets go of the send lock.
        std::lock_guard guard(state->lock);
        ++state->generation;
        state->connecting = false;
        state->connected = false;
        if (!state->socket.is_open()) return {};
        ::shutdown(state->socket.native_handle(), SHUT_RDWR);
    }
    std::lock_guard sending(state->sendLock);
    std::lock_guard guard(state->lock);
    std::error_code error;
    state->socket.close(error);
    return Normal(error);
}

}  // namespace platform
