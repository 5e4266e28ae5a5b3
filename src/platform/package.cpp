#include "platform/package.h"

#include <fmt/format.h>
#include <zip.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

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

// A file as it was opened: a path that names another file since, or none, no longer leads to it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    static FileIdentity Of(const struct stat& status) {
        return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
    }
    bool SameFile(const FileIdentity& other) const { return device == other.device && inode == other.inode; }
    bool operator==(const FileIdentity& other) const {
        return SameFile(other) && size == other.size && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

// The file a package reads its entries from, through a descriptor it may give back between reads. Its descriptor
// and `held` change only under both the package's read lock and the lock of OpenFiles.
struct FileSource {
    std::filesystem::path path;
    FileIdentity identity;
    std::mutex* readLock = nullptr;  // the package's
    int descriptor = -1;
    bool held = false;  // its file is going: the descriptor stays for the package's life
    std::uint64_t lastRead = 0;
    std::uint64_t offset = 0;
    // The bytes from aheadAt on that the last short read brought in: the archive's directory and each entry's
    // header are read a few bytes at a time.
    std::vector<std::uint8_t> ahead;
    std::uint64_t aheadAt = 0;
    zip_error_t error{};

    FileSource() { zip_error_init(&error); }
    ~FileSource() {
        if (descriptor >= 0) ::close(descriptor);
        zip_error_fini(&error);
    }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
};

constexpr std::size_t kReadAhead = 16 << 10;

// libzip reads an archive opened from a file through this, only while the package's read lock is held and the
// source holds its descriptor.
zip_int64_t ReadFromFile(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto& source = *static_cast<FileSource*>(state);
    const auto size = static_cast<zip_uint64_t>(source.identity.size);
    switch (command) {
        case ZIP_SOURCE_OPEN: source.offset = 0; return 0;
        case ZIP_SOURCE_READ: {
            const auto wanted = static_cast<std::size_t>(std::min(length, size - std::min(size, source.offset)));
            if (source.offset < source.aheadAt || source.offset >= source.aheadAt + source.ahead.size()) {
                if (source.descriptor < 0) {
                    zip_error_set(&source.error, ZIP_ER_READ, EBADF);
                    return -1;
                }
                // A long read goes straight to the caller; a short one brings in what follows too.
                const bool straight = wanted >= kReadAhead;
                if (!straight) source.ahead.resize(kReadAhead);
                ssize_t got = 0;
                do {
                    got = ::pread(source.descriptor, straight ? data : source.ahead.data(),
                                  straight ? wanted : kReadAhead, static_cast<off_t>(source.offset));
                } while (got < 0 && errno == EINTR);
                if (got < 0) {
                    zip_error_set(&source.error, ZIP_ER_READ, errno);
                    return -1;
                }
                if (straight) {
                    source.offset += static_cast<zip_uint64_t>(got);
                    return got;
                }
                source.ahead.resize(static_cast<std::size_t>(got));
                source.aheadAt = source.offset;
            }
            const auto from = static_cast<std::size_t>(source.offset - source.aheadAt);
            const std::size_t given = std::min(wanted, source.ahead.size() - from);
            std::memcpy(data, source.ahead.data() + from, given);
            source.offset += given;
            return static_cast<zip_int64_t>(given);
        }
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE: return 0;
        case ZIP_SOURCE_STAT: {
            auto* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &source.error);
            if (!stat) return -1;
            zip_stat_init(stat);
            stat->size = size;
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(*stat);
        }
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&source.error, data, length);
        case ZIP_SOURCE_SEEK: {
            const zip_int64_t to = zip_source_seek_compute_offset(source.offset, size, data, length, &source.error);
            if (to < 0) return -1;
            source.offset = static_cast<zip_uint64_t>(to);
            return 0;
        }
        case ZIP_SOURCE_TELL: return static_cast<zip_int64_t>(source.offset);
        case ZIP_SOURCE_ACCEPT_EMPTY: return 0;
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_SEEKABLE | ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_ACCEPT_EMPTY);
        default: zip_error_set(&source.error, ZIP_ER_OPNOTSUPP, 0); return -1;
    }
}

// The files that open packages read from, and which of them hold a descriptor. Once more than a few dozen do, the
// least recently read gives its descriptor back, so that the number of open packages never uses up the process's
// open files; a package that holds its file for good (held) is not counted.
class OpenFiles {
  public:
    // Never destroyed: a package held by another static (an asset source, a test's registry) may go at exit after
    // this would have, and still says it is gone.
    static OpenFiles& Instance() {
        static auto* files = new OpenFiles();
        return *files;
    }

    void Add(FileSource& source, std::weak_ptr<const Package> package) {
        std::lock_guard guard(lock);
        sources.push_back({&source, std::move(package)});
    }
    void Remove(FileSource& source) {
        std::lock_guard guard(lock);
        std::erase_if(sources, [&](const Known& known) { return known.source == &source; });
    }

    // The source, whose read lock the caller holds, has just been read through `descriptor` (its own, or a fresh
    // one it takes now); others give theirs back while too many are held.
    void Read(FileSource& source, int descriptor) {
        std::lock_guard guard(lock);
        source.descriptor = descriptor;
        source.lastRead = ++reads;
        for (;;) {
            std::size_t holding = 0;
            for (const auto& known : sources) holding += known.source->descriptor >= 0 && !known.source->held;
            if (holding <= most) return;
            if (!GiveBackOldest(source)) return;  // every other one is being read: they give theirs back later
        }
    }
    // Under both locks, as every change of a descriptor.
    void Hold(FileSource& source, int descriptor) {
        std::lock_guard guard(lock);
        source.descriptor = descriptor;
        source.held = true;
    }

