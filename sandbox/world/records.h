// What the game world keeps of each account and role, in the wire's own encoding, so that one format serves the
// answers and the data folder.
#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/protocol.h"

namespace sandbox {

struct AccountRecord : Serializer::Message<AccountRecord> {
    int32_t Id = 0;
    Text Name;
    Text Salt;  // hexadecimal
    Text Hash;  // PBKDF2 of the password under the salt, hexadecimal
    int32_t Iterations = 0;
    Text DeviceId;
    Text Platform;
    int32_t MaxRoleCnt = 0;
    Shared<LogicSer::AdTimesInfo> Ads;
    // The storage that every role of the account shares.
    Serializer::List<Shared<LogicSer::Item>> Storage;
    uint32_t StorageSize = 0;

    auto Fields() {
        return std::tie(Id, Name, Salt, Hash, Iterations, DeviceId, Platform, MaxRoleCnt, Ads, Storage, StorageSize);
    }
};

// Where a role stands on the main line, beyond what its GamePlayer says.
struct MainLineRecord : Serializer::Message<MainLineRecord> {
    int32_t Progress = 0;   // fights won on the current map since its boss last fell
    int64_t RunMillis = 0;  // fight time spent on those fights, which the boss's fall reports as the clear time
    int64_t Fights = 0;     // every main-line fight the role has fought
    int64_t Seed = 0;       // drawn once; with the fight count it seeds each fight
    int64_t IdleSince = 0;  // wall seconds when idle income last started to accrue
    int64_t Rewards = 0;    // idle and fast rewards paid, which seed their draws

    auto Fields() { return std::tie(Progress, RunMillis, Fights, Seed, IdleSince, Rewards); }
};

// One market of a role: its slots (slot key to Shop row), when the next free refresh is due (seconds since 1970)
// and how many refreshes were paid since the last free one.
struct ShopRecord : Serializer::Message<ShopRecord> {
    Serializer::Map<int32_t, int32_t> Slots;
    int64_t FreeAt = 0;
    int32_t Paid = 0;

    auto Fields() { return std::tie(Slots, FreeAt, Paid); }
};

// When a role's training kind was chosen and its last reward taken, in wall seconds.
struct TrainingRecord : Serializer::Message<TrainingRecord> {
    int64_t ChosenAt = 0;
    int64_t TakenAt = 0;

    auto Fields() { return std::tie(ChosenAt, TakenAt); }
};

// A role's standing in the challenge modes beyond what its GamePlayer says: the world boss's tries and damage, and
// the arena's points, fights, boxes and queue. The day's counters start again at midnight.
struct ChallengeRecord : Serializer::Message<ChallengeRecord> {
    int32_t BossTriesLeft = 0;
    Serializer::Map<int32_t, int64_t> BossDamage;  // by WorldBoss row: the role's damage over every try
    int32_t ArenaPoint = 0;
    int32_t ArenaLeft = 0;
    Serializer::List<int32_t> ArenaTaken;  // ArenaPointBox rows taken
    double QueuedAt = 0;                   // clock seconds when the role joined the arena's queue; 0 when out of it
    int64_t Fights = 0;                    // challenge fights fought, which seed their draws

    static constexpr int32_t kBossTriesADay = 3;
    static constexpr int32_t kArenaFightsADay = 10;
    static constexpr int32_t kArenaStartPoints = 1000;
    // The day's counters start again.
    void NewDay() {
        BossTriesLeft = kBossTriesADay;
        ArenaLeft = kArenaFightsADay;
    }

    auto Fields() { return std::tie(BossTriesLeft, BossDamage, ArenaPoint, ArenaLeft, ArenaTaken, QueuedAt, Fights); }
};

struct RoleRecord : Serializer::Message<RoleRecord> {
    int32_t AccountId = 0;
    Text ServerUid;
    int32_t Kind = 0;  // the CreateRole row it began as
    Shared<LogicSer::GamePlayer> Player;
    Serializer::List<Shared<LogicSer::Mail>> Mails;
    Shared<MainLineRecord> MainLine;                     // absent until the role's first fight
    Serializer::Map<int32_t, Shared<ShopRecord>> Shops;  // by ShopType value
    Shared<TrainingRecord> Training;                     // absent until a training kind is first chosen
    bool FurnaceRaising = false;                         // the furnace reaches its next level at LianDanUpgradeTimeSec
    int64_t SeatFights = 0;                              // sect-hall challenges fought, which seed their fights
    Serializer::List<Text> GiftCodes;                    // the gift codes it has redeemed
    int64_t SignedOnDay = 0;                             // the day of its last monthly sign-in
    Shared<ChallengeRecord> Challenges;                  // absent until the role first asks for one

    auto Fields() {
        return std::tie(AccountId, ServerUid, Kind, Player, Mails, MainLine, Shops, Training, FurnaceRaising,
                        SeatFights, GiftCodes, SignedOnDay, Challenges);
    }
};

// A sect's members that no player plays: they hold its seats until a player takes one from them. The players of a
// sect are the roles whose standing names it.
struct SectRecord : Serializer::Message<SectRecord> {
    int32_t Id = 0;
    Serializer::Map<int64_t, Shared<LogicSer::MenPaiPerson>> Keepers;

    auto Fields() { return std::tie(Id, Keepers); }
};

struct WorldRecord : Serializer::Message<WorldRecord> {
    Serializer::List<Shared<AccountRecord>> Accounts;
    Serializer::List<Shared<RoleRecord>> Roles;
    int32_t NextAccountId = 0;
    int64_t NextRoleUid = 0;
    int64_t NextItemUid = 0;
    int64_t NextMailNumber = 0;
    int64_t Day = 0;                             // the day the last midnight reset was for
    Serializer::List<Shared<SectRecord>> Sects;  // each made when it is first asked for

    auto Fields() {
        return std::tie(Accounts, Roles, NextAccountId, NextRoleUid, NextItemUid, NextMailNumber, Day, Sects);
    }
};

}  // namespace sandbox

// Every record above; their reading and writing are compiled once, in records.cpp.
#define SANDBOX_WORLD_RECORDS(X) \
    X(sandbox::AccountRecord)    \
    X(sandbox::MainLineRecord)   \
    X(sandbox::ShopRecord)       \
    X(sandbox::TrainingRecord)   \
    X(sandbox::ChallengeRecord)  \
    X(sandbox::RoleRecord)       \
    X(sandbox::SectRecord)       \
    X(sandbox::WorldRecord)
SANDBOX_WORLD_RECORDS(SERIALIZER_COMPILED_ONCE)
