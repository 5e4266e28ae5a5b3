// Whether a saved screen shows something: the file is there, reads as a picture, and is more than a flat ground.
#pragma once

#include <filesystem>
#include <string>

namespace tour {

// A screen needs this many distinct colours; a blank one, or a few flat fills, has fewer.
inline constexpr int kLeastColours = 16;

// Empty when the picture is fit to show, else why not.
std::string CheckPicture(const std::filesystem::path& file);

}  // namespace tour
