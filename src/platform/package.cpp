#include "platform/package.h"

#include <fmt/format.h>
#include <zip.h>
#include <zlib.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "platform/digest.h"

namespace platform {
namespace {

std::atomic<std::uint64_t> entriesRead{0};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerText(std::string_view text) {
    std::string lower(text);
    for (auto& c : lower) c = Lower(c);
    return lower;
}

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string ZipErrorText(zip_error_t* error) { return zip_error_strerror(error); }

std::vector<std::uint8_t> ReadEntryBytes(zip_t* zip, zip_uint64_t index, std::uint64_t size, std::string_view name) {
    zip_file_t* file = zip_fopen_index(zip, index, 0);
    if (!file) throw PackageError(fmt::format("entry \"{}\" cannot be opened: {}", name, zip_strerror(zip)));
    // Grown as the data arrives, so that an entry claiming a huge size costs only what it really holds.
    constexpr std::uint64_t kPiece = std::uint64_t{4} << 20;
    std::vector<std::uint8_t> bytes;
    std::string why;
    while (bytes.size() < size) {
        const std::size_t done = bytes.size();
        bytes.resize(done + static_cast<std::size_t>(std::min(kPiece, size - done)));
        const zip_int64_t got = zip_fread(file, bytes.data() + done, bytes.size() - done);
        if (got <= 0) {
            why = got < 0 ? zip_file_strerror(file) : "it ends early";
            break;
        }
        bytes.resize(done + static_cast<std::size_t>(got));
    }
    // Reading one byte past the stated size makes libzip check the CRC and notice a longer stream.
    std::uint8_t extra = 0;
    if (why.empty()) {
        const zip_int64_t got = zip_fread(file, &extra, 1);
        if (got != 0) why = got < 0 ? zip_file_strerror(file) : "it is longer than it says";
    }
    zip_fclose(file);
    if (!why.empty()) throw PackageError(fmt::format("entry \"{}\" is damaged: {}", name, why));
    return bytes;
}

}  // namespace

// The archive, opened over the package's own copy of its bytes or over its open file.
struct Package::Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip) zip_discard(zip);
    }
};

Package::Package() = default;
Package::~Package() = default;

std::vector<std::uint8_t> PackageEntry::Bytes() const { return package->ReadEntry(*this); }

std::uint64_t Package::EntriesRead() { return entriesRead.load(std::memory_order_relaxed); }

std::vector<std::uint8_t> Package::ReadEntry(const PackageEntry& entry) const {
    std::lock_guard guard(readLock);
    if (entry.damage.empty()) {
        entriesRead.fetch_add(1, std::memory_order_relaxed);
        try {
            return ReadEntryBytes(archive->zip, entry.index, entry.size, entry.name);
        } catch (const PackageError& error) {
            entry.damage = error.what();
        }
    }
    throw PackageError(fmt::format("package {}: {}", name, entry.damage));
}

std::shared_ptr<const Package> Package::FromBytes(std::vector<std::uint8_t> bytes, std::string_view fallbackName) {
    if (bytes.empty()) throw PackageError("the package is empty");
    std::shared_ptr<Package> package(new Package());
    package->archiveBytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(package->archiveBytes.data(), package->archiveBytes.size(), 0, &error);
    if (!source) {
        std::string why = ZipErrorText(&error);
        zip_error_fini(&error);
        throw PackageError(fmt::format("the package cannot be read: {}", why));
    }
    zip_error_fini(&error);
    return Open(std::move(package), source, fallbackName);
}

