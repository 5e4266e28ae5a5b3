// The versioned package cache: downloaded packages kept by name and content hash, each replaced whole, so that a
// kill or a full disk at any moment leaves the old or the new state.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PackageCacheError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One file a version: <folder>/<name>/<hash>. Names and hashes come from servers, so neither reaches a path
// unless it is one safe segment (a name) or 32 hexadecimal digits (a hash).
class PackageCache {
  public:
    // Creates the folder when missing and removes writes that a kill left unfinished.
    explicit PackageCache(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder; }

    // A package name fit to be a file name: 1 to 128 of A-Z a-z 0-9 _ - ., not starting with a dot.
    static bool IsSafeName(std::string_view name);

    bool Contains(std::string_view name, std::string_view hash) const;
    // The cached versions of a name as lower-case hashes, the most recently stored first.
    std::vector<std::string> Versions(std::string_view name) const;
    // Every name that has a cached version, in name order.
    std::vector<std::string> Names() const;

    // The bytes of a version. None when it is not cached, and none, with the damaged copy removed and an error
    // logged, when its bytes no longer have its hash.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name, std::string_view hash) const;
    // The file of a version, checked as Read checks it without holding its bytes, to open it where it lies (a
    // version is only ever replaced whole, so the file keeps the bytes checked). None as Read gives none.
    std::optional<std::filesystem::path> CheckedFile(std::string_view name, std::string_view hash) const;

    // Stores bytes as a version, refusing bytes that do not have that hash. The version appears whole or not at
    // all; on failure (a full disk) the cache is as it was. Throws PackageCacheError.
    void Store(std::string_view name, std::string_view hash, std::span<const std::uint8_t> bytes);

    // A name, not yet taken, for a file that a download of the name writes beside its versions. It is hidden like an
    // unfinished write, so that one a kill leaves behind goes at the next start. Throws PackageCacheError.
    std::filesystem::path NewDownloadFile(std::string_view name);
    // Makes a written download a version of the name, whole, by renaming it, and gives the version's file: the caller
    // has checked that its bytes have the hash as they were written. Throws PackageCacheError, leaving the file where
    // it was.
    std::filesystem::path StoreFile(std::string_view name, std::string_view hash, const std::filesystem::path& written);

    // Removes every version of the name but `keep`; call it only after the kept version is stored.
    void DropOtherVersions(std::string_view name, std::string_view keep);
    // Removes one version, e.g. a copy that has its hash but fails a further check.
    void Drop(std::string_view name, std::string_view hash);
    // Removes every cached package.
    void Clear();
    // Removes every cached version that is not one of `kept` (name and hash), and the folders of names left without
    // any; what the cache did not write itself (files of other names, links, folders that are no package) stays.
    // Returns how many versions went.
    size_t KeepOnly(std::span<const std::pair<std::string, std::string>> kept);

    // The bytes free for the game on the disk of the cache's folder; none when that cannot be told. The system's
    // count unless a reader is given (a small disk, in a test).
    using FreeSpaceReader = std::function<std::optional<std::uint64_t>(const std::filesystem::path& folder)>;
    void SetFreeSpaceReader(FreeSpaceReader reader) { freeSpace = std::move(reader); }
    std::optional<std::uint64_t> FreeBytes() const;

    // The content hash of a file, read a piece at a time, so that a file of any size costs neither its size in memory
    // nor resident pages; empty when it cannot be read.
    static std::string HashOfFile(const std::filesystem::path& file);

  private:
    std::filesystem::path folder;
    FreeSpaceReader freeSpace;
};

}  // namespace platform
