// libFuzzer target over the package reader: the bytes of a downloaded or cached content package.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "platform/package.h"

// A package either refuses to open with PackageError or opens; then every entry either reads or says it is damaged,
// and every entry is found again by its own name, and a picture by its name without the extension.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::shared_ptr<const platform::Package> package;
    try {
        package = platform::Package::FromBytes(std::span<const uint8_t>(data, size), "fuzz");
    } catch (const platform::PackageError&) {
        return 0;
    }
    std::uint64_t unpacked = 0;
    for (const auto& entry : package->Entries()) {
        if (!package->Find(entry.name)) std::abort();
        static constexpr std::string_view kPictures[] = {"png", "jpg"};
        const std::string_view stem = platform::PathWithoutExtension(entry.name);
        if (platform::PathExtension(entry.name) == "png" && !package->Find(stem, kPictures)) std::abort();
        try {
            const auto& bytes = entry.Bytes();
            if (bytes.size() != entry.Size()) std::abort();
            unpacked += bytes.size();
        } catch (const platform::PackageError&) {
            // a damaged entry throws again, the same way, rather than serving other bytes
            try {
                entry.Bytes();
                std::abort();
            } catch (const platform::PackageError&) {
            }
        }
    }
    if (unpacked > platform::Package::kMaxUnpackedBytes) std::abort();
    package->Find(platform::PathWithoutExtension(package->Name()));
    return 0;
}
