// This program's picture folder, which its build names in DORVAN_SCREENSHOTS.
#include "support/screenshot_folder.h"

namespace driver {

std::filesystem::path ScreenshotFolder() { return DORVAN_SCREENSHOTS; }

}  // namespace driver