    // The open packages that read from the file of that identity.
    std::vector<std::shared_ptr<const Package>> ReadingFrom(const FileIdentity& file) {
        std::vector<std::shared_ptr<const Package>> packages;
        std::lock_guard guard(lock);
        for (const auto& known : sources)
            if (known.source->identity.SameFile(file))
                if (auto package = known.package.lock()) packages.push_back(std::move(package));
        return packages;
    }

  private:
    struct Known {
        FileSource* source;
        std::weak_ptr<const Package> package;
    };

    OpenFiles() {
        // An eighth of what the process may open, so that the game's own files, sockets and sounds keep the rest.
        rlimit limit{};
        if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            most = std::clamp<std::size_t>(static_cast<std::size_t>(limit.rlim_cur / 8), 4, 64);
    }

    // Closes the descriptor of the least recently read source that is not being read; false when there is none.
    bool GiveBackOldest(const FileSource& reading) {
        std::vector<FileSource*> holders;
        for (const auto& known : sources)
            if (known.source != &reading && known.source->descriptor >= 0 && !known.source->held)
                holders.push_back(known.source);
        std::sort(holders.begin(), holders.end(),
                  [](const FileSource* a, const FileSource* b) { return a->lastRead < b->lastRead; });
        for (FileSource* oldest : holders) {
            std::unique_lock busy(*oldest->readLock, std::try_to_lock);
            if (!busy) continue;
            ::close(oldest->descriptor);
            oldest->descriptor = -1;
            std::vector<std::uint8_t>().swap(oldest->ahead);  // memory goes with the file
            return true;
        }
        return false;
    }

    std::mutex lock;
    std::vector<Known> sources;
    std::uint64_t reads = 0;
    std::size_t most = 64;
};

// A descriptor of the file as it was opened, or why there is none.
int OpenAgain(const FileSource& source, std::string& why) {
    const int descriptor = ::open(source.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        why = errno == ENOENT ? "was removed since it was opened"
                              : "cannot be opened again: " + std::error_code(errno, std::generic_category()).message();
        return -1;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !(FileIdentity::Of(status) == source.identity)) {
        ::close(descriptor);
        why = "was replaced since it was opened";
        return -1;
    }
    return descriptor;
}

}  // namespace

// The archive, opened over the package's own copy of its bytes or over its file.
struct Package::Archive {
    zip_t* zip = nullptr;
    std::unique_ptr<FileSource> file;  // outlives the archive read through it
    ~Archive() {
        if (zip) zip_discard(zip);
    }
};

Package::Package() = default;

Package::~Package() {
    // Before anything of the package goes, so that no other package's read reaches for its lock.
    if (archive && archive->file) OpenFiles::Instance().Remove(*archive->file);
}

std::vector<std::uint8_t> PackageEntry::Bytes() const { return package->ReadEntry(*this); }

void Package::HoldFile() const {
    auto& file = *archive->file;
    if (file.descriptor >= 0) return OpenFiles::Instance().Read(file, file.descriptor);
    std::string why;
    const int descriptor = OpenAgain(file, why);
    if (descriptor < 0) throw PackageError(fmt::format("package {}: its file {} {}", name, file.path.string(), why));
    OpenFiles::Instance().Read(file, descriptor);
}

std::uint64_t Package::EntriesRead() { return entriesRead.load(std::memory_order_relaxed); }

std::vector<std::uint8_t> Package::ReadEntry(const PackageEntry& entry) const {
    std::lock_guard guard(readLock);
    if (entry.damage.empty()) {
        // A file that cannot be opened again now may be opened later: that is not damage of the entry.
        if (archive->file) HoldFile();
        entriesRead.fetch_add(1, std::memory_order_relaxed);
        try {
            return ReadEntryBytes(archive->zip, entry.index, entry.size, entry.name);
        } catch (const PackageError& error) {
            entry.damage = error.what();
        }
    }
    throw PackageError(fmt::format("package {}: {}", name, entry.damage));
}

void Package::HoldBeforeRemoval(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return;
    for (const auto& package : OpenFiles::Instance().ReadingFrom(FileIdentity::Of(status))) {
        std::lock_guard guard(package->readLock);
        auto& source = *package->archive->file;
        if (source.held) continue;
        std::string why;
        // Still there, since the caller has not removed it yet: what the package opened.
        const int descriptor = source.descriptor >= 0 ? source.descriptor : OpenAgain(source, why);
        if (descriptor >= 0) OpenFiles::Instance().Hold(source, descriptor);
    }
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
    auto source = std::make_unique<FileSource>();
    source->path = file;
    source->descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (source->descriptor < 0) throw unreadable();
    struct stat status {};
    if (::fstat(source->descriptor, &status) != 0 || !S_ISREG(status.st_mode)) throw unreadable();
    source->identity = FileIdentity::Of(status);
    const std::string name = fallbackName.empty() ? file.filename().string() : std::string(fallbackName);
    try {
        if (status.st_size == 0) throw PackageError("the package is empty");
        std::shared_ptr<Package> package(new Package());
        source->readLock = &package->readLock;
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* zipSource = zip_source_function_create(ReadFromFile, source.get(), &error);
        if (!zipSource) {
            std::string why = ZipErrorText(&error);
            zip_error_fini(&error);
            throw PackageError(fmt::format("the package cannot be read: {}", why));
        }
        zip_error_fini(&error);
        // Open reads the archive's directory before any other thread can see the package.
        package = Open(std::move(package), zipSource, name);
        auto& kept = *source;
        package->archive->file = std::move(source);
        OpenFiles::Instance().Add(kept, package);
        {
            std::lock_guard guard(package->readLock);
            OpenFiles::Instance().Read(kept, kept.descriptor);
        }
        return package;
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
