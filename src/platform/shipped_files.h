// Where the shipped files lie: UpdateManifest.txt, AssetBundles/ and the built-in resources, beside the program.
#pragma once

#include <filesystem>

namespace platform {

// The folder "shipped" beside the program's own folder (build/bin/dorvan reads build/shipped), unless set.
std::filesystem::path ShippedFolder();
// Points every later reading elsewhere, as a test does; an empty path restores the default.
void SetShippedFolder(std::filesystem::path folder);

}  // namespace platform
