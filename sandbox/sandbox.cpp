#include "sandbox.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

#include "platform/atomic_file.h"
#include "platform/random.h"

namespace sandbox {
namespace {

// Eight printable characters, as the payload key and vector are taken byte for byte.
std::string RandomWord() {
    static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    std::array<uint8_t, 8> bytes{};
    platform::CryptoRandomBytes(bytes);
    std::string word;
    for (uint8_t b : bytes) word += kAlphabet[b % (sizeof(kAlphabet) - 1)];
    return word;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    if (auto error = platform::WriteFileAtomically(file, text); !error.empty()) throw std::runtime_error(error);
}

}  // namespace

Sandbox::Sandbox(SandboxOptions given) : options(std::move(given)) {
    std::filesystem::create_directories(options.dataFolder);
    // The key and vector are made once per data folder and kept, as a real server keeps its own.
    const auto secrets = options.dataFolder / "sandbox-secrets.json";
    if (std::ifstream in(secrets); in) {
        const auto json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_object() && json.value("payload_key", "").size() == 8 && json.value("payload_iv", "").size() == 8) {
            payloadKey = json["payload_key"];
            payloadIv = json["payload_iv"];
        }
    }
    if (payloadKey.empty()) {
        payloadKey = RandomWord();
        payloadIv = RandomWord();
        Write(secrets, nlohmann::json{{"payload_key", payloadKey}, {"payload_iv", payloadIv}}.dump(2) + "\n");
        std::filesystem::permissions(secrets, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }

    updates = std::make_unique<UpdateServer>(options.contentFolder, options.platform);
    updatePort = updates->Start();
    logs = std::make_unique<LogServer>(options.dataFolder / "usage-log.txt");
    logPort = logs->Start();

    nlohmann::ordered_json settings;
    settings["login_host"] = "127.0.0.1";
    settings["update_host"] = "127.0.0.1";
    settings["update_port"] = updatePort;
    settings["log_host"] = "127.0.0.1";
    settings["log_port"] = logPort;
    settings["payload_key"] = payloadKey;
    settings["payload_iv"] = payloadIv;
    settings["ad_app_id"] = "sandbox-app";
    settings["ad_unit_id"] = "sandbox-unit";
    settings["development"] = true;
    Write(SettingsFile(), settings.dump(2) + "\n");
}

Sandbox::~Sandbox() {
    if (logs) logs->Stop();
    if (updates) updates->Stop();
}

}  // namespace sandbox
