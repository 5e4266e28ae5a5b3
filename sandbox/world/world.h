// The state the three servers share: accounts with their hashed passwords, roles and what they own, the login
// tokens, the listed game servers, and the data folder that keeps accounts and roles across restarts. Used on the
// server loop's thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/clock.h"
#include "platform/random.h"
#include "world/records.h"

namespace sandbox {

// One entry of the server list; every entry that is open leads to the one game server of the sandbox, and each
// keeps roles of its own.
struct GameServerEntry {
    std::string uid;
    std::string name;
    int32_t state = 0;  // 0 smooth, 1 busy, 2 under maintenance (refuses the choice), 3 crowded
    int32_t index = 0;
};

// Who a login token was given to.
struct Ticket {
    int32_t accountId = 0;
    std::string serverUid;
};

struct WorldOptions {
    std::filesystem::path dataFolder;
    std::optional<uint64_t> seed;  // repeatable ids and draws
    bool veteran = false;          // new roles start advanced
    platform::Clock* clock = nullptr;
};

class World {
  public:
    // Reads the data folder's world; a damaged file is set aside, said so in the log, and a new world begins.
    explicit World(WorldOptions options);

    // Accounts. Each refusal throws Refusal.
    AccountRecord& Register(std::string_view name, std::string_view password, std::string_view deviceId,
                            std::string_view platformName);
    AccountRecord& SignIn(std::string_view name, std::string_view password);
    void ChangePassword(std::string_view name, std::string_view oldPassword, std::string_view newPassword);
    AccountRecord* Account(int32_t id);

    // The server list, in the login server's order, and the choice of one of them.
    static const std::vector<GameServerEntry>& GameServers();
    static const GameServerEntry& ChooseServer(std::string_view uid);

    // A token is good for one game login within ten minutes.
    std::string IssueToken(int32_t accountId, std::string serverUid);
    std::optional<Ticket> Redeem(std::string_view token);

    // Roles.
    std::vector<RoleRecord*> RolesOf(int32_t accountId, std::string_view serverUid);
    // Every role of every account on that server, for the rankings.
    std::vector<RoleRecord*> RolesOnServer(std::string_view serverUid);
    RoleRecord& CreateRole(AccountRecord& account, std::string_view serverUid, int32_t sex, std::string_view name,
                           int32_t kind);
    RoleRecord* Role(int64_t uid);
    // Every role of every server, and the sects made so far.
    const Serializer::List<Shared<RoleRecord>>& Roles() const { return state.Roles; }
    Serializer::List<Shared<SectRecord>>& Sects() { return state.Sects; }
    // Checks the name as a new role's would be and gives it to the role; refused when another role of its server
    // bears it.
    void RenameRole(RoleRecord& role, std::string_view name);
    Shared<LogicSer::AccountInfo> AccountInfoOf(const AccountRecord& account, std::string_view serverUid);

    int64_t NewItemUid() { return state.NextItemUid++; }
    std::string NewMailId();
    platform::Random& Draws() { return draws; }
    platform::Clock& Clock() const { return *clock; }
    bool Veteran() const { return options.veteran; }

    // The day number of the clock's local date; Midnight reports once whether a new day began since the last call.
    int64_t Today() const;
    // The day number of a time in seconds since 1970, by the same local calendar.
    static int64_t DayOf(int64_t wallSeconds);
    bool Midnight();
    // The daily reset of every role and account: the day's counters start again and each role's day count grows.
    void StartDay();

    // Where the login server sends the client: the game and chat servers' loopback ports.
    void SetEndpoints(int gamePort, int chatPort) {
        game = gamePort;
        chat = chatPort;
    }
    int GamePort() const { return game; }
    int ChatPort() const { return chat; }

    // Roles that have entered the game on an open game connection: the only ones that may join the chat.
    void SetOnline(int64_t roleUid, bool online);
    bool Online(int64_t roleUid) const;

    // The world chat's recent lines, oldest first, and the voice clips of its voice lines by id; neither is kept
    // across restarts.
    Serializer::List<Shared<Chat::ResChat>>& ChatLines() { return chatLines; }
    std::map<int64_t, std::vector<uint8_t>>& VoiceClips() { return voiceClips; }

    // Handlers call Changed after changing what the data folder keeps; the servers then save once the request is
    // answered. Save writes the world, replacing the file whole, and throws when the disk refuses.
    void Changed() { dirty = true; }
    void SaveIfChanged();
    void Save();
    std::filesystem::path File() const { return options.dataFolder / "world.dat"; }

  private:
    void Load();
    void CheckNameFree(std::string_view serverUid, std::string_view name) const;

    WorldOptions options;
    platform::Clock* clock;
    platform::Random draws;
    WorldRecord state;
    struct Issued {
        Ticket ticket;
        double expires = 0;
    };
    std::unordered_map<std::string, Issued> tokens;
    std::unordered_map<int64_t, int> online;
    Serializer::List<Shared<Chat::ResChat>> chatLines;
    std::map<int64_t, std::vector<uint8_t>> voiceClips;
    int game = 0, chat = 0;
    bool dirty = false;
};

}  // namespace sandbox
