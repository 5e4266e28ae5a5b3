// libFuzzer target over the settings reader: the file a player or a packager edits by hand beside the game.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/settings.h"
#include "platform/tcp_socket.h"

namespace {

bool Printable(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c > 0x1f && c < 0x7f; });
}

// What the game goes on to do with a host: join it to a port, or reach it without lookup.
bool UsableHost(std::string_view host) {
    return !host.empty() && host.find_first_of(" \t\r\n/\\@?#[]") == std::string_view::npos &&
           (host.find(':') == std::string_view::npos || platform::ParseIpLiteral(host));
}

std::string Write(const platform::Settings& s) {
    nlohmann::json json = {{"login_host", s.loginHost},   {"login_port", s.loginPort},   {"update_host", s.updateHost},
                           {"update_port", s.updatePort}, {"log_host", s.logHost},       {"log_port", s.logPort},
                           {"payload_key", s.payloadKey}, {"payload_iv", s.payloadIv},   {"ad_app_id", s.adAppId},
                           {"ad_unit_id", s.adUnitId},    {"development", s.development}};
    return json.dump();
}

}  // namespace

// Settings that read are settings the game can use, and write to a file that reads as the same settings; settings
// that do not read give one line that the start-up screen can show.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto read = platform::ParseSettings({reinterpret_cast<const char*>(data), size});
    if (!read.settings) {
        if (read.error.empty() || read.error.find_first_of("\r\n") != std::string::npos) std::abort();
        return 0;
    }
    const auto& s = *read.settings;
    if (!platform::ParseIpLiteral(s.loginHost) || !UsableHost(s.updateHost) || !UsableHost(s.logHost)) std::abort();
    if (s.loginPort == 0 || s.updatePort == 0 || s.logPort == 0) std::abort();
    if (s.payloadKey.size() != 8 || s.payloadIv.size() != 8 || !Printable(s.payloadKey) || !Printable(s.payloadIv))
        std::abort();
    const auto again = platform::ParseSettings(Write(s));
    if (!again.settings || Write(*again.settings) != Write(s)) std::abort();
    if (platform::HostAndPort(s.updateHost, s.updatePort).empty()) std::abort();
    return 0;
}
