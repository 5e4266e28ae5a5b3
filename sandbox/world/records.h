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

struct RoleRecord : Serializer::Message<RoleRecord> {
    int32_t AccountId = 0;
    Text ServerUid;
    int32_t Kind = 0;  // the CreateRole row it began as
    Shared<LogicSer::GamePlayer> Player;
    Serializer::List<Shared<LogicSer::Mail>> Mails;

    auto Fields() { return std::tie(AccountId, ServerUid, Kind, Player, Mails); }
};

struct WorldRecord : Serializer::Message<WorldRecord> {
    Serializer::List<Shared<AccountRecord>> Accounts;
    Serializer::List<Shared<RoleRecord>> Roles;
    int32_t NextAccountId = 0;
    int64_t NextRoleUid = 0;
    int64_t NextItemUid = 0;
    int64_t NextMailNumber = 0;
    int64_t Day = 0;  // the day the last midnight reset was for

    auto Fields() { return std::tie(Accounts, Roles, NextAccountId, NextRoleUid, NextItemUid, NextMailNumber, Day); }
};

}  // namespace sandbox
