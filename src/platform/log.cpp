#include "platform/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::log {
namespace {

struct State {
    std::mutex mutex;
    std::map<int, Observer> observers;
    int nextId = 1;
    std::shared_ptr<spdlog::logger> console;

    State() : console(spdlog::stderr_color_mt("dorvan")) {
        console->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        console->set_level(spdlog::level::info);
    }
};

State& Get() {
    static State state;
    return state;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& state = Get();
    state.console->log(ToSpd(level), "{}", message);
    std::vector<Observer> observers;
    {
        std::lock_guard lock(state.mutex);
        observers.reserve(state.observers.size());
        for (const auto& [id, observer] : state.observers) observers.push_back(observer);
    }
    // Observers run outside the lock: one may add or remove observers, or write to the log itself.
    for (const auto& observer : observers) observer(level, message);
}

int AddObserver(Observer observer) {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    const int id = state.nextId++;
    state.observers.emplace(id, std::move(observer));
    return id;
}

void RemoveObserver(int id) {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    state.observers.erase(id);
}

void SetConsoleLevel(Level level) { Get().console->set_level(ToSpd(level)); }

std::string_view LevelName(Level level) {
    switch (level) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "info";
}

}  // namespace platform::log
