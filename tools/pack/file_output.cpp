#include "file_output.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

#include "platform/file_bytes.h"

namespace pack {

void ReplaceFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    if (const auto old = platform::ReadFileBytes(file); old && *old == bytes) return;
    std::filesystem::create_directories(file.parent_path());
    const auto temporary = std::filesystem::path(file.string() + ".part");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error(fmt::format("cannot write {}", temporary.string()));
        }
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace pack
