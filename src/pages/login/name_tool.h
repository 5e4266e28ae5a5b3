// Random names for new roles, from the surname and given-name lists shipped as text assets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace NameTool {

inline constexpr const char* kSurnames = "etc_p/NameLib/First";
inline constexpr const char* kManNames = "etc_p/NameLib/Man";
inline constexpr const char* kWomanNames = "etc_p/NameLib/Woman";

// A text asset's lines: carriage returns dropped, split at every line feed, empty pieces kept.
std::vector<std::string> SplitLines(std::string_view text);
// A line at a random index below the last one, so the last line is never drawn; empty for an empty list.
std::string Draw(const std::vector<std::string>& lines);
// A surname followed by a man's or a woman's given name; the lists are read at the first call.
std::string GetName(bool man);

}  // namespace NameTool