std::shared_ptr<const Package> Package::FromFile(const std::filesystem::path& file, std::string_view fallbackName) {
    const auto unreadable = [&] {
        return PackageError(fmt::format("the package file {} cannot be read", file.string()));
    };
    std::FILE* stream = std::fopen(file.c_str(), "rbe");
    if (!stream) throw unreadable();
    struct stat status {};
    if (::fstat(::fileno(stream), &status) != 0 || !S_ISREG(status.st_mode)) {
        std::fclose(stream);
        throw unreadable();
    }
    const std::string name = fallbackName.empty() ? file.filename().string() : std::string(fallbackName);
    try {
        if (status.st_size == 0) {
            std::fclose(stream);
            throw PackageError("the package is empty");
        }
        zip_error_t error;
        zip_error_init(&error);
        // The source owns the stream from here on, and closes it with the archive.
        zip_source_t* source = zip_source_filep_create(stream, 0, -1, &error);
        if (!source) {
            std::fclose(stream);
            std::string why = ZipErrorText(&error);
            zip_error_fini(&error);
            throw PackageError(fmt::format("the package cannot be read: {}", why));
        }
        zip_error_fini(&error);
        return Open(std::shared_ptr<Package>(new Package()), source, name);
    } catch (const PackageError& error) {
        throw PackageError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::shared_ptr<Package> Package::Open(std::shared_ptr<Package> package, zip_source_t* source,
                                       std::string_view fallbackName) {
    package->archive = std::make_unique<Archive>();
    zip_error_t error;
    zip_error_init(&error);
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip) {
        zip_source_free(source);
        std::string why = ZipErrorText(&error);
        zip_error_fini(&error);
        throw PackageError(fmt::format("the package is not a valid zip archive: {}", why));
    }
    zip_error_fini(&error);
    package->archive->zip = zip;

    int commentLength = 0;
    const char* comment = zip_get_archive_comment(zip, &commentLength, ZIP_FL_ENC_RAW);
    package->name = comment && commentLength > 0 ? std::string(comment, static_cast<std::size_t>(commentLength))
                                                 : std::string(fallbackName);

    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > kMaxEntries)
        throw PackageError(fmt::format("the package lists {} entries, more than a package may hold", count));
    package->entries = std::make_unique<PackageEntry[]>(static_cast<std::size_t>(count));
    std::uint64_t unpacked = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
            throw PackageError(fmt::format("entry {} cannot be read: {}", i, zip_strerror(zip)));
        std::string entryName = stat.name;
        if (entryName.empty()) throw PackageError(fmt::format("entry {} has no name", i));
        if (entryName.back() == '/') continue;  // a folder record holds nothing
        if (stat.size > kMaxUnpackedBytes - unpacked)
            throw PackageError(fmt::format("entry \"{}\" unpacks beyond what a package may hold", entryName));
        unpacked += stat.size;
        auto& entry = package->entries[package->entryCount++];
        entry.name = std::move(entryName);
        entry.package = package.get();
        entry.index = index;
        entry.size = stat.size;
    }
    for (std::size_t i = 0; i < package->entryCount; ++i) {
        const std::string_view entryName = package->entries[i].name;
        package->byName.try_emplace(LowerText(entryName), i);
        if (!PathExtension(entryName).empty()) package->byStem[LowerText(PathWithoutExtension(entryName))].push_back(i);
    }
    return package;
}

std::vector<std::string> Package::EntryNames() const {
    std::vector<std::string> names;
    names.reserve(entryCount);
    for (const auto& entry : Entries()) names.push_back(entry.name);
    return names;
}

const PackageEntry* Package::Find(std::string_view path, std::span<const std::string_view> extensions) const {
    const std::string key = LowerText(path);
    if (const auto found = byName.find(key); found != byName.end()) return &entries[found->second];
    const auto found = byStem.find(key);
    if (found == byStem.end()) return nullptr;
    for (const std::size_t index : found->second) {
        if (extensions.empty()) return &entries[index];
        const std::string_view extension = PathExtension(entries[index].name);
        for (auto wanted : extensions)
            if (SameLetters(extension, wanted)) return &entries[index];
    }
    return nullptr;
}

std::string ContentHash(std::span<const std::uint8_t> bytes) { return crypto::ToHex(crypto::Md5(bytes)); }

bool IsContentHash(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

std::uint32_t ContentCrc(std::span<const std::uint8_t> bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes the length as a 32-bit count, so feed large inputs in pieces.
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t piece = std::min<std::size_t>(bytes.size() - done, 1u << 30);
        crc = crc32(crc, bytes.data() + done, static_cast<uInt>(piece));
        done += piece;
    }
    return static_cast<std::uint32_t>(crc);
}

std::string_view PathExtension(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    if (dot == 0 || (slash != std::string_view::npos && dot == slash + 1)) return {};  // ".hidden" has no extension
    return path.substr(dot + 1);
}

std::string_view PathWithoutExtension(std::string_view path) {
    const auto extension = PathExtension(path);
    return extension.empty() ? path : path.substr(0, path.size() - extension.size() - 1);
}

}  // namespace platform
