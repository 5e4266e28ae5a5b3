/*
 * Reads a regular file through one descriptor into a buffer sized from fstat, then trims it to
 * what arrived. An empty file gives an empty vector, not nullopt.
 */
#include "platform/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    // A directory can be opened read-only too, so the type is checked before reading.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    // The file may grow or shrink while it is read: read until its end, whatever fstat said.
    for (;;) {
        // A zero-length read would look like the end. For 100 bytes, the buffer grows to 65636,
        // the next read returns 0, and the result is cut to 100.
        if (done == bytes.size()) bytes.resize(bytes.size() + 65536);
        const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(descriptor);
            return std::nullopt;
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    bytes.resize(done);
    return bytes;
}

}  // namespace platform
