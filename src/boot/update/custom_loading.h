// A sequential loading queue: work items handled strictly one after another, each a routine that produces one
// result, with progress after each and completion after the last.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "engine/scene/routine.h"

namespace HotfixHost {

struct LoadingItem {
    int32_t Index = 0;   // items finished before the one reported
    int32_t Length = 0;  // items queued when the run started
    int64_t Rate = 0;    // the weight of the item just finished
    int64_t TotalRate = 0;
};

template <class T, class R>
using OnHandle = std::function<engine::Routine(const T& value, std::function<void(R)> result)>;

// What a loading queue offers its owner, whichever way its items are handled.
template <class T, class R>
class ILoading {
  public:
    virtual ~ILoading() = default;
    virtual void Start() = 0;
    // The queue's routine: the items one after another, then completion.
    virtual engine::Routine Handle() = 0;
    virtual void Cancel() = 0;
};

template <class T, class R>
class CustomLoading final : public ILoading<T, R> {
  public:
    struct QueueItem {
        T value;
        OnHandle<T, R> handle;
        std::function<int64_t()> Counter;
    };

    std::function<void(const T&, const R&, const LoadingItem&)> OnUpdate;
    std::function<void()> OnComplete;
    std::function<void(int)> OnCancel;

    void AddItem(T value, OnHandle<T, R> handle, std::function<int64_t()> counter) {
        mQueue.push_back({std::move(value), std::move(handle), std::move(counter)});
    }
    void Start() override {}
    void Cancel() override {
        OnComplete = nullptr;
        OnUpdate = nullptr;
        if (auto cancelled = std::exchange(OnCancel, nullptr)) cancelled(int(mQueue.size()));
        mQueue.clear();
        cancelled = true;
    }
    engine::Routine Handle() override {
        const int length = int(mQueue.size());
        LoadingItem item{0, length, 0, 0};
        for (const auto& queued : mQueue) item.TotalRate += queued.Counter ? queued.Counter() : 0;
        while (!mQueue.empty() && !cancelled) {
            QueueItem current = std::move(mQueue.front());
            mQueue.pop_front();
            R result{};
            if (current.handle) {
                auto work = current.handle(current.value, [&result](R r) { result = std::move(r); });
                co_await work;
            }
            if (cancelled) co_return;
            item.Rate = current.Counter ? current.Counter() : 0;
            if (auto update = OnUpdate) update(current.value, result, item);
            ++item.Index;
        }
        if (!cancelled && item.Index == length)
            if (auto complete = OnComplete) complete();
    }

  private:
    std::deque<QueueItem> mQueue;
    bool cancelled = false;
};

// One routine producer for every item.
template <class T, class R>
class FixedLoading final : public ILoading<T, R> {
  public:
    OnHandle<T, R> Handler;

    void AddItem(T value, std::function<int64_t()> counter) {
        mCustomLoading.AddItem(std::move(value), Handler, std::move(counter));
    }
    CustomLoading<T, R>& Inner() { return mCustomLoading; }
    void Start() override { mCustomLoading.Start(); }
    engine::Routine Handle() override { return mCustomLoading.Handle(); }
    void Cancel() override { mCustomLoading.Cancel(); }

  private:
    CustomLoading<T, R> mCustomLoading;
};

}  // namespace HotfixHost
