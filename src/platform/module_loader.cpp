#include "platform/module_loader.h"

#include <dlfcn.h>
#include <elf.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

// The dynamic loader maps segments past the end of a cut-short file without complaint, and the first touch of them
// would then kill the process; so the bytes must hold every segment they announce.
std::string CheckSegments(std::span<const uint8_t> bytes) {
    Elf64_Ehdr header{};
    if (bytes.size() < sizeof header) return "too short for a shared object";
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "not a shared object";
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_type != ET_DYN) return "not a 64-bit shared object";
    if (header.e_phentsize != sizeof(Elf64_Phdr) ||
        header.e_phoff + uint64_t{header.e_phnum} * sizeof(Elf64_Phdr) > bytes.size()) {
        return "its program headers are cut short";
    }
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        std::memcpy(&segment, bytes.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        if (segment.p_type == PT_LOAD && segment.p_offset + segment.p_filesz > bytes.size()) {
            return "a segment runs past the end of the bytes";
        }
    }
    return {};
}

}  // namespace

void* LoadedModule::Symbol(const std::string& symbol) const { return ::dlsym(handle, symbol.c_str()); }

std::shared_ptr<const LoadedModule> LoadModule(std::span<const uint8_t> bytes, std::string_view name,
                                               std::string* error) {
    auto fail = [&](std::string text) -> std::shared_ptr<const LoadedModule> {
        if (error) *error = std::move(text);
        return nullptr;
    };
    const std::string label(name.empty() ? "module" : name);
    if (auto damage = CheckSegments(bytes); !damage.empty())
        return fail(fmt::format("cannot load {}: {}", label, damage));
    const int descriptor = ::memfd_create(label.c_str(), MFD_CLOEXEC);
    if (descriptor < 0)
        return fail(fmt::format("cannot make an in-memory file for {}: {}", label, std::strerror(errno)));
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int code = errno;
            ::close(descriptor);
            return fail(fmt::format("cannot write {} to memory: {}", label, std::strerror(code)));
        }
        written += static_cast<size_t>(n);
    }
    // dlerror is one text for the whole process; the lock keeps two loads from reading each other's.
    static std::mutex loading;
    std::lock_guard guard(loading);
    const std::string path = fmt::format("/proc/{}/fd/{}", ::getpid(), descriptor);
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = ::dlerror();
        ::close(descriptor);
        return fail(fmt::format("cannot load {}: {}", label, reason ? reason : "unknown reason"));
    }
    return std::make_shared<const LoadedModule>(handle, descriptor, label);
}

}  // namespace platform
