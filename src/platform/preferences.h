// Key-value preferences with text values, kept in one JSON file that every change replaces atomically.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Main thread only. An unreadable file is moved aside, never overwritten, and the preferences start empty.
class Preferences {
  public:
    explicit Preferences(std::filesystem::path file);

    std::optional<std::string> Get(std::string_view key) const;
    bool Has(std::string_view key) const;
    // Stores the value and writes the file. False when the value is no UTF-8 text (nothing changes) or the file could
    // not be written: the value then holds for this run and the file keeps its last state.
    bool Set(std::string_view key, std::string_view value);
    // Removing an absent key does nothing; false only when the file could not be written.
    bool Remove(std::string_view key);

    const std::filesystem::path& File() const { return file; }
    // Where an unreadable file was moved at load, when that happened.
    const std::optional<std::filesystem::path>& SetAside() const { return setAside; }

  private:
    bool Save();

    std::filesystem::path file;
    std::map<std::string, std::string, std::less<>> values;
    std::optional<std::filesystem::path> setAside;
    bool writable = true;  // off when an unreadable file could not be moved aside
};

}  // namespace platform
