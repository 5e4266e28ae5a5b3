/*
 * Keeps package versions as files at folder/name/hash, and treats the file's name as the promise
 * of what its bytes hash to. Names and hashes are validated before they become part of a path, and
 * hashes are lower-cased so that one version has one file name. Reading hashes the content again
 * and drops a file that fails, while storing puts the new file in place under its final name in
 * one step. Before a version is removed or replaced, packages that read from it are told to take
 * hold of it, so that order must be kept in new code too. The object holds no index: each question
 * is answered from the disk.
 */
#include "platform/package_cache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <set>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/digest.h"
#include "platform/log.h"
#include "platform/package.h"
#include "platform/random.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// Only A to F are changed, which is enough for text that passed IsContentHash; "AB09" becomes
// "ab09". Computed digests and stored file names are compared with this form.
std::string LowerHash(std::string_view hash) {
    std::string lower(hash);
    for (auto& c : lower)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Makes a rename or removal in `folder` survive a power cut.
void SyncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// Counts the blocks open to an unprivileged process (f_bavail), not the larger count that includes
// those reserved for root. Both factors are widened before multiplying, so 2,000,000 blocks of
// 4096 bytes give 8,192,000,000 instead of wrapping at 32 bits.
std::optional<std::uint64_t> SystemFreeBytes(const fs::path& folder) {
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) != 0) return std::nullopt;
    return std::uint64_t(disk.f_bavail) * std::uint64_t(disk.f_frsize);
}

}  // namespace

std::string PackageCache::HashOfFile(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {};
    struct stat status {};
    std::string hash;
    // A directory can be opened read-only as well, so the type is checked on the open descriptor.
    // Anything but a regular file leaves the hash empty.
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        // A mapping would be counted as resident while it is read, as much as the file; a piece at a time is not.
        static constexpr std::size_t kPiece = std::size_t(1) << 20;
        const auto piece = std::make_unique<std::uint8_t[]>(kPiece);
        crypto::Md5Stream digest;
        for (;;) {
            const ssize_t read = ::read(descriptor, piece.get(), kPiece);
            // A signal that interrupts the read before any byte arrives is no failure; the same
            // piece is asked for again.
            if (read < 0 && errno == EINTR) continue;
            if (read < 0) break;
            // The hash is set only at the end of the file, so a read error halfway gives an empty
            // string and never the digest of a part. An empty file gets here at once and has the
            // digest of no bytes.
            if (read == 0) {
                hash = crypto::ToHex(digest.Finish());
                break;
            }
            digest.Add({piece.get(), std::size_t(read)});
        }
    }
    ::close(descriptor);
    return hash;
}

namespace {

// Removes a version's file; packages still reading from it keep it as it was. True when it was there.
bool RemoveVersion(const fs::path& file) {
    Package::HoldBeforeRemoval(file);
    std::error_code error;
    return fs::remove(file, error);
}

}  // namespace

PackageCache::PackageCache(fs::path folderPath) : folder(std::move(folderPath)) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw PackageCacheError(fmt::format("cannot create {}: {}", folder.string(), error.message()));
    // Looks one level down, where Store and NewDownloadFile put their files. Versions are named by
    // hexadecimal digits and so are never hidden. A failed removal is ignored and does not stop
    // the cache from opening.
    for (const auto& name : fs::directory_iterator(folder, error)) {
        if (!name.is_directory(error)) continue;
        for (const auto& file : fs::directory_iterator(name.path(), error)) {
            const auto fileName = file.path().filename().string();
            // Only an unfinished write is hidden.
            if (fileName.starts_with('.')) fs::remove(file.path(), error);
        }
    }
}

// Without a slash a name stays one path segment, and the ban on a leading dot rules out "." and
// ".." as well as hidden folders. Dots further in are allowed, so "ui_p.v2" passes.
bool PackageCache::IsSafeName(std::string_view name) {
    return !name.empty() && name.size() <= 128 && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-' || c == '.';
           });
}

