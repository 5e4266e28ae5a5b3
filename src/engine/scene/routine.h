// Routines: C++20 coroutines that a node steps once per frame, waiting a frame, some seconds, a condition or another
// routine.
//
// g++ 12.2 destroys temporaries inside a co_await expression twice, so a routine can only await a routine it has
// named: `auto load = Load(); co_await load;` compiles, `co_await Load();` does not.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/frame_due.h"

namespace engine {

struct NextFrame {};
struct WaitSeconds {  // in scaled time
    double seconds;
};
struct WaitRealSeconds {
    double seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
    // The condition turns true only with input or with work that wakes the frame loop (platform::WakeFrameLoop), so
    // a resting loop need not look at it every frame. Otherwise the loop stays awake while the routine waits.
    bool woken = false;
};

double RoutineScaledNow();
double RoutineRealNow();
// The engine's real time at which the scaled clock reaches `scaled` at the present time scale; kEveryFrame when it
// has, kNoFrameDue while time stands still.
double RoutineRealTimeOf(double scaled);

class Routine;
// Runs the work on a thread of its own and ends once it has, rethrowing what it threw; frames go on meanwhile. The
// work may use the awaiting routine's locals declared before this routine's own.
Routine InBackground(std::function<void()> work);

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::function<bool()> ready;  // what the routine waits for; empty means the next step
        double until = kEveryFrame;   // when the wait ends by itself, on the scaled clock if `scaled`
        bool scaled = false;
        Routine* child = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) {
            ready = nullptr;
            Await(kEveryFrame, false);
            return {};
        }
        std::suspend_always await_transform(WaitSeconds wait) {
            const double end = RoutineScaledNow() + wait.seconds;
            ready = [end] { return RoutineScaledNow() >= end; };
            Await(end, true);
            return {};
        }
        std::suspend_always await_transform(WaitRealSeconds wait) {
            const double end = RoutineRealNow() + wait.seconds;
            ready = [end] { return RoutineRealNow() >= end; };
            Await(end, false);
            return {};
        }
        std::suspend_always await_transform(WaitUntil wait) {
            ready = std::move(wait.condition);
            Await(EveryFrameWhile(!wait.woken), false);
            return {};
        }
        void Await(double end, bool onScaledClock) {
            until = end;
            scaled = onScaledClock;
        }

        struct ChildAwaiter {
            promise_type* parent;
            Routine* child;
            bool await_ready() const { return child->Done(); }
            bool await_suspend(Handle) {
                child->Step();
                if (child->Done()) return false;
                parent->child = child;
                return true;
            }
            void await_resume() {
                parent->child = nullptr;
                if (child->handle && child->handle.promise().error)
                    std::rethrow_exception(std::exchange(child->handle.promise().error, nullptr));
            }
        };
        ChildAwaiter await_transform(Routine& child) { return {this, &child}; }
        void await_transform(Routine&&) = delete;  // see the note at the top of this file
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, nullptr);
        }
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool Done() const { return !handle || handle.done(); }
    // The engine's real time at which the routine's wait ends by itself, or kEveryFrame, or kNoFrameDue.
    double Due() const {
        if (Done()) return kNoFrameDue;
        const auto& promise = handle.promise();
        if (promise.child) return promise.child->Due();
        return promise.scaled ? RoutineRealTimeOf(promise.until) : promise.until;
    }
    // Runs the routine up to its next wait when what it waits for has come; rethrows what the routine threw.
    void Step() {
        if (Done()) return;
        auto& promise = handle.promise();
        if (promise.child) {
            promise.child->Step();
            if (!promise.child->Done()) return;
        } else if (promise.ready) {
            if (!promise.ready()) return;
            promise.ready = nullptr;
        }
        handle.resume();
        if (handle.done() && promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
    }

  private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

}  // namespace engine
