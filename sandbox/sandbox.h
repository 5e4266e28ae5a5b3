// The stand-in servers of one play or test session, under one data folder: the login, game and chat servers on the
// game's own wire, the update and log servers over HTTP, all on free loopback ports; the payload key and vector made
// at first use; the world of accounts and roles kept in the folder; and the settings file the client reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "log_server.h"
#include "update_server.h"
#include "wire/faults.h"

namespace platform {
class Clock;
}

namespace sandbox {

class ServerLoop;
class Service;
class World;

struct SandboxOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;  // the built packages: UpdateManifest.txt and AssetBundles/
    std::string platform = "Linux";
    std::optional<uint64_t> seed;      // repeatable ids and draws
    bool veteran = false;              // a new role starts advanced, with something on every page
    platform::Clock* clock = nullptr;  // the process's clock when null
};

class Sandbox {
  public:
    // Starts every server, then writes <data>/settings.json. Throws what keeps it from starting.
    explicit Sandbox(SandboxOptions options);
    ~Sandbox();

    int LoginPort() const { return loginPort; }
    int GamePort() const { return gamePort; }
    int ChatPort() const { return chatPort; }
    int UpdatePort() const { return updatePort; }
    int LogPort() const { return logPort; }
    const std::string& PayloadKey() const { return payloadKey; }
    const std::string& PayloadIv() const { return payloadIv; }
    std::filesystem::path SettingsFile() const { return options.dataFolder / "settings.json"; }
    UpdateServer& Updates() { return *updates; }
    sandbox::Faults& Faults() { return faults; }

    // Runs work on the servers' thread with the world, and waits: how a test looks at or changes the world.
    void Inspect(const std::function<void(World&)>& work);
    // Sends the bytes as a message of this id to every role in the game, and waits: how a test hands the client
    // what an honest server never would.
    void PushToRoles(int32_t messageId, std::span<const uint8_t> payload);

  private:
    // Once a tick: the day's turn and the answers whose hold has run out.
    void Tick();

    SandboxOptions options;
    sandbox::Faults faults;
    std::unique_ptr<ServerLoop> loop;
    std::unique_ptr<World> world;
    std::unique_ptr<Service> login, game, chat;
    std::unique_ptr<UpdateServer> updates;
    std::unique_ptr<LogServer> logs;
    int loginPort = 0, gamePort = 0, chatPort = 0, updatePort = 0, logPort = 0;
    std::string payloadKey, payloadIv;
    bool serving = true;  // on the servers' thread
};

}  // namespace sandbox
