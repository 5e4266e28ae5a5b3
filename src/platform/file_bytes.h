// Reading a whole file at once: packages run to megabytes, and a byte-wise stream reads them at a fraction of the
// disk's speed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

// The file's bytes; none when it cannot be opened or read to its end.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file);

}  // namespace platform
