/*
 * Collects entries in memory and turns them into a zip archive with libzip, also in memory. Entry
 * names are checked first, while there is nothing to release; then the archive is built over a
 * buffer source, closed, and read back from that source. Closing is what writes the archive, so
 * the entries' bytes must stay in place until then. Each failure releases what libzip still holds
 * before a PackageError leaves.
 */
#include "platform/package_writer.h"

#include <fmt/format.h>
#include <zip.h>

#include <set>

#include "platform/package.h"

namespace platform {
namespace {

// 1980-01-01 00:00, the earliest time a zip can hold: no build time leaks into a package.
constexpr zip_uint16_t kDosTime = 0;
// The DOS date packs years since 1980, month and day as 7, 4 and 5 bits: year 0, month 1, day 1
// gives 33.
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;
// A regular file with permissions rw-r--r--. Unix modes sit in the upper 16 bits of the zip
// attributes, hence the shift where it is used.
constexpr zip_uint32_t kFileMode = 0100644;

// For failures before there is an archive, when the reason is in the separate error object.
[[noreturn]] void Fail(std::string_view what, zip_error_t* error) {
    throw PackageError(fmt::format("{}: {}", what, zip_error_strerror(error)));
}

}  // namespace

void PackageWriter::Add(std::string entryName, std::vector<std::uint8_t> bytes, Storage storage) {
    items.push_back({std::move(entryName), std::move(bytes), storage});
}

std::vector<std::uint8_t> PackageWriter::Finish() const {
    // The views point into the names of `items`, which does not change during this call.
    std::set<std::string_view> seen;
    for (const auto& item : items) {
        if (item.name.empty() || item.name.back() == '/') throw PackageError("a package entry needs a file name");
        if (!seen.insert(item.name).second)
            throw PackageError(fmt::format("the entry \"{}\" is added twice to {}", item.name, name));
    }

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) Fail("cannot make a package buffer", &error);
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!zip) {
        zip_source_free(target);
        Fail("cannot start a package", &error);
    }
    // The archive owns one reference and gives it up when closed or discarded; this second one
    // keeps the buffer alive.
    zip_source_keep(target);  // the bytes are read from it after the archive is closed

    // The reason is copied first, because its text belongs to the archive that is then discarded.
    // It always throws, so callers need no return after it.
    auto abandon = [&](std::string_view what) {
        std::string why = zip_strerror(zip);
        zip_discard(zip);
        zip_source_free(target);
        throw PackageError(fmt::format("{}: {}", what, why));
    };
    for (const auto& item : items) {
        // libzip does not copy the bytes, and the final 0 tells it not to free them.
        zip_source_t* data = zip_source_buffer(zip, item.bytes.data(), item.bytes.size(), 0);
        if (!data) abandon("cannot add an entry");
        const zip_int64_t index = zip_file_add(zip, item.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // zip_file_add takes the source over only when it succeeds.
            zip_source_free(data);
            abandon(fmt::format("cannot add \"{}\"", item.name));
        }
        const auto at = static_cast<zip_uint64_t>(index);
        const bool store = item.storage == Storage::Store;
        if (zip_set_file_compression(zip, at, store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, store ? 0 : 9) != 0 ||
            zip_file_set_dostime(zip, at, kDosTime, kDosDate, 0) != 0 ||
            zip_file_set_external_attributes(zip, at, 0, ZIP_OPSYS_UNIX, kFileMode << 16) != 0)
            abandon(fmt::format("cannot set up \"{}\"", item.name));
    }
    if (zip_set_archive_comment(zip, name.data(), static_cast<zip_uint16_t>(name.size())) != 0)
        abandon("cannot name the package");
    // A failed close leaves the archive open, so it can still be discarded; after a successful one
    // only `target` remains to be freed.
    if (zip_close(zip) != 0) abandon("cannot finish the package");

    std::vector<std::uint8_t> bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(target, &stat) != 0 || zip_source_open(target) != 0) {
        zip_source_free(target);
        throw PackageError("cannot read back the finished package");
    }
    bytes.resize(stat.size);
    const zip_int64_t got = zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    zip_source_free(target);
    // Catches a short read as well as the -1 of an error.
    if (got != static_cast<zip_int64_t>(bytes.size())) throw PackageError("cannot read back the finished package");
    return bytes;
}

}  // namespace platform
