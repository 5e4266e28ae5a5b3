#include "file_output.h"

#include <stdexcept>

#include "platform/atomic_file.h"

namespace pack {

void ReplaceFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    const auto old = platform::ReadFileBytes(file);
    if (!old || *old != bytes) {
        if (const auto failure = platform::WriteFileAtomically(file, bytes); !failure.empty())
            throw std::runtime_error(failure);
    }
    // Shipped files are for every reader, unlike the private files the atomic write makes by default.
    std::error_code ignored;
    std::filesystem::permissions(file, std::filesystem::perms(0644), ignored);
}

}  // namespace pack
