// The process-wide log: thread-safe, leveled, with observers that tests use to catch unexpected errors.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace platform::log {

enum class Level { Debug, Info, Warning, Error };

// Writes one entry to the console (standard error) and to every observer.
void Write(Level level, std::string_view message);

// An observer sees every entry after it is written; it may be called from any thread.
using Observer = std::function<void(Level, std::string_view)>;
int AddObserver(Observer observer);
void RemoveObserver(int id);

// Entries below this level are dropped before formatting reaches the console (observers still see Info and up).
void SetConsoleLevel(Level level);

std::string_view LevelName(Level level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace platform::log
