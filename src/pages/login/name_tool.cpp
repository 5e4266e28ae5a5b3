#include "pages/login/name_tool.h"

#include "boot/assets/resources_loader.h"
#include "toolkit/conversion.h"

namespace NameTool {

namespace {

struct Lists {
    std::vector<std::string> surnames, man, woman;
};

std::vector<std::string> Read(const char* path) {
    const auto asset = HotfixHost::ResourcesLoader::Load<HotfixHost::TextAssetPtr>(path, {}, true);
    return asset && *asset ? SplitLines((*asset)->text) : std::vector<std::string>{};
}

const Lists& lists() {
    static const Lists loaded{Read(kSurnames), Read(kManNames), Read(kWomanNames)};
    return loaded;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    return lines;
}

std::string Draw(const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    // The range ends one below the last index: a list's last line is never drawn, and a one-line list gives its line.
    const auto last = static_cast<int32_t>(lines.size()) - 1;
    return lines[static_cast<size_t>(UtilsExtend::RandomRange(0, last))];
}

std::string GetName(bool man) {
    const Lists& names = lists();
    return Draw(names.surnames) + Draw(man ? names.man : names.woman);
}

}  // namespace NameTool
