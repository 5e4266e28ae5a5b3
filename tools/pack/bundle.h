// Turns the files of one package into its archive: entries in name order, atlas descriptors, and the checks that
// keep frame sets apart.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pack {

// One asset as it goes into a package: its whole asset path and its bytes.
struct Asset {
    std::string entry;
    std::vector<std::uint8_t> bytes;
};

// Reads a list of "entry<TAB>file" lines (the build writes one per package) and the files it names.
// Throws std::runtime_error naming a bad line or an unreadable file.
std::vector<Asset> ReadAssetList(const std::filesystem::path& listFile);

// A folder holding a file "atlas.json" is an atlas: the images directly inside it are its frames, in name order,
// and the package gains "<folder>.atlas", the JSON of atlas.json with "frames": [{name, entry, width, height}].
// Adds those descriptors and drops the markers.
void DescribeAtlases(std::vector<Asset>& assets);

// The frame folders (folders with images directly inside) whose path occurs inside another entry's name outside
// the folder. Loading "everything under a path" matches names by substring, so such a folder would also pick up
// the other entry: "fashion/1" would take in "fashion/10/0.png". Each line names the folder and the entry.
std::vector<std::string> FrameFolderClashes(const std::vector<std::string>& entryNames);

// The package's bytes. Throws std::runtime_error on a clash, a repeated entry or a damaged image.
std::vector<std::uint8_t> BuildPackage(const std::string& name, std::vector<Asset> assets);

}  // namespace pack
