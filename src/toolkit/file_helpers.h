// Local files and small platform helpers: the base path of local files, writing an object to a file, listing a
// folder, the last name of a path, and the calls that have little or no effect on this platform.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/json_convert.h"

namespace UtilsExtend {

// The configuration path: empty, so local files are relative to the working folder.
std::string GetConfigPath();
// The base path of local files, taken from the configuration path when first read.
const std::string& StreamPath();

void WriteText(const std::string& filePath, const std::string& text);
// Writes the object's text (a text as it is, anything else as JSON) in UTF-8 to the file under the base path,
// replacing what it held, then logs the success. Throws std::system_error when the file cannot be written.
template <class T>
void WriterDecoder(const std::string& filePath, const T& obj) {
    WriteText(filePath, EncodeObject(obj));
}

// Full paths of the files directly in the folder under the base path whose names match the mask ("*" any run of
// characters, "?" any one); every file without a mask. Throws std::filesystem::filesystem_error for a missing folder.
std::vector<std::string> LoadAllFiles(const std::string& relativeFilePath, std::string_view mask = {});

// The text after the last "/" or "\": a/b/c.txt gives c.txt.
std::string FileOrFolderName(std::string_view path);

// Puts the text on the system clipboard; false, after a warning, when the window system is not reachable.
bool CopyToClibord(std::string_view line);

// A platform toast; this platform has none, so nothing shows.
void ShowToast(std::string_view toastMsg, bool isLong);
// Runs the device action; the editor action belongs to an editor this game never runs in.
void SwitchPlatformFunction(const std::function<void()>& mobile, const std::function<void()>& editor);
void empty();

}  // namespace UtilsExtend
