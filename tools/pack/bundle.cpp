/*
 * Gathers assets into memory and turns them into the bytes of one archive. ReadAssetList loads the
 * files; BuildPackage then replaces atlas markers with descriptors, sorts, checks for name clashes
 * and hands each asset to the package writer. Descriptors have to exist before the sort and the
 * clash check, since they are entries like the others. Problems are thrown as std::runtime_error,
 * and no partial package is returned.
 */
#include "bundle.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "platform/atomic_file.h"
#include "platform/package.h"
#include "platform/package_writer.h"

namespace pack {
namespace {

constexpr std::string_view kAtlasMarker = "atlas.json";

// Gives an empty view for an entry at the top level. The view points into the entry's own text, so
// that must outlive it.
std::string_view FolderOf(std::string_view entry) {
    const auto slash = entry.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : entry.substr(0, slash);
}

std::string_view FileOf(std::string_view entry) {
    const auto slash = entry.rfind('/');
    return slash == std::string_view::npos ? entry : entry.substr(slash + 1);
}

// Goes by the extension alone; ImageSize looks at the content.
bool IsImage(std::string_view entry) { return platform::PathExtension(entry) == "png"; }

// The caller makes sure that four bytes exist from at. Bytes 00 00 01 00 give 256.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           std::uint32_t{bytes[at + 3]};
}

// The width and height from a PNG's header chunk.
std::pair<std::uint32_t, std::uint32_t> ImageSize(const Asset& image) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto& bytes = image.bytes;
    // The length test comes first so that the later reads stay in range. The signature takes 8
    // bytes and the chunk length 4, which puts the type at 12, the width at 16 and the height at
    // 20, ending at byte 24.
    if (bytes.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()) ||
        std::string_view(reinterpret_cast<const char*>(bytes.data()) + 12, 4) != "IHDR")
        throw std::runtime_error(fmt::format("{} is not a PNG image", image.entry));
    return {BigEndian(bytes, 16), BigEndian(bytes, 20)};
}

}  // namespace

std::vector<Asset> ReadAssetList(const std::filesystem::path& listFile) {
    std::ifstream list(listFile);
    if (!list) throw std::runtime_error(fmt::format("cannot open the asset list {}", listFile.string()));
    std::vector<Asset> assets;
    std::string line;
    for (int number = 1; std::getline(list, line); ++number) {
        if (line.empty()) continue;
        // The first tab divides the line, so a file name may contain tabs but an entry may not.
        // Empty lines are skipped yet still counted in the number reported.
        const auto tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size())
            throw std::runtime_error(fmt::format("{}:{}: expected \"entry<TAB>file\"", listFile.string(), number));
        const std::filesystem::path file = line.substr(tab + 1);
        auto bytes = platform::ReadFileBytes(file);
        if (!bytes) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
        assets.push_back({line.substr(0, tab), std::move(*bytes)});
    }
    return assets;
}

void DescribeAtlases(std::vector<Asset>& assets) {
    // Kept apart until the loop ends: growing assets inside it could move its elements, leaving
    // marker and the pointers in frames dangling.
    std::vector<Asset> descriptors;
    for (const auto& marker : assets) {
        if (FileOf(marker.entry) != kAtlasMarker) continue;
        const std::string folder(FolderOf(marker.entry));
        // The last argument turns off parser exceptions, so bad JSON comes back as a discarded
        // value and the error can name the entry.
        auto description = nlohmann::ordered_json::parse(marker.bytes.begin(), marker.bytes.end(), nullptr, false);
        if (description.is_discarded() || !description.is_object())
            throw std::runtime_error(fmt::format("{} must hold a JSON object", marker.entry));
        std::vector<const Asset*> frames;
        // The folder must match exactly, so images in subfolders are not frames of this atlas.
        for (const auto& asset : assets)
            if (IsImage(asset.entry) && FolderOf(asset.entry) == folder) frames.push_back(&asset);
        if (frames.empty()) throw std::runtime_error(fmt::format("the atlas {} has no images", folder));
        // Compares names byte by byte, so "10.png" comes before "2.png".
        std::sort(frames.begin(), frames.end(), [](auto* a, auto* b) { return a->entry < b->entry; });
        // Replaces any "frames" already in the marker; its other keys keep their values and order.
        auto& list = description["frames"] = nlohmann::ordered_json::array();
        for (const auto* frame : frames) {
            const auto [width, height] = ImageSize(*frame);
            list.push_back({{"name", platform::PathWithoutExtension(FileOf(frame->entry))},
                            {"entry", frame->entry},
                            {"width", width},
                            {"height", height}});
        }
        const std::string text = description.dump(1);
        descriptors.push_back({folder + ".atlas", {text.begin(), text.end()}});
    }
    std::erase_if(assets, [](const Asset& asset) { return FileOf(asset.entry) == kAtlasMarker; });
    for (auto& descriptor : descriptors) assets.push_back(std::move(descriptor));
}

std::vector<std::string> FrameFolderClashes(const std::vector<std::string>& entryNames) {
    std::set<std::string> frameFolders;
    // Top-level images are left out because their folder is the empty string, which occurs in
    // every name.
    for (const auto& entry : entryNames)
        if (IsImage(entry) && !FolderOf(entry).empty()) frameFolders.emplace(FolderOf(entry));
    std::vector<std::string> clashes;
    for (const auto& folder : frameFolders) {
        // The slash matters: "fashion/10/0.png" starts with "fashion/1" but not with "fashion/1/",
        // so it goes on to the substring test.
        const std::string inside = folder + "/";
        const std::string descriptor = folder + ".atlas";
        for (const auto& entry : entryNames) {
            // The folder's own descriptor contains its path by design and is let through.
            if (entry.starts_with(inside) || entry == descriptor) continue;
            if (entry.find(folder) != std::string::npos)
                clashes.push_back(fmt::format("the frames under \"{}\" would take in \"{}\"", folder, entry));
        }
    }
    return clashes;
}

std::vector<std::uint8_t> BuildPackage(const std::string& name, std::vector<Asset> assets) {
    DescribeAtlases(assets);
    // Makes the entry order independent of the order in the list, and puts the new descriptors in
    // their places.
    std::sort(assets.begin(), assets.end(), [](const Asset& a, const Asset& b) { return a.entry < b.entry; });
    std::vector<std::string> names;
    names.reserve(assets.size());
    for (const auto& asset : assets) names.push_back(asset.entry);
    if (const auto clashes = FrameFolderClashes(names); !clashes.empty()) {
        std::string text = fmt::format("package {}: frame folders must not begin other names:", name);
        for (const auto& clash : clashes) text += "\n  " + clash;
        throw std::runtime_error(text);
    }
    platform::PackageWriter writer(name);
    for (auto& asset : assets) {
        if (IsImage(asset.entry)) ImageSize(asset);  // refuse a damaged image here, not in the game
        // Images are compressed already, and a stored font opens without a pass of inflating at every start.
        const auto extension = platform::PathExtension(asset.entry);
        // Settled before Add, which is given the entry and bytes by move.
        const bool store = extension == "png" || extension == "ttf" || extension == "otf";
        writer.Add(std::move(asset.entry), std::move(asset.bytes),
                   store ? platform::PackageWriter::Storage::Store : platform::PackageWriter::Storage::Deflate);
    }
    try {
        return writer.Finish();
    } catch (const platform::PackageError& error) {
        // Adds the package's name and turns the writer's error into the type that bundle.h
        // promises.
        throw std::runtime_error(fmt::format("package {}: {}", name, error.what()));
    }
}

}  // namespace pack
