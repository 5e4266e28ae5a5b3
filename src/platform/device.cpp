/*
 * Resolves one identifier per data folder: first from the in-process map, then from the file, and
 * only then freshly drawn and written back. The host name is queried anew at each call.
 */
#include "platform/device.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <mutex>

#include "platform/atomic_file.h"
#include "platform/digest.h"
#include "platform/log.h"
#include "platform/random.h"

namespace platform {
namespace {

// Matches what ToHex yields for 16 bytes; upper-case digits fail, so a file holding them is
// replaced.
bool IsIdentifier(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

std::string DeviceUniqueId(const std::filesystem::path& dataFolder) {
    static std::mutex lock;
    static std::map<std::filesystem::path, std::string> known;  // keeps an unsaved identifier stable for the run
    // Held through the file read and write, so two threads asking at once cannot draw different
    // identifiers.
    std::lock_guard guard(lock);
    if (const auto at = known.find(dataFolder); at != known.end()) return at->second;

    const auto file = dataFolder / "device_id";
    std::string id;
    if (auto stored = ReadWholeFile(file)) {
        while (!stored->empty() && (stored->back() == '\n' || stored->back() == '\r')) stored->pop_back();
        if (IsIdentifier(*stored)) id = *stored;
    }
    if (id.empty()) {
        std::array<uint8_t, 16> bytes{};
        CryptoRandomBytes(bytes);
        id = crypto::ToHex(bytes);
        if (const auto failure = WriteFileAtomically(file, id + "\n"); !failure.empty()) {
            log::Warning("device identifier not kept: {}", failure);
        }
    }
    // Keyed by the path as spelled: "data" and "./data" get separate entries.
    known.emplace(dataFolder, id);
    return id;
}

std::string DeviceName() {
    // The last byte is never offered to gethostname and stays zero, so a truncated name is still
    // terminated.
    std::array<char, HOST_NAME_MAX + 1> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0') return "unknown";
    return name.data();
}

}  // namespace platform
