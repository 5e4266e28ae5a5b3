// Writing build outputs whole: a file is replaced by renaming a finished copy, and left alone when unchanged, so
// that the build does not redo the steps after it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace pack {

void ReplaceFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace pack
