// Random Chinese personal names for new roles: a surname followed by a given name.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace UtilsExtend {

// The traditional hundred-surnames text in its order, compound surnames split into their two characters, ending
// with the characters of its closing line; repeated characters are likelier draws.
extern const std::array<std::string_view, 568> firName;
// Given names: men's characters, women's characters, then a mixed tail that holds the nine two-character names.
extern const std::array<std::string_view, 400> secondName;

// One surname entry followed directly by one given-name entry, each drawn uniformly; main thread only.
std::string RandomName();

}  // namespace UtilsExtend
