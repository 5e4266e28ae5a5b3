// The game's settings: server endpoints, the payload key and vector, the advertising identifiers, read from JSON.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Nothing secret is built in: the key and vector come only from the settings file.
struct Settings {
    std::string loginHost;  // an IPv4 or IPv6 address: the login server is reached without name lookup
    uint16_t loginPort = 9001;
    std::string updateHost;
    uint16_t updatePort = 8702;
    std::string logHost;
    uint16_t logPort = 8703;
    std::string payloadKey;  // 8 ASCII characters, taken byte for byte
    std::string payloadIv;   // 8 ASCII characters, taken byte for byte
    std::string adAppId;
    std::string adUnitId;
    bool development = false;
};

// Either the settings or one line that names the first missing or bad setting.
struct SettingsResult {
    std::optional<Settings> settings;
    std::string error;
};

// The keys are login_host, login_port, update_host, update_port, log_host, log_port, payload_key, payload_iv,
// ad_app_id, ad_unit_id and development. The ports and development may be left out; any other key is refused, so
// that a misspelt one cannot pass unnoticed.
SettingsResult ParseSettings(std::string_view json);
// As ParseSettings, with the file's name at the start of an error.
SettingsResult LoadSettings(const std::filesystem::path& file);

// "host:port", with an IPv6 address in brackets, as addresses need it.
std::string HostAndPort(std::string_view host, uint16_t port);

}  // namespace platform
