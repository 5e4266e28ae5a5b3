// Content packages: zip archives whose entries are named by the whole asset path, opened from bytes or a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// A package that cannot be read: damaged, truncated, not a zip, or larger than a package may be.
class PackageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One asset of a package, e.g. "ui_p/button.png".
struct PackageEntry {
    std::string name;
    std::vector<std::uint8_t> bytes;

    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

// An open package. Every entry is read and checked when the package is opened, so an open package never fails
// later; it is immutable and may be shared across threads.
class Package {
  public:
    // Limits that keep a hostile archive from exhausting memory.
    static constexpr std::size_t kMaxEntries = 100000;
    static constexpr std::uint64_t kMaxUnpackedBytes = std::uint64_t{256} << 20;

    // The package's name is the one it was built under (kept in the archive comment); an archive without one takes
    // `fallbackName`. Throws PackageError naming what is wrong.
    static std::shared_ptr<const Package> FromBytes(std::span<const std::uint8_t> bytes,
                                                    std::string_view fallbackName = {});
    // As FromBytes; a package without a built-in name is named after the file.
    static std::shared_ptr<const Package> FromFile(const std::filesystem::path& file);

    const std::string& Name() const { return name; }
    // Entries in the order the archive lists them.
    const std::vector<PackageEntry>& Entries() const { return entries; }
    std::vector<std::string> EntryNames() const;

    // The first entry, in listing order, named `path` or `path` plus an extension; letters match in either case.
    // With `extensions` (without the dot, e.g. "png"), only an entry with one of them, or named `path` exactly,
    // matches. Null when none does.
    const PackageEntry* Find(std::string_view path, std::span<const std::string_view> extensions = {}) const;

  private:
    Package() = default;
    std::string name;
    std::vector<PackageEntry> entries;
    // Lower-cased whole names and names without extension, to entry indexes in listing order: a lookup costs the
    // same in a package of thousands of frames.
    std::unordered_map<std::string, std::size_t> byName;
    std::unordered_map<std::string, std::vector<std::size_t>> byStem;
};

// The 128-bit content hash that manifests and the package cache use: MD5 of the bytes as 32 lower-case hex digits.
std::string ContentHash(std::span<const std::uint8_t> bytes);
// Whether `text` is a content hash: exactly 32 hexadecimal digits, in either case.
bool IsContentHash(std::string_view text);
// The CRC-32 that manifests carry beside the hash.
std::uint32_t ContentCrc(std::span<const std::uint8_t> bytes);

// The extension of an asset path without the dot ("" when it has none), and the path without it.
std::string_view PathExtension(std::string_view path);
std::string_view PathWithoutExtension(std::string_view path);

}  // namespace platform
