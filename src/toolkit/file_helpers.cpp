/*
 * Resolves relative paths against one base path, then writes or lists files there; the remaining
 * functions wrap the clipboard or do next to nothing on this platform. File errors leave as
 * exceptions, while a clipboard failure is a logged false.
 */
#include "toolkit/file_helpers.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/clipboard.h"
#include "platform/log.h"

namespace UtilsExtend {

namespace {

// With the mask "a*b" and the name "aXbYb", the "*" first stands for "X"; the mask then ends at
// "Y", so matching returns to the "*" and lengthens its run until the last "b" fits.
bool Matches(std::string_view name, std::string_view mask) {
    // Greedy wildcard matching with one point to return to after a "*".
    size_t n = 0, m = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n])) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            star = m++;
            resume = n;
        } else if (star != std::string_view::npos) {
            m = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

// An absolute argument replaces the base, as the path operator "/" does.
std::filesystem::path UnderBase(const std::string& relative) {
    const std::string& base = StreamPath();
    return base.empty() ? std::filesystem::path(relative) : std::filesystem::path(base) / relative;
}

}  // namespace

std::string GetConfigPath() { return {}; }

const std::string& StreamPath() {
    static std::string streamPath;
    // Kept once it is non-empty; until then each call asks GetConfigPath again.
    if (streamPath.empty()) streamPath = GetConfigPath();
    return streamPath;
}

void WriteText(const std::string& filePath, const std::string& text) {
    const std::filesystem::path path = UnderBase(filePath);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
        out << text;
        // Buffered text may reach the system only now, so a failed write shows in the check below;
        // the stream's destructor would swallow it.
        out.flush();
        if (!out) throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
    }
    platform::log::Info("{}写入成功!!", filePath);
}

std::vector<std::string> LoadAllFiles(const std::string& relativeFilePath, std::string_view mask) {
    const std::filesystem::path folder = UnderBase(relativeFilePath);
    std::vector<std::string> files;
    // The iterator gives no particular order, so a caller that needs one must sort the result.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        if (!mask.empty() && !Matches(entry.path().filename().string(), mask)) continue;
        files.push_back((folder / entry.path().filename()).string());
    }
    return files;
}

// Without a separator the whole path comes back; a path ending in one, such as "a/b/", gives an
// empty text.
std::string FileOrFolderName(std::string_view path) {
    const size_t last = path.find_last_of("/\\");
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

bool CopyToClibord(std::string_view line) {
    if (platform::SetClipboardText(line)) return true;
    platform::log::Warning("the text could not be put on the clipboard");
    return false;
}

void ShowToast(std::string_view, bool) {}

void SwitchPlatformFunction(const std::function<void()>& mobile, const std::function<void()>&) {
    if (mobile) mobile();
}

void empty() {}

}  // namespace UtilsExtend
