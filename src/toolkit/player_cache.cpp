/*
 * Passes reads and writes of stored text to the one preferences store given to Use, and logs a
 * failed save or removal.
 */
#include "toolkit/player_cache.h"

#include "platform/log.h"
#include "platform/preferences.h"

namespace PlayerCache {

namespace {
// Not owned: it is never deleted here, so the installed store must outlive its use.
platform::Preferences* store = nullptr;
}

void Use(platform::Preferences* preferences) { store = preferences; }

platform::Preferences& Store() {
    // Makes a call before Use throw rather than follow a null pointer.
    if (!store) throw std::logic_error("no preferences store is installed");
    return *store;
}

void StoreText(std::string_view key, const std::string& text) {
    if (!Store().Set(key, text)) {
        platform::log::Error("the preference {} could not be saved; it holds until the game quits", key);
    }
}

std::optional<std::string> StoredText(std::string_view key) { return Store().Get(key); }

bool HasKey(std::string_view key) { return Store().Has(key); }

void RemoveKey(std::string_view key) {
    if (!Store().Remove(key)) platform::log::Error("the removal of the preference {} could not be saved", key);
}

}  // namespace PlayerCache
