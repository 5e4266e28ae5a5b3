// Collects the log entries written while it lives, for tests that check what was reported.
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"

// Registers a log observer on construction and removes it on destruction, copying each entry's
// text because the observer is handed only a string_view. One mutex guards the list for both the
// observer and the readers.
class LogCapture {
  public:
    LogCapture() {
        id = platform::log::AddObserver([this](platform::log::Level level, std::string_view text) {
            std::lock_guard lock(mutex);
            entries.emplace_back(level, std::string(text));
        });
    }
    ~LogCapture() { platform::log::RemoveObserver(id); }
    // The observer holds this object's address and the destructor removes its id, so a copy would
    // remove the same observer twice.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> At(platform::log::Level level) const {
        std::lock_guard lock(mutex);
        std::vector<std::string> texts;
        for (const auto& [l, text] : entries) {
            if (l == level) texts.push_back(text);
        }
        return texts;
    }
    std::vector<std::string> Errors() const { return At(platform::log::Level::Error); }

  private:
    int id;
    mutable std::mutex mutex;
    std::vector<std::pair<platform::log::Level, std::string>> entries;
};
