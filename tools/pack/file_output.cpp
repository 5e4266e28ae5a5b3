#include "file_output.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pack {

void ReplaceFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    if (std::filesystem::exists(file)) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> old{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (old == bytes) return;
    }
    std::filesystem::create_directories(file.parent_path());
    const auto temporary = std::filesystem::path(file.string() + ".part");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw std::runtime_error(fmt::format("cannot write {}", temporary.string()));
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace pack
