/*
 * Runs an asio context on one thread of its own and offers posted, awaited and periodic work on
 * it. The work guard keeps the thread alive while nothing is queued; destruction cancels the
 * timers, drops the guard and joins.
 */
#include "wire/loop.h"

#include <asio.hpp>
#include <chrono>
#include <exception>
#include <future>
#include <list>
#include <thread>

namespace sandbox {

struct ServerLoop::Impl {
    asio::io_context context{1};
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    // A list, because the periodic handlers keep references to their timers and adding another
    // must not move them.
    std::list<asio::steady_timer> timers;
    std::thread thread;
};

ServerLoop::ServerLoop() : impl(std::make_unique<Impl>()) {
    impl->thread = std::thread([state = impl.get()] { state->context.run(); });
}

ServerLoop::~ServerLoop() {
    // Once the timers are cancelled the thread runs out of work and ends, letting every handler finish.
    Post([state = impl.get()] {
        for (auto& timer : state->timers) timer.cancel();
    });
    impl->work.reset();
    if (impl->thread.joinable()) impl->thread.join();
}

void ServerLoop::Post(std::function<void()> work) { asio::post(impl->context, std::move(work)); }

void ServerLoop::Run(const std::function<void()>& work) {
    // Waiting here on the loop's own thread would block the very thread that has to do the work.
    if (OnLoopThread()) return work();
    std::promise<void> done;
    // Capturing by reference holds because the caller stays blocked until the promise is set.
    Post([&] {
        try {
            work();
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
    });
    done.get_future().get();
}

void ServerLoop::Every(double periodSeconds, std::function<void()> work) {
    Run([&] {
        auto& timer = impl->timers.emplace_back(impl->context);
        const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(periodSeconds));
        // The function refers to itself weakly and only the pending wait owns it, so a cancelled
        // wait frees it instead of leaving a cycle.
        auto tick = std::make_shared<std::function<void(std::error_code)>>();
        *tick = [&timer, period, work = std::move(work), tick = std::weak_ptr(tick)](std::error_code error) {
            if (error) return;
            work();
            // Counted from the end of the work: a period of 1 second with work of 0.2 seconds runs
            // about every 1.2 seconds.
            timer.expires_after(period);
            if (auto next = tick.lock()) timer.async_wait([next](std::error_code e) { (*next)(e); });
        };
        timer.expires_after(period);
        timer.async_wait([tick](std::error_code e) { (*tick)(e); });
    });
}

bool ServerLoop::OnLoopThread() const { return std::this_thread::get_id() == impl->thread.get_id(); }

asio::io_context& ServerLoop::Context() { return impl->context; }

}  // namespace sandbox