bool PackageCache::Contains(std::string_view name, std::string_view hash) const {
    // Both checks come before the path is built, so a name such as "../x" is answered with false
    // and never reaches the disk.
    if (!IsSafeName(name) || !IsContentHash(hash)) return false;
    std::error_code error;
    return fs::is_regular_file(folder / name / LowerHash(hash), error);
}

std::vector<std::string> PackageCache::Versions(std::string_view name) const {
    if (!IsSafeName(name)) return {};
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::error_code error;
    // A name without a folder gives an iterator already at its end, and so an empty list.
    for (const auto& file : fs::directory_iterator(folder / name, error)) {
        auto fileName = file.path().filename().string();
        if (!IsContentHash(fileName) || !file.is_regular_file(error)) continue;
        found.emplace_back(file.last_write_time(error), std::move(fileName));
    }
    // Ties in time are broken by the hash, so that the order does not depend on how the folder is
    // listed: times 10, 20, 20 for c, b, a come out as a, b, c.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::string> hashes;
    hashes.reserve(found.size());
    for (auto& [_, hash] : found) hashes.push_back(std::move(hash));
    return hashes;
}

std::vector<std::string> PackageCache::Names() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        auto name = entry.path().filename().string();
        // The name is tested before Versions is asked, and a folder that holds no version, for
        // instance only an unfinished download, is left out.
        if (IsSafeName(name) && !Versions(name).empty()) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<std::uint8_t>> PackageCache::Read(std::string_view name, std::string_view hash) const {
    if (!Contains(name, hash)) return std::nullopt;
    const fs::path file = folder / name / LowerHash(hash);
    auto bytes = ReadFileBytes(file);
    // The hash is taken of the very bytes that are returned, not of a second reading. A file that
    // could not be read at all falls through to the same removal as one with a wrong hash.
    if (bytes && ContentHash(*bytes) == LowerHash(hash)) return bytes;
    log::Error("the cached package {} is damaged and is dropped", file.string());
    RemoveVersion(file);
    return std::nullopt;
}

std::optional<fs::path> PackageCache::CheckedFile(std::string_view name, std::string_view hash) const {
    if (!Contains(name, hash)) return std::nullopt;
    const fs::path file = folder / name / LowerHash(hash);
    // HashOfFile gives an empty string on failure, which cannot equal 32 digits, so an unreadable
    // file is dropped like a damaged one.
    if (HashOfFile(file) == LowerHash(hash)) return file;
    log::Error("the cached package {} is damaged and is dropped", file.string());
    RemoveVersion(file);
    return std::nullopt;
}

void PackageCache::Store(std::string_view name, std::string_view hash, std::span<const std::uint8_t> bytes) {
    if (!IsSafeName(name)) throw PackageCacheError(fmt::format("\"{}\" is not a package name", name));
    if (!IsContentHash(hash)) throw PackageCacheError(fmt::format("\"{}\" is not a content hash", hash));
    const std::string version = LowerHash(hash);
    // Checked before the disk is touched: a mismatch creates no folder and leaves an existing
    // version alone.
    if (ContentHash(bytes) != version)
        throw PackageCacheError(fmt::format("the bytes of {} do not have the hash {}", name, version));

    const fs::path home = folder / name;
    std::error_code error;
    fs::create_directories(home, error);
    if (error) throw PackageCacheError(fmt::format("cannot create {}: {}", home.string(), error.message()));
    Package::HoldBeforeRemoval(home / version);  // the same bytes, but another file from here on
    // The call reports failure as a text, and an empty text means success.
    if (const auto failure = WriteFileAtomically(home / version, bytes); !failure.empty())
        throw PackageCacheError(failure);
}

