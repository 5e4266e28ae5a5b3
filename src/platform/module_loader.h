// Loading a shared object from bytes in memory; every load is a fresh copy with statics of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// A loaded module is never unloaded: objects and functions it handed out stay valid for the whole run, and its
// in-memory file stays open, since a reused descriptor path would make the next load return this module again.
class LoadedModule {
  public:
    LoadedModule(void* handle, int descriptor, std::string name)
        : handle(handle), descriptor(descriptor), name(std::move(name)) {}

    // The address of an exported symbol, or null when the module exports none of that name.
    void* Symbol(const std::string& symbol) const;
    template <class Function>
    Function* Find(const std::string& symbol) const {
        return reinterpret_cast<Function*>(Symbol(symbol));
    }
    const std::string& Name() const { return name; }

  private:
    void* handle;
    [[maybe_unused]] int descriptor;  // held open, never read
    std::string name;
};

// Loads the bytes of a shared object, resolving every symbol at once and keeping its symbols to itself. On failure
// returns null and, when given, fills error with the loader's words.
std::shared_ptr<const LoadedModule> LoadModule(std::span<const uint8_t> bytes, std::string_view name,
                                               std::string* error = nullptr);

}  // namespace platform
