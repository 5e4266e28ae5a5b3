// Whole-file reads, and replacing a file so that a kill or a full disk at any moment leaves its old or its new
// contents.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Writes a temporary file beside the target, flushes it to the disk and renames it over the target, creating the
// folder when missing. Returns an empty text on success, else what failed; the target is then as it was and no
// temporary file is left. New files are readable by their owner only.
std::string WriteFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes);
std::string WriteFileAtomically(const std::filesystem::path& file, std::string_view text);

// Removes the temporary files that writes of this file left when the process was killed in the middle of one.
void RemoveInterruptedWrites(const std::filesystem::path& file);

// The whole file, or nothing when it is a folder or cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);
// The same as bytes, read in one pass: packages run to megabytes, and a byte-wise stream reads them at a fraction of
// the disk's speed.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file);

}  // namespace platform
