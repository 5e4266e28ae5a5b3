#include "platform/package_cache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/log.h"
#include "platform/package.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kUnfinished = ".part";

std::string LowerHash(std::string_view hash) {
    std::string lower(hash);
    for (auto& c : lower)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string SystemError(std::string_view what, const fs::path& path) {
    return fmt::format("{} {}: {}", what, path.string(), std::strerror(errno));
}

// Makes a rename or removal in `folder` survive a power cut.
void SyncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

void WriteWhole(const fs::path& file, std::span<const std::uint8_t> bytes) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) throw PackageCacheError(SystemError("cannot create", file));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            const std::string why = SystemError("cannot write", file);
            ::close(descriptor);
            throw PackageCacheError(why);
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (::fsync(descriptor) != 0) {
        const std::string why = SystemError("cannot flush", file);
        ::close(descriptor);
        throw PackageCacheError(why);
    }
    if (::close(descriptor) != 0) throw PackageCacheError(SystemError("cannot close", file));
}

}  // namespace

PackageCache::PackageCache(fs::path folderPath) : folder(std::move(folderPath)) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw PackageCacheError(fmt::format("cannot create {}: {}", folder.string(), error.message()));
    for (const auto& name : fs::directory_iterator(folder, error)) {
        if (!name.is_directory(error)) continue;
        for (const auto& file : fs::directory_iterator(name.path(), error)) {
            const auto fileName = file.path().filename().string();
            if (fileName.starts_with('.') && fileName.ends_with(kUnfinished)) fs::remove(file.path(), error);
        }
    }
}

bool PackageCache::IsSafeName(std::string_view name) {
    return !name.empty() && name.size() <= 128 && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-' || c == '.';
           });
}

bool PackageCache::Contains(std::string_view name, std::string_view hash) const {
    if (!IsSafeName(name) || !IsContentHash(hash)) return false;
    std::error_code error;
    return fs::is_regular_file(folder / name / LowerHash(hash), error);
}

std::vector<std::string> PackageCache::Versions(std::string_view name) const {
    if (!IsSafeName(name)) return {};
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::error_code error;
    for (const auto& file : fs::directory_iterator(folder / name, error)) {
        auto fileName = file.path().filename().string();
        if (!IsContentHash(fileName) || !file.is_regular_file(error)) continue;
        found.emplace_back(file.last_write_time(error), std::move(fileName));
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::string> hashes;
    for (auto& [_, hash] : found) hashes.push_back(std::move(hash));
    return hashes;
}

std::vector<std::string> PackageCache::Names() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        auto name = entry.path().filename().string();
        if (IsSafeName(name) && !Versions(name).empty()) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<std::uint8_t>> PackageCache::Read(std::string_view name, std::string_view hash) const {
    if (!Contains(name, hash)) return std::nullopt;
    const fs::path file = folder / name / LowerHash(hash);
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.bad() && ContentHash(bytes) == LowerHash(hash)) return bytes;
    log::Error("the cached package {} is damaged and is dropped", file.string());
    std::error_code error;
    fs::remove(file, error);
    return std::nullopt;
}

void PackageCache::Store(std::string_view name, std::string_view hash, std::span<const std::uint8_t> bytes) {
    if (!IsSafeName(name)) throw PackageCacheError(fmt::format("\"{}\" is not a package name", name));
    if (!IsContentHash(hash)) throw PackageCacheError(fmt::format("\"{}\" is not a content hash", hash));
    const std::string version = LowerHash(hash);
    if (ContentHash(bytes) != version)
        throw PackageCacheError(fmt::format("the bytes of {} do not have the hash {}", name, version));

    const fs::path home = folder / name;
    std::error_code error;
    fs::create_directories(home, error);
    if (error) throw PackageCacheError(fmt::format("cannot create {}: {}", home.string(), error.message()));
    static std::atomic<unsigned> counter{0};
    const fs::path temporary = home / fmt::format(".{}.{}.{}{}", version, ::getpid(), counter++, kUnfinished);
    try {
        WriteWhole(temporary, bytes);
    } catch (...) {
        fs::remove(temporary, error);
        throw;
    }
    if (::rename(temporary.c_str(), (home / version).c_str()) != 0) {
        const std::string why = SystemError("cannot move into place", temporary);
        fs::remove(temporary, error);
        throw PackageCacheError(why);
    }
    SyncFolder(home);
}

void PackageCache::DropOtherVersions(std::string_view name, std::string_view keep) {
    if (!IsSafeName(name)) return;
    const std::string kept = LowerHash(keep);
    std::error_code error;
    for (const auto& hash : Versions(name))
        if (hash != kept) fs::remove(folder / name / hash, error);
    SyncFolder(folder / name);
}

void PackageCache::Clear() {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) fs::remove_all(entry.path(), error);
    SyncFolder(folder);
}

}  // namespace platform
