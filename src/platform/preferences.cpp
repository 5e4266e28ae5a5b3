/*
 * Holds the preferences in a map that the constructor fills once and lookups read without touching
 * the disk. Set and Remove change the map first and then have Save write the whole of it, so a
 * failed write leaves memory ahead of the file until a later save succeeds. Content that cannot be
 * loaded is renamed out of the way before a save could replace it; if the rename fails, saving
 * stays off for the object's life.
 */
#include "platform/preferences.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/atomic_file.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace platform {
namespace {

// Serialising is the test: dump throws on bytes that are not valid UTF-8. Text that got past this
// check would make the dump in Save throw as well.
bool IsUtf8(std::string_view text) {
    try {
        static_cast<void>(nlohmann::json(text).dump());
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
    RemoveInterruptedWrites(file);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    const auto text = ReadWholeFile(file);
    std::string problem;
    if (!text) {
        problem = "it cannot be read";
    } else {
        try {
            const auto parsed = nlohmann::json::parse(*text);
            // Thrown into the handler below, so a wrong shape is treated just like a syntax error.
            if (!parsed.is_object()) throw std::invalid_argument("it holds no JSON object");
            for (const auto& [key, value] : parsed.items()) {
                if (!value.is_string()) throw std::invalid_argument(fmt::format("the value of \"{}\" is no text", key));
                values.emplace(key, value.get<std::string>());
            }
        } catch (const std::exception& e) {
            problem = e.what();
            // Drops the entries read before the bad one: {"a":"1","b":2} leaves nothing, not "a"
            // alone.
            values.clear();
        }
    }
    if (problem.empty()) return;

    const auto stamp = static_cast<long long>(CurrentClock().WallSeconds());
    auto aside = file;
    aside += fmt::format(".unreadable-{}", stamp);
    std::filesystem::rename(file, aside, error);
    if (error) {
        // The old content still lies at this path, so Save must not replace it. Set and Remove
        // then change memory only and return false.
        writable = false;
        log::Error("preferences {} are unreadable ({}) and cannot be moved aside ({}); changes will not be saved",
                   file.string(), problem, error.message());
        return;
    }
    setAside = aside;
    log::Warning("preferences {} were unreadable ({}); moved to {} and started afresh", file.string(), problem,
                 aside.string());
}

std::optional<std::string> Preferences::Get(std::string_view key) const {
    const auto at = values.find(key);
    if (at == values.end()) return std::nullopt;
    return at->second;
}

bool Preferences::Has(std::string_view key) const { return values.find(key) != values.end(); }

bool Preferences::Set(std::string_view key, std::string_view value) {
    if (!IsUtf8(key) || !IsUtf8(value)) {
        // The key is quoted only if it is itself valid text.
        log::Error("preference \"{}\" not stored: keys and values must be UTF-8 text", IsUtf8(key) ? key : "?");
        return false;
    }
    const auto at = values.find(key);
    if (at != values.end() && at->second == value) return true;
    values.insert_or_assign(std::string(key), std::string(value));
    return Save();
}

bool Preferences::Remove(std::string_view key) {
    const auto at = values.find(key);
    if (at == values.end()) return true;
    values.erase(at);
    return Save();
}

bool Preferences::Save() {
    if (!writable) return false;
    // The map iterates in key order and ordered_json keeps that order in the file.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) object[key] = value;
    const auto failure = WriteFileAtomically(file, object.dump(2) + "\n");
    if (failure.empty()) return true;
    log::Error("preferences not saved: {}", failure);
    return false;
}

}  // namespace platform
