/*
 * Checks that JSON settings become typed values with defaults, that bad input gives a one-line
 * error, and that the user folders follow the environment. One good text is the base, and With
 * edits a single member of it as text, so a variant differs from a working file in one place.
 * ParseSettings takes the text itself, while LoadSettings takes a path and puts the file's name
 * before the parser's message.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/folders.h"

namespace {

// The ports and development are absent, which the first test relies on to see their defaults.
const std::string kGood = R"({
  "login_host": "127.0.0.1", "update_host": "updates.example", "log_host": "::1",
  "payload_key": "k3y!k3y!", "payload_iv": "iv-iv-iv", "ad_app_id": "app", "ad_unit_id": "unit"
})";

// The good file with one member replaced, added, or removed when the value is empty (not the last member).
std::string With(const std::string& key, const std::string& value) {
    std::string json = kGood;
    const auto at = json.find("\"" + key + "\"");
    // An absent key goes in where the closing brace was: for login_port and 7000 the text then
    // ends in , "login_port": 7000}
    if (at == std::string::npos) return json.substr(0, json.rfind('}')) + ", \"" + key + "\": " + value + "}";
    // The old value is taken to end at the first comma or brace after the colon, so the values in
    // kGood must contain neither.
    const auto end = json.find_first_of(",}", json.find(':', at) + 1);
    // Removal also skips the comma and blanks after the value. For the last member the comma
    // before it would stay, and the text would no longer be JSON.
    const auto next = value.empty() ? json.find_first_not_of(", \n", end) : end;
    return json.substr(0, at) + (value.empty() ? "" : "\"" + key + "\": " + value) + json.substr(next);
}

TEST(Settings, AGoodFileGivesEveryValueAndTheDefaultPorts) {
    const auto result = platform::ParseSettings(kGood);
    ASSERT_TRUE(result.settings) << result.error;
    const auto& s = *result.settings;
    EXPECT_EQ(s.loginHost, "127.0.0.1");
    EXPECT_EQ(s.loginPort, 9001);
    EXPECT_EQ(s.updatePort, 8702);
    EXPECT_EQ(s.logPort, 8703);
    EXPECT_EQ(s.payloadKey, "k3y!k3y!");
    EXPECT_EQ(s.payloadIv, "iv-iv-iv");
    EXPECT_EQ(s.adUnitId, "unit");
    EXPECT_FALSE(s.development);

    // Position 1 is just after the opening brace, so the inserted member brings its own comma.
    const auto custom = platform::ParseSettings(With("login_port", "7000").insert(1, R"("development": true, )"));
    ASSERT_TRUE(custom.settings) << custom.error;
    EXPECT_EQ(custom.settings->loginPort, 7000);
    EXPECT_TRUE(custom.settings->development);
    // An IPv6 address has colons of its own, so it needs brackets to set the port apart.
    EXPECT_EQ(platform::HostAndPort("::1", 8703), "[::1]:8703");
    EXPECT_EQ(platform::HostAndPort("updates.example", 8702), "updates.example:8702");
}

TEST(Settings, EachBadFileGivesOneLineNamingTheSetting) {
    // Each pair holds a text and the exact message it must give. Ports are tried just outside both
    // ends, 0 and 65536, and as a text and a fraction, all with the same wording. A misspelt name
    // such as login_prot is an error; if it were ignored, login_port would quietly keep its
    // default.
    const std::pair<std::string, std::string> cases[] = {
        {"",
         "not JSON: parse error at line 1, column 1: syntax error while parsing value - unexpected end of input; "
         "expected '[', '{', or a literal"},
        {"[1]", "the settings must be one JSON object"},
        {With("login_port", "1E400"), "not JSON: number overflow parsing '1E400'"},
        {With("login_prot", "9001"), "unknown setting \"login_prot\""},
        {With("login\\r\\nport", "9001"), "unknown setting \"login\\r\\nport\""},
        {With("login_host", ""), "login_host is missing"},
        {With("login_host", "\"login.example\""),
         "login_host must be an IPv4 or IPv6 address: the login server is reached without name lookup"},
        {With("login_port", "0"), "login_port must be a whole number from 1 to 65535"},
        {With("update_port", "65536"), "update_port must be a whole number from 1 to 65535"},
        {With("log_port", "\"8703\""), "log_port must be a whole number from 1 to 65535"},
        {With("log_port", "87.5"), "log_port must be a whole number from 1 to 65535"},
        {With("update_host", "\"host/path\""),
         "update_host must be a host name or an IP address, without port or path"},
        {With("log_host", "\"host:8703\""), "log_host must be a host name or an IP address, without port or path"},
        {With("update_host", "5"), "update_host must be a text"},
        {With("payload_key", ""), "payload_key is missing"},
        {With("payload_key", "\"seven77\""), "payload_key must be 8 ASCII characters"},
        {With("payload_iv", "\"八个字符八个字符\""), "payload_iv must be 8 ASCII characters"},
        {With("ad_app_id", ""), "ad_app_id is missing"},
        {With("development", "\"yes\""), "development must be true or false"},
    };
    // The Chinese payload_iv has 8 characters but 24 bytes, so counting characters alone would let
    // it through. The line break inside a key must come back escaped, or the message would take
    // more than one line.
    for (const auto& [json, message] : cases) {
        const auto result = platform::ParseSettings(json);
        EXPECT_FALSE(result.settings) << json;
        EXPECT_EQ(result.error, message) << json;
        EXPECT_EQ(result.error.find('\n'), std::string::npos);
    }
}

TEST(Settings, LoadingNamesTheFile) {
    const auto file = std::filesystem::path(testing::TempDir()) / "dorvan-settings.json";
    // The unnamed stream is closed at the end of the statement, so the text is in the file before
    // it is loaded.
    std::ofstream(file) << With("payload_iv", "\"short\"");
    EXPECT_EQ(platform::LoadSettings(file).error,
              "settings " + file.string() + ": payload_iv must be 8 ASCII characters");
    std::ofstream(file) << kGood;
    EXPECT_TRUE(platform::LoadSettings(file).settings);
    std::filesystem::remove(file);
    EXPECT_EQ(platform::LoadSettings(file).error, "settings " + file.string() + ": no such file");
    // A path given by mistake names a folder: that is what the line says, not a reading of it as empty text.
    std::filesystem::create_directory(file);
    EXPECT_EQ(platform::LoadSettings(file).error, "settings " + file.string() + ": is a folder, not a file");
    std::filesystem::remove(file);
}

// Sets environment variables for one test and puts the old values back.
class Environment {
  public:
    void Set(const char* name, const char* value) {
        // The old value is copied before the change, because setenv may make the pointer from
        // getenv invalid. An empty optional marks a variable that was not set at all, which
        // differs from one set to an empty text.
        const char* old = std::getenv(name);
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Environment() {
        // Undone from last to first: if a name was set twice, its original value was saved first
        // and so is written back last.
        for (auto at = saved.rbegin(); at != saved.rend(); ++at) {
            at->second ? setenv(at->first.c_str(), at->second->c_str(), 1) : unsetenv(at->first.c_str());
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST(Folders, FollowTheXdgRules) {
    Environment environment;
    // The fallback paths start from HOME, so it is fixed here to make them predictable.
    environment.Set("HOME", "/home/player");
    environment.Set("XDG_CONFIG_HOME", "/etc/xdg-player");
    // The XDG rules accept absolute paths only, so this one is ignored and the data folder falls
    // back to HOME, just as the unset cache variable does.
    environment.Set("XDG_DATA_HOME", "relative/ignored");
    environment.Set("XDG_CACHE_HOME", nullptr);
    const auto folders = platform::DefaultUserFolders();
    EXPECT_EQ(folders.config, "/etc/xdg-player/dorvan");
    EXPECT_EQ(folders.data, "/home/player/.local/share/dorvan");
    EXPECT_EQ(folders.cache, "/home/player/.cache/dorvan");
}

}  // namespace
