// libFuzzer target over the stored preferences as every start reads them back: the file, the typed values kept in
// it, and the update manifest it keeps under "Version".
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "boot/host/update_manifest.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "toolkit/player_cache.h"

namespace {

namespace fs = std::filesystem;

fs::path folder;

// The values the file holds as text, or none when it is no JSON object of texts.
std::optional<std::map<std::string, std::string>> Expected(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) return std::nullopt;
        values[key] = value.get<std::string>();
    }
    return values;
}

void ExpectValues(const platform::Preferences& preferences, const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values)
        if (preferences.Get(key) != value) std::abort();
}

// Every kind the game keeps; a value of another kind reads as the kind's default, whatever its text.
void ReadTyped(const std::string& key) {
    static_cast<void>(PlayerCache::RestoreInLocal<bool>(key));
    static_cast<void>(PlayerCache::RestoreInLocal<int>(key));
    static_cast<void>(PlayerCache::RestoreInLocal<int64_t>(key));
    static_cast<void>(PlayerCache::RestoreInLocal<float>(key));
    static_cast<void>(PlayerCache::RestoreInLocal<std::string>(key));
}

bool Same(const HotfixHost::UpdateManifest& a, const HotfixHost::UpdateManifest& b) { return a.ToJson() == b.ToJson(); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::log::SetConsoleLevel(platform::log::Level::Error);
    // In memory where the system offers it: every stored value is flushed to the disk, and a disk makes that the
    // whole cost of an input.
    std::error_code error;
    const fs::path memory = "/dev/shm";
    folder = (fs::is_directory(memory, error) ? memory : fs::temp_directory_path()) /
             ("dorvan-preferences-fuzz-" + std::to_string(getpid()));
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    });
    return 0;
}

// A readable file is read whole and left as it was; an unreadable one is moved aside whole and the preferences start
// empty. What is stored again reads back the same at the next start, with every other value kept.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto file = folder / "preferences.json";
    std::ofstream(file, std::ios::binary) << input;

    const auto expected = Expected(input);
    platform::Preferences preferences(file);
    if (expected) {
        if (preferences.SetAside() || platform::ReadWholeFile(file) != input) std::abort();
        ExpectValues(preferences, *expected);
    } else {
        if (!preferences.SetAside() || fs::exists(file)) std::abort();
        if (platform::ReadWholeFile(*preferences.SetAside()) != input) std::abort();
    }
    const auto values = expected.value_or(std::map<std::string, std::string>{});

    PlayerCache::Use(&preferences);
    for (const auto& [key, value] : values) ReadTyped(key);

    auto stored = values;
    if (const auto text = preferences.Get("Version"); text && !text->empty()) {
        const auto read = HotfixHost::ParseManifest(*text);
        if (!read.manifest) {
            if (read.error.empty()) std::abort();
            PlayerCache::RemoveKey("Version");
            stored.erase("Version");
        } else {
            PlayerCache::StoreText("Version", read.manifest->ToJson());
            stored["Version"] = read.manifest->ToJson();
        }
    } else {
        PlayerCache::StoreText("Version", "");
        stored["Version"] = "";
    }
    PlayerCache::Use(nullptr);

    const platform::Preferences again(file);
    if (again.SetAside()) std::abort();
    ExpectValues(again, stored);
    if (const auto text = again.Get("Version"); text && !text->empty()) {
        const auto reread = HotfixHost::ParseManifest(*text);
        const auto first = HotfixHost::ParseManifest(stored["Version"]);
        if (!reread.manifest || !first.manifest || !Same(*reread.manifest, *first.manifest)) std::abort();
    }
    return 0;
}
