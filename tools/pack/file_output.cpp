#include "file_output.h"

#include <stdexcept>

#include "platform/atomic_file.h"

namespace pack {

void ReplaceFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    if (const auto old = platform::ReadFileBytes(file); old && *old == bytes) return;
    if (const auto failure = platform::WriteFileAtomically(file, bytes); !failure.empty())
        throw std::runtime_error(failure);
}

}  // namespace pack
