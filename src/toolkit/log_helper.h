// The game logic's error and warning entries, behind one switch that silences them. Each value is an entry of its
// own; any thread may write.
#pragma once

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <atomic>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/log.h"

namespace Log {

// While false nothing is written.
inline std::atomic<bool> show{true};

namespace detail {
template <class T>
std::string Text(const T& value) {
    if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}
template <class... Values>
void WriteEach(platform::log::Level level, const Values&... values) {
    if (!show.load()) return;
    (platform::log::Write(level, Text(values)), ...);
}
}  // namespace detail

template <class Value, class... Extras>
void Error(const Value& value, const Extras&... extras) {
    detail::WriteEach(platform::log::Level::Error, value, extras...);
}
template <class... Values>
void Errors(const Values&... values) {
    detail::WriteEach(platform::log::Level::Error, values...);
}
template <class Value, class... Extras>
void Warning(const Value& value, const Extras&... extras) {
    detail::WriteEach(platform::log::Level::Warning, value, extras...);
}
template <class... Values>
void Warnings(const Values&... values) {
    detail::WriteEach(platform::log::Level::Warning, values...);
}

}  // namespace Log
