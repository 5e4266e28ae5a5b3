// Builds content packages: the same entries always give the same bytes, so a package's hash changes only with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PackageWriter {
  public:
    explicit PackageWriter(std::string name) : name(std::move(name)) {}

    // Adds one entry, in order. Already compressed data (images, fonts) is better stored than deflated.
    enum class Storage { Deflate, Store };
    void Add(std::string entryName, std::vector<std::uint8_t> bytes, Storage storage = Storage::Deflate);
    void Add(std::string entryName, std::string_view text) {
        Add(std::move(entryName), std::vector<std::uint8_t>(text.begin(), text.end()));
    }

    // The archive: entries in the order added, every time stamp fixed, the package name as its comment.
    // Throws PackageError when an entry name is empty or repeated.
    std::vector<std::uint8_t> Finish() const;

  private:
    struct Item {
        std::string name;
        std::vector<std::uint8_t> bytes;
        Storage storage;
    };
    std::string name;
    std::vector<Item> items;
};

}  // namespace platform
