/*
 * Turns JSON text into Settings, or into one line of error. The helpers each fetch one key, check
 * it and throw SettingError at the first fault; ParseSettings catches that and returns its
 * message, so a bad setting reaches the caller as a result and not as an exception. LoadSettings
 * reads the file, passes its text on and puts the file name before any error.
 */
#include "platform/settings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/atomic_file.h"
#include "platform/tcp_socket.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// Carries a finished message from the helpers to ParseSettings, apart from the JSON library's own
// exceptions, whose text needs trimming first.
class SettingError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The pointer leads into root and lasts only as long as it. A key whose value is JSON null is
// still found, so it counts as a value of the wrong kind, not as absent.
const Json* Find(const Json& root, const char* key) {
    const auto at = root.find(key);
    return at == root.end() ? nullptr : &*at;
}

// An empty text passes; callers that need more check it themselves.
std::string Text(const Json& root, const char* key) {
    const Json* value = Find(root, key);
    if (!value) throw SettingError(fmt::format("{} is missing", key));
    if (!value->is_string()) throw SettingError(fmt::format("{} must be a text", key));
    return value->get<std::string>();
}

uint16_t Port(const Json& root, const char* key, uint16_t fallback) {
    const Json* value = Find(root, key);
    if (!value) return fallback;
    // The range is checked in 64 bits before narrowing, as 65537 would otherwise turn into port 1.
    // A number written as 9001.0 is a float to the parser and is refused.
    if (!value->is_number_integer() || value->get<int64_t>() < 1 || value->get<int64_t>() > 65535) {
        throw SettingError(fmt::format("{} must be a whole number from 1 to 65535", key));
    }
    return static_cast<uint16_t>(value->get<int64_t>());
}

std::string HostName(const Json& root, const char* key) {
    std::string host = Text(root, key);
    // A colon is allowed only when the whole text is an IP address: "::1" passes, "host:80" does
    // not. "[::1]" fails on its brackets, which HostAndPort adds itself.
    const bool bad = host.empty() || host.find_first_of(" \t\r\n/\\@?#[]") != std::string::npos ||
                     (host.find(':') != std::string::npos && !ParseIpLiteral(host));
    if (bad) throw SettingError(fmt::format("{} must be a host name or an IP address, without port or path", key));
    return host;
}

std::string EightCharacters(const Json& root, const char* key) {
    std::string text = Text(root, key);
    // Accepts space to tilde. Bytes from 0x80 up fail whether char is signed or not, being either
    // negative or above the upper limit.
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return c > 0x1f && c < 0x7f; });
    if (text.size() != 8 || !ascii) throw SettingError(fmt::format("{} must be 8 ASCII characters", key));
    return text;
}

}  // namespace

SettingsResult ParseSettings(std::string_view json) {
    static const char* const known[] = {"login_host", "login_port", "update_host", "update_port",
                                        "log_host",   "log_port",   "payload_key", "payload_iv",
                                        "ad_app_id",  "ad_unit_id", "development"};
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::exception& e) {  // a syntax error, or a number too large for any type
        std::string reason = e.what();
        // The library starts its messages with a tag such as "[json.exception.parse_error.101] ";
        // cutting through the first "] " leaves the readable part.
        if (const auto at = reason.find("] "); at != std::string::npos) reason.erase(0, at + 2);
        return {std::nullopt, "not JSON: " + reason};
    }
    if (!root.is_object()) return {std::nullopt, "the settings must be one JSON object"};
    try {
        // Unknown names are looked for before any value is read, so a misspelt "login_hots" is
        // reported under that spelling and not as a missing login_host.
        for (const auto& [key, value] : root.items()) {
            if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
                // Quoted as JSON quotes it, so that a line break in the name cannot break the one line.
                throw SettingError(fmt::format("unknown setting {}", Json(key).dump()));
            }
        }
        Settings s;
        s.loginHost = Text(root, "login_host");
        if (!ParseIpLiteral(s.loginHost)) {
            throw SettingError(
                "login_host must be an IPv4 or IPv6 address: the login server is reached without "
                "name lookup");
        }
        // The field is its own fallback, so the default port is stated only in the Settings
        // struct.
        s.loginPort = Port(root, "login_port", s.loginPort);
        s.updateHost = HostName(root, "update_host");
        s.updatePort = Port(root, "update_port", s.updatePort);
        s.logHost = HostName(root, "log_host");
        s.logPort = Port(root, "log_port", s.logPort);
        s.payloadKey = EightCharacters(root, "payload_key");
        s.payloadIv = EightCharacters(root, "payload_iv");
        s.adAppId = Text(root, "ad_app_id");
        s.adUnitId = Text(root, "ad_unit_id");
        if (const Json* development = Find(root, "development")) {
            if (!development->is_boolean()) throw SettingError("development must be true or false");
            s.development = development->get<bool>();
        }
        return {std::move(s), {}};
    } catch (const SettingError& e) {
        return {std::nullopt, e.what()};
    }
}

SettingsResult LoadSettings(const std::filesystem::path& file) {
    const auto text = ReadWholeFile(file);
    if (!text) {
        // The read has already failed; the status only chooses the wording of the error.
        std::error_code error;
        const auto status = std::filesystem::status(file, error);
        const char* why = !std::filesystem::exists(status)        ? "no such file"
                          : std::filesystem::is_directory(status) ? "is a folder, not a file"
                                                                  : "cannot be read";
        return {std::nullopt, fmt::format("settings {}: {}", file.string(), why)};
    }
    auto result = ParseSettings(*text);
    if (!result.settings) result.error = fmt::format("settings {}: {}", file.string(), result.error);
    return result;
}

std::string HostAndPort(std::string_view host, uint16_t port) {
    // Without brackets, "::1" and 9001 would run together as "::1:9001", itself a valid address. A
    // host name does not parse as an address and takes the plain form.
    const auto ip = ParseIpLiteral(host);
    return ip && ip->v6 ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

}  // namespace platform
