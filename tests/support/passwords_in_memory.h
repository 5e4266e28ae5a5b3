// Stands the sign-in page's password store on a map of the test's, in place of the platform's keyring.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "pages/login/new_login_page.h"

namespace driver {

using PasswordMap = std::map<std::string, std::string, std::less<>>;

inline void KeepPasswordsIn(PasswordMap& passwords) {
    NewLoginPage::Passwords() = {
        [&passwords](std::string_view entry) -> std::optional<std::string> {
            auto found = passwords.find(entry);
            return found == passwords.end() ? std::nullopt : std::optional(found->second);
        },
        [&passwords](std::string_view entry, std::string_view secret) {
            passwords[std::string(entry)] = std::string(secret);
            return true;
        },
    };
}

}  // namespace driver
