// Content packages: zip archives whose entries are named by the whole asset path, opened from bytes or a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip_source;  // libzip's, which only package.cpp includes

namespace platform {

// A package that cannot be read: damaged, truncated, not a zip, or larger than a package may be.
class PackageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Package;

// One asset of a package, e.g. "ui_p/button.png". Its bytes are unpacked, and checked against the archive's CRC,
// each time they are asked for, and the package keeps none of them: what stays in memory of an asset is what its
// reader made of it (a texture, a font, a template). A package of thousands of frames opens without unpacking any.
class PackageEntry {
  public:
    std::string name;

    // Throws PackageError naming the entry when its bytes are damaged; every later call throws the same.
    std::vector<std::uint8_t> Bytes() const;
    std::string Text() const {
        const auto bytes = Bytes();
        return {bytes.begin(), bytes.end()};
    }
    // The unpacked size that the archive states.
    std::uint64_t Size() const { return size; }

  private:
    friend class Package;
    const Package* package = nullptr;
    std::uint64_t index = 0;
    std::uint64_t size = 0;
    mutable std::string damage;  // why the bytes could not be read, once they were asked for; under the read lock
};

// An open package: its archive and its list of entries are checked when it is opened, and each entry when it is
// read. One opened from a file reads its entries from the file as they are asked for, so the archive itself is
// never held in memory. It is immutable to its holders and may be shared across threads.
class Package {
  public:
    // Limits that keep a hostile archive from exhausting memory.
    static constexpr std::size_t kMaxEntries = 100000;
    static constexpr std::uint64_t kMaxUnpackedBytes = std::uint64_t{256} << 20;

    // The package's name is the one it was built under (kept in the archive comment); an archive without one takes
    // `fallbackName`. Throws PackageError naming what is wrong.
    static std::shared_ptr<const Package> FromBytes(std::vector<std::uint8_t> bytes,
                                                    std::string_view fallbackName = {});
    static std::shared_ptr<const Package> FromBytes(std::span<const std::uint8_t> bytes,
                                                    std::string_view fallbackName = {}) {
        return FromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), fallbackName);
    }
    // As FromBytes, reading from the file. A run may open hundreds of packages and a process has only so many open
    // files: the packages of a process hold a few dozen of them between them, the most recently read, and one that
    // gave its file back opens it again when it is next read. A file replaced or removed meanwhile leaves the
    // package as it was opened when the one who replaces or removes it says so first (HoldBeforeRemoval), as the
    // package cache does; otherwise a package that no longer holds it refuses to read a file that is not the one
    // it opened. A package without a built-in name takes `fallbackName`, or else the file's name.
    static std::shared_ptr<const Package> FromFile(const std::filesystem::path& file,
                                                   std::string_view fallbackName = {});
    // Before a file that packages may read from is removed or replaced: each open package of that file takes hold
    // of it for the rest of its life, so that it reads on as it was opened.
    static void HoldBeforeRemoval(const std::filesystem::path& file);
    ~Package();
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    const std::string& Name() const { return name; }
    // Entries in the order the archive lists them.
    std::span<const PackageEntry> Entries() const { return {entries.get(), entryCount}; }
    std::vector<std::string> EntryNames() const;
    // How many times any package of the process has unpacked an entry: what loading costs, as the benchmarks count it.
    static std::uint64_t EntriesRead();

    // The first entry, in listing order, named `path` or `path` plus an extension; letters match in either case.
    // With `extensions` (without the dot, e.g. "png"), only an entry with one of them, or named `path` exactly,
    // matches. Null when none does.
    const PackageEntry* Find(std::string_view path, std::span<const std::string_view> extensions = {}) const;

  private:
    friend class PackageEntry;
    struct Archive;
    Package();
    // Opens the archive of the source, which the package then owns, and lists its entries.
    static std::shared_ptr<Package> Open(std::shared_ptr<Package> package, zip_source* source,
                                         std::string_view fallbackName);
    std::vector<std::uint8_t> ReadEntry(const PackageEntry& entry) const;
    // Takes hold of the file again when the package gave it back; throws PackageError when it cannot.
    void HoldFile() const;

    std::string name;
    std::vector<std::uint8_t> archiveBytes;  // what the entries are unpacked from, for a package opened from bytes
    std::unique_ptr<Archive> archive;
    mutable std::mutex readLock;  // the archive reads one entry at a time
    std::unique_ptr<PackageEntry[]> entries;
    std::size_t entryCount = 0;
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
