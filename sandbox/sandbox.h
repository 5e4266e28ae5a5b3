// The stand-in servers of one play or test session, under one data folder: the update server and the log server on
// free loopback ports, the payload key and vector made at first use, and the settings file the client reads.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "log_server.h"
#include "update_server.h"

namespace sandbox {

struct SandboxOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;  // the built packages: UpdateManifest.txt and AssetBundles/
    std::string platform = "Linux";
};

class Sandbox {
  public:
    // Starts every server, then writes <data>/settings.json. Throws what keeps it from starting.
    explicit Sandbox(SandboxOptions options);
    ~Sandbox();

    int UpdatePort() const { return updatePort; }
    int LogPort() const { return logPort; }
    const std::string& PayloadKey() const { return payloadKey; }
    const std::string& PayloadIv() const { return payloadIv; }
    std::filesystem::path SettingsFile() const { return options.dataFolder / "settings.json"; }
    UpdateServer& Updates() { return *updates; }

  private:
    SandboxOptions options;
    std::unique_ptr<UpdateServer> updates;
    std::unique_ptr<LogServer> logs;
    int updatePort = 0, logPort = 0;
    std::string payloadKey, payloadIv;
};

}  // namespace sandbox
