/*
 * Replaces files by way of a hidden temporary in the target's own folder, and reads whole files
 * back as text or bytes. A write creates, fills, flushes, closes and renames in that order, and a
 * failure once the temporary exists unlinks it before the error text is returned. The temporary's
 * name is shared knowledge between the writer and RemoveInterruptedWrites, so the two must change
 * together. Readers report failure as nothing, which keeps an empty file distinct from an
 * unreadable one.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {
namespace {

std::string Failure(std::string_view what, const std::filesystem::path& path, int error) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

bool WriteAll(int descriptor, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal came before anything was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than it was offered; the next pass goes on from there.
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string WriteFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code made;
    // The result is not looked at: a folder that could not be made shows as the failure of mkstemp
    // below.
    std::filesystem::create_directories(folder, made);
    // The temporary must share the target's folder, as rename cannot cross file systems. For
    // "save/a.txt" the pattern is "save/.a.txt.XXXXXX", whose last six characters mkstemp fills
    // in.
    std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) return Failure("cannot create a file in", folder, errno);
    const std::filesystem::path temporary = pattern;

    auto abandon = [&](std::string_view what) {
        // Saved first, since close and unlink may overwrite errno.
        const int error = errno;
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return Failure(what, file, error);
    };
    if (!WriteAll(descriptor, bytes)) return abandon("cannot write");
    // The data must reach the disk before the rename, or a power cut could leave the target's name
    // on contents that were never written.
    if (::fsync(descriptor) != 0) return abandon("cannot flush");
    // Handled apart from abandon, which would close the descriptor a second time; by then its
    // number might belong to another thread's file.
    if (::close(descriptor) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure("cannot close", file, error);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure("cannot replace", file, error);
    }
    // The rename itself is durable only once the folder is flushed too.
    const int folderDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The target already holds the new contents here, so a folder that cannot be opened does not
    // make the write a failure.
    if (folderDescriptor >= 0) {
        ::fsync(folderDescriptor);
        ::close(folderDescriptor);
    }
    return {};
}

std::string WriteFileAtomically(const std::filesystem::path& file, std::string_view text) {
    return WriteFileAtomically(file, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// A write of the same file still under way has a matching temporary too, so call this only while
// none is running.
void RemoveInterruptedWrites(const std::filesystem::path& file) {
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const std::string prefix = "." + file.filename().string() + ".";
    std::error_code error;
    // With an error code given, a missing folder yields an empty walk instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The temporary's name is the prefix and the six characters that mkstemp chose.
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix)) std::filesystem::remove(entry.path(), error);
    }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    // A folder opens as a stream that reads as empty text, which no reader should take for an empty file.
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(contents).str();
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return std::nullopt;
    }
    // The reported size is only a first guess. Say it is 100: if the file has grown to 130, the
    // last 30 bytes arrive through the side buffer; if it has shrunk to 60, the read returns 0
    // early and the final resize cuts the rest.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    // The file may grow or shrink while it is read: read to its end, whatever fstat said.
    std::uint8_t more[65536];
    for (;;) {
        const bool inside = done < bytes.size();
        const ssize_t got = inside ? ::read(descriptor, bytes.data() + done, bytes.size() - done)
                                   : ::read(descriptor, more, sizeof more);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(descriptor);
            return std::nullopt;
        }
        if (got == 0) break;
        // Appending exactly what was read keeps the size equal to done, so later reads stay on the
        // side buffer.
        if (!inside) bytes.insert(bytes.end(), more, more + got);
        done += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    bytes.resize(done);
    return bytes;
}

}  // namespace platform