fs::path PackageCache::NewDownloadFile(std::string_view name) {
    if (!IsSafeName(name)) throw PackageCacheError(fmt::format("\"{}\" is not a package name", name));
    const fs::path home = folder / name;
    std::error_code error;
    fs::create_directories(home, error);
    if (error) throw PackageCacheError(fmt::format("cannot create {}: {}", home.string(), error.message()));
    // Eight random bytes become 16 hexadecimal digits, so downloads of one name running side by
    // side get different files. Only the path is made here; the caller creates the file.
    std::array<std::uint8_t, 8> tag{};
    CryptoRandomBytes(tag);
    return home / (".download-" + crypto::ToHex(tag));
}

fs::path PackageCache::StoreFile(std::string_view name, std::string_view hash, const fs::path& written) {
    if (!IsSafeName(name)) throw PackageCacheError(fmt::format("\"{}\" is not a package name", name));
    if (!IsContentHash(hash)) throw PackageCacheError(fmt::format("\"{}\" is not a content hash", hash));
    const fs::path home = folder / name;
    std::error_code error;
    fs::create_directories(home, error);
    if (error) throw PackageCacheError(fmt::format("cannot create {}: {}", home.string(), error.message()));
    fs::path version = home / LowerHash(hash);
    Package::HoldBeforeRemoval(version);  // the same bytes, but another file from here on
    // The rename replaces an existing version in one step, but works only within one file system,
    // which is why downloads are written in the name's own folder. The bytes are not looked at
    // again.
    if (::rename(written.c_str(), version.c_str()) != 0)
        throw PackageCacheError(
            fmt::format("cannot store {} as {}: {}", written.string(), version.string(), std::strerror(errno)));
    SyncFolder(home);
    return version;
}

// Nothing here checks that `keep` is cached; if it is not, the name loses each version it has.
void PackageCache::DropOtherVersions(std::string_view name, std::string_view keep) {
    // Without a version to keep there is nothing to keep it beside: a mistaken call must not empty the name.
    if (!IsSafeName(name) || !IsContentHash(keep)) return;
    const std::string kept = LowerHash(keep);
    for (const auto& hash : Versions(name))
        if (hash != kept) RemoveVersion(folder / name / hash);
    // One sync after the loop covers the removals together.
    SyncFolder(folder / name);
}

void PackageCache::Drop(std::string_view name, std::string_view hash) {
    if (!Contains(name, hash)) return;
    RemoveVersion(folder / name / LowerHash(hash));
    SyncFolder(folder / name);
}

size_t PackageCache::KeepOnly(std::span<const std::pair<std::string, std::string>> kept) {
    std::set<std::pair<std::string, std::string>> keep;
    // Hashes are lower-cased to match the file names that Versions returns; otherwise a version
    // listed as "AB..." would be removed although it is wanted.
    for (const auto& [name, hash] : kept) keep.emplace(name, LowerHash(hash));
    size_t removed = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const auto name = entry.path().filename().string();
        // A link is never followed: what it points at is not the cache's.
        if (!IsSafeName(name) || entry.is_symlink(error) || !entry.is_directory(error)) continue;
        for (const auto& hash : Versions(name)) {
            if (keep.contains({name, hash})) continue;
            // Only files that were really removed are counted, so a failed removal does not raise
            // the result.
            if (RemoveVersion(entry.path() / hash)) ++removed;
        }
        // Only an empty folder goes; remove() leaves one that still holds anything.
        fs::remove(entry.path(), error);
    }
    SyncFolder(folder);
    return removed;
}

std::optional<std::uint64_t> PackageCache::FreeBytes() const {
    // A reader that was set replaces the system's count entirely: when it returns none, that is
    // the answer, and the system is not asked.
    return freeSpace ? freeSpace(folder) : SystemFreeBytes(folder);
}

void PackageCache::Clear() {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        // The files are held one by one first, because remove_all takes the folder as a whole and
        // gives no chance to do so in between.
        for (const auto& file : fs::directory_iterator(entry.path(), error)) Package::HoldBeforeRemoval(file.path());
        fs::remove_all(entry.path(), error);
    }
    SyncFolder(folder);
}

}  // namespace platform
