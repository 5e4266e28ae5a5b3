// libFuzzer target over the update manifest reader: the text an update server sends, or a stored preference.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "boot/host/update_manifest.h"

namespace {

bool Same(const HotfixHost::UpdateManifest& a, const HotfixHost::UpdateManifest& b) {
    if (a.Version != b.Version || a.Items.size() != b.Items.size()) return false;
    for (std::size_t i = 0; i < a.Items.size(); ++i) {
        const auto &x = a.Items[i], &y = b.Items[i];
        if (x.Name != y.Name || x.Hash != y.Hash || x.CRC != y.CRC || x.Size != y.Size) return false;
    }
    return true;
}

}  // namespace

// A manifest that reads must write to a text that reads as the same manifest, since the update stores what it read
// and reads it again at the next start.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto read = HotfixHost::ParseManifest({reinterpret_cast<const char*>(data), size});
    if (!read.manifest) {
        if (read.error.empty()) std::abort();
        return 0;
    }
    const auto again = HotfixHost::ParseManifest(read.manifest->ToJson());
    if (!again.manifest || !Same(*read.manifest, *again.manifest)) std::abort();
    for (const auto& item : read.manifest->Items)
        if (read.manifest->Find(item.Name) != &item || !item.SameHash(item)) std::abort();
    return 0;
}
