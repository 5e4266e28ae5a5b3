// The update manifest: the content version and one entry per package, in load order. Served by the update server,
// shipped as UpdateManifest.txt and stored under the preference "Version".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace HotfixHost {

// The largest package a manifest may name. The largest of the game's own is under 30 MiB, and a package is held
// whole in memory while it is checked, so a Size past this is a server's mistake or a lie, not content.
inline constexpr int64_t kLargestPackage = int64_t(256) << 20;
// The most entries a manifest may list. The game ships 18 packages; every opened package costs the client a little
// and every entry a request, so a list this many times longer is a server's mistake or an attack, not content.
inline constexpr size_t kMostPackages = 256;
// The most all of a manifest's packages may take together. The game's own come to under 80 MiB, and an update fills
// the data folder's disk with them: past a gigabyte, about thirteen times that, a manifest is refused whatever the
// disk could hold.
inline constexpr int64_t kLargestUpdate = int64_t(1) << 30;

struct UpdateItem {
    std::string Name;  // lower-case, one safe path segment
    std::string Hash;  // 32 hexadecimal digits: the content hash
    uint32_t CRC = 0;  // carried, never checked
    int64_t Size = 0;  // bytes, from 1 to kLargestPackage: what a download of it may take

    // The hash as its 128-bit value; two hashes are the same value whatever the case of their digits.
    std::array<uint8_t, 16> GetHash() const;
    bool SameHash(const UpdateItem& other) const { return GetHash() == other.GetHash(); }
};

struct UpdateManifest {
    int32_t Version = 0;
    std::vector<UpdateItem> Items;  // in load order

    const UpdateItem* Find(std::string_view name) const;
    // The JSON text, members in the stored order.
    std::string ToJson() const;
};

// The manifest, or none with the reason. Names and hashes come from servers and become paths, so a name that is
// not one safe segment, a key that differs from its name, or a hash that is not 32 hexadecimal digits makes the
// whole text unreadable; so does a Size that is missing or out of its range, since it bounds the download, a key
// given twice in one object (a reader would keep one of them silently), more than kMostPackages entries, and sizes
// that add up to more than kLargestUpdate. Every manifest lists scripts_p and prefab_p.
struct ManifestResult {
    std::optional<UpdateManifest> manifest;
    std::string error;
};
ManifestResult ParseManifest(std::string_view text);

}  // namespace HotfixHost
