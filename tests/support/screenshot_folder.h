// Where a test program saves its pictures. A fixture shared by several programs is compiled once, so it asks here;
// each program that takes pictures defines this, with its own folder, by compiling screenshot_folder.cpp.
#pragma once

#include <filesystem>

namespace driver {

std::filesystem::path ScreenshotFolder();

}  // namespace driver
