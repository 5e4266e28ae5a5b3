/*
 * Keeps accounts, roles and login tokens in memory and everything but the tokens in one data file.
 * Load runs once, from the constructor, and either takes the saved record or draws the first ids
 * of a new one. A login flows from SignIn through ChooseServer and IssueToken to Redeem, after
 * which RolesOf, CreateRole and Role work on the roles. Refused requests throw Refusal before the
 * saved state is touched. Methods that change the record only mark it through Changed, and the
 * write waits for SaveIfChanged. Midnight and StartDay together carry the daily reset.
 */
#include "world/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "platform/atomic_file.h"
#include "platform/digest.h"
#include "platform/log.h"
#include "tables/tables.h"
#include "wire/refusal.h"
#include "world/new_role.h"
#include "world/veteran.h"

namespace sandbox {
namespace {

// Slow enough to make guessing a stolen file costly, quick enough for a test that signs in a few times.
constexpr uint32_t kHashIterations = 100000;
constexpr double kTokenLifeSeconds = 600;
// Counted for each server apart: with 2 slots an account may hold two roles on server "1" and two
// more on server "2".
constexpr int32_t kFirstRoleSlots = 2;
// As the rename on the settings page allows, so that every name can be typed again there.
constexpr std::size_t kMaxRoleNameLetters = 4;
constexpr std::size_t kMaxAccountBytes = 32;
// Counted in bytes, not letters: 22 Chinese letters of three bytes each make 66 bytes and are
// refused.
constexpr std::size_t kMaxPasswordBytes = 64;

// Gives two hex digits for each byte, so 16 bytes become a text of 32 characters.
std::string RandomHex(std::size_t bytes) {
    std::vector<uint8_t> raw(bytes);
    platform::CryptoRandomBytes(raw);
    return platform::crypto::ToHex(raw);
}

// The salt goes in as the bytes of its stored hex text, not as the raw bytes that text stands for.
// Decoding it first would give other hashes, and no saved password would match any more. The 32
// bytes of output are kept as 64 hex digits.
std::string HashOf(std::string_view password, std::string_view salt, uint32_t iterations) {
    return platform::crypto::ToHex(platform::crypto::Pbkdf2Sha256(platform::crypto::BytesOf(password),
                                                                  platform::crypto::BytesOf(salt), iterations, 32));
}

// Hashes with the iteration count kept in the account, not with the constant above, so accounts
// saved under another count can still sign in after the constant is changed.
bool PasswordMatches(const AccountRecord& account, std::string_view password) {
    const auto hash = HashOf(password, account.Salt.str(), static_cast<uint32_t>(account.Iterations));
    return platform::crypto::ConstantTimeEqual(platform::crypto::BytesOf(hash),
                                               platform::crypto::BytesOf(account.Hash.str()));
}

void CheckPassword(std::string_view password) {
    if (password.empty()) throw Refusal(Fault::BadAccount, "密码不能为空", 2);
    if (password.size() > kMaxPasswordBytes) throw Refusal(Fault::BadAccount, "密码过长", 2);
}

// Letters, digits and a few marks: an account name is typed on a phone and shown in the log.
void CheckAccountName(std::string_view name) {
    // Needs a check of its own, because all_of below holds for an empty name.
    if (name.empty()) throw Refusal(Fault::BadAccount, "账号不能为空", 2);
    if (name.size() > kMaxAccountBytes) throw Refusal(Fault::BadAccount, "账号过长", 2);
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
               c == '@' || c == '-';
    });
    if (!plain) throw Refusal(Fault::BadAccount, "账号只能包含字母、数字和 _ . @ -", 2);
}

// Counts the letters of valid UTF-8; nothing for text that is not.
std::optional<std::size_t> Letters(std::string_view text) {
    // Counts code points, each by its lead byte: "青云" is six bytes with two leads of three, so the
    // result is 2.
    std::size_t letters = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // A length of 0 means the byte cannot start a letter, such as a stray continuation byte
        // 0x80. The second test catches text cut off inside a letter, and must come before the
        // loop that reads the bytes after the lead.
        if (length == 0 || i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<uint8_t>(text[i + k]) >> 6) != 0x2) return std::nullopt;
        }
        // Control characters are well-formed UTF-8 but are refused here as well, so a name with a
        // tab or a line break gives nothing instead of a count.
        if (length == 1 && (lead < 0x20 || lead == 0x7F)) return std::nullopt;
        i += length;
        ++letters;
    }
    return letters;
}

// Shared by CreateRole and RenameRole, so both accept the same names. Text that cannot be counted
// is refused first, since the later tests read the count.
void CheckRoleName(std::string_view name) {
    const auto letters = Letters(name);
    if (!letters) throw Refusal(Fault::BadRoleName, "角色名含有无法使用的字符");
    // A name made only of spaces counts as empty; spaces among other letters are let through.
    if (*letters == 0 || name.find_first_not_of(' ') == std::string_view::npos)
        throw Refusal(Fault::BadRoleName, "名字无法为空");
    // Names are drawn as text on every page; markup in one would draw as markup where a page forgets.
    if (name.find('<') != std::string_view::npos || name.find('>') != std::string_view::npos)
        throw Refusal(Fault::BadRoleName, "角色名含有无法使用的字符");
    if (*letters > kMaxRoleNameLetters) throw Refusal(Fault::BadRoleName, "名字过长");
}

}  // namespace

World::World(WorldOptions given)
    : options(std::move(given)), clock(options.clock ? options.clock : &platform::CurrentClock()) {
    // Seeding has to come before Load, which draws the first ids of a new world; the other way
    // round, two worlds with the same seed would start with different ids.
    if (options.seed) draws.Seed(*options.seed);
    Load();
}

void World::Load() {
    // Comes before the file is looked for, so leftovers of a broken-off write are cleared whether
    // or not a world exists.
    platform::RemoveInterruptedWrites(File());
    if (std::filesystem::exists(File())) {
        const auto bytes = platform::ReadFileBytes(File());
        // A world that is there but cannot be read now is not to be replaced by an empty one.
        if (!bytes) throw std::runtime_error("the sandbox's world file cannot be read: " + File().string());
        // Stands for the case where Unmarshal returns nothing without throwing; a DecodeError
        // replaces it with its own text. Both cases go on to the renaming below.
        std::string damage = "it holds no world";
        try {
            if (auto loaded = Proto::Unmarshal<WorldRecord>(*bytes)) {
                // The loaded Day is kept as saved, so a server started on a later date has
                // Midnight report a new day at its first call.
                state = std::move(*loaded);
                return;
            }
        } catch (const Serializer::DecodeError& error) {
            damage = error.what();
        }
        const auto aside = File().string() + fmt::format(".damaged-{}", static_cast<int64_t>(clock->WallSeconds()));
        // This overload throws when the renaming fails, so the constructor ends there and the
        // damaged file is not overwritten by a new world.
        std::filesystem::rename(File(), aside);
        platform::log::Error("the sandbox's world file does not read ({}); kept as {}, a new world begins", damage,
                             aside);
    }
    // A new world: its first ids are drawn, so that two worlds never hand out the same ones unless seeded alike.
    state = WorldRecord{};
    state.NextAccountId = 10000 + draws.Range(1, 9000);
    // The first draw sets the leading digits and the second the offset: draws of 42 and 7 give
    // 4200000007. Later roles count up from there.
    state.NextRoleUid = 100000000LL * draws.Range(10, 99) + draws.Range(1, 100000);
    state.NextItemUid = 1000000000LL + draws.Range(1, 1000000);
    state.NextMailNumber = 1;
    state.Day = Today();
}

void World::SaveIfChanged() {
    if (!dirty) return;
    Save();
}

// Counts connections instead of keeping a flag. If a role is set online twice and offline once,
// the count is 1 and it still counts as online. At zero or below the entry is erased, because
// Online only asks whether an entry exists.
void World::SetOnline(int64_t roleUid, bool isOnline) {
    auto& count = online[roleUid];
    count += isOnline ? 1 : -1;
    if (count <= 0) online.erase(roleUid);
}

bool World::Online(int64_t roleUid) const { return online.contains(roleUid); }

void World::Save() {
    dirty = false;
    const auto bytes = Proto::Marshal(state);
    if (auto error = platform::WriteFileAtomically(File(), bytes); !error.empty())
        throw std::runtime_error("the sandbox's world was not saved: " + error);
}

// --- Accounts.

AccountRecord& World::Register(std::string_view name, std::string_view password, std::string_view deviceId,
                               std::string_view platformName) {
    CheckAccountName(name);
    CheckPassword(password);
    // Runs through all accounts before anything is made, so a refused name uses up no account id.
    for (const auto& account : state.Accounts) {
        if (account && account->Name == name) throw Refusal(Fault::AccountTaken, "该账号已被注册", 2);
    }
    auto account = Shared<AccountRecord>::Make();
    account->Id = state.NextAccountId++;
    account->Name = Text(name);
    account->Salt = RandomHex(16);
    account->Iterations = static_cast<int32_t>(kHashIterations);
    // Needs the salt set above. The iteration count used here must be the one stored in the
    // account, since PasswordMatches hashes again with the stored one.
    account->Hash = HashOf(password, account->Salt.str(), kHashIterations);
    account->DeviceId = Text(deviceId);
    account->Platform = Text(platformName);
    account->MaxRoleCnt = kFirstRoleSlots;
    account->Ads = Shared<LogicSer::AdTimesInfo>::Make();
    account->StorageSize = static_cast<uint32_t>(ConfigManager::GetGlobalData().InitStorageSize);
    state.Accounts.push_back(account);
    Changed();
    // The list holds a share of the account, so the reference outlives the local handle.
    return *account;
}

AccountRecord& World::SignIn(std::string_view name, std::string_view password) {
    for (const auto& account : state.Accounts) {
        if (account && account->Name == name) {
            // Leaves the loop for the refusal below, the same one an unknown name reaches.
            if (!PasswordMatches(*account, password)) break;
            return *account;
        }
    }
    // One answer for both, so that the sign-in does not tell which accounts exist.
    throw Refusal(Fault::WrongPassword, "账号或密码错误", 2);
}

void World::ChangePassword(std::string_view name, std::string_view oldPassword, std::string_view newPassword) {
    // Serves as the check of the old password; a wrong one throws here, before anything is
    // changed.
    auto& account = SignIn(name, oldPassword);
    CheckPassword(newPassword);
    // The salt is renewed before the hash that is made from it. The iteration count is brought up
    // to the present constant at the same time.
    account.Salt = RandomHex(16);
    account.Iterations = static_cast<int32_t>(kHashIterations);
    account.Hash = HashOf(newPassword, account.Salt.str(), kHashIterations);
    Changed();
}

AccountRecord* World::Account(int32_t id) {
    for (const auto& account : state.Accounts) {
        if (account && account->Id == id) return account.get();
    }
    return nullptr;
}

// --- Servers and tokens.

const std::vector<GameServerEntry>& World::GameServers() {
    static const std::vector<GameServerEntry> servers = {
        {"1", "青云峰", 0, 1},
        {"2", "落霞谷", 1, 2},
        {"3", "归墟岛", 2, 3},
    };
    return servers;
}

const GameServerEntry& World::ChooseServer(std::string_view uid) {
    for (const auto& server : GameServers()) {
        if (server.uid != uid) continue;
        // Server "3" is the one in state 2, so choosing it is refused as closed, while a uid
        // outside the list is refused as unknown.
        if (server.state == 2) throw Refusal(Fault::ServerClosed, "该服务器正在维护，请选择其他服务器", 2);
        return server;
    }
    throw Refusal(Fault::NoSuchServer, "服务器不存在", 2);
}

std::string World::IssueToken(int32_t accountId, std::string serverUid) {
    // Tokens are secrets: always from the kernel's source, never from the seeded draws.
    auto token = RandomHex(16);
    const double now = clock->RealSeconds();
    // Tokens that were never redeemed are dropped here, whenever another is issued; Redeem removes
    // only the one it is given.
    std::erase_if(tokens, [now](const auto& entry) { return entry.second.expires < now; });
    tokens[token] = {{accountId, std::move(serverUid)}, now + kTokenLifeSeconds};
    return token;
}

std::optional<Ticket> World::Redeem(std::string_view token) {
    const auto found = tokens.find(std::string(token));
    if (found == tokens.end()) return std::nullopt;
    auto issued = std::move(found->second);
    // Erased before the expiry is looked at, so a token is used up by its first try even when it
    // comes too late. One issued at second 1000 is good up to and including second 1600.
    tokens.erase(found);
    if (issued.expires < clock->RealSeconds()) return std::nullopt;
    return issued.ticket;
}

// --- Roles.

std::vector<RoleRecord*> World::RolesOf(int32_t accountId, std::string_view serverUid) {
    std::vector<RoleRecord*> roles;
    for (const auto& role : state.Roles) {
        // A record without its Player is passed over, so callers may use role->Player without
        // testing it.
        if (role && role->AccountId == accountId && role->ServerUid == serverUid && role->Player)
            roles.push_back(role.get());
    }
    return roles;
}

// Names are unique within one server, across all its accounts; the same name may be borne on
// another server.
void World::CheckNameFree(std::string_view serverUid, std::string_view name) const {
    for (const auto& role : state.Roles) {
        if (role && role->ServerUid == serverUid && role->Player && role->Player->Name == name)
            throw Refusal(Fault::RoleNameTaken, "该角色名已被使用");
    }
}

void World::RenameRole(RoleRecord& role, std::string_view name) {
    CheckRoleName(name);
    // Must stand before the check for a free name, which would find this very role and refuse its
    // own name.
    if (role.Player->Name == name) return;
    CheckNameFree(role.ServerUid.str(), name);
    role.Player->Name = Text(name);
    Changed();
}

std::vector<RoleRecord*> World::RolesOnServer(std::string_view serverUid) {
    std::vector<RoleRecord*> roles;
    for (const auto& role : state.Roles) {
        if (role && role->ServerUid == serverUid && role->Player) roles.push_back(role.get());
    }
    return roles;
}

RoleRecord& World::CreateRole(AccountRecord& account, std::string_view serverUid, int32_t sex, std::string_view name,
                              int32_t kind) {
    CheckRoleName(name);
    const auto* row = extendOfConfig::GetConfigById<PlanTable::CreateRole>(kind);
    if (!row) throw Refusal(Fault::BadRequest, "没有这个角色");
    if (static_cast<int32_t>(RolesOf(account.Id, serverUid).size()) >= account.MaxRoleCnt)
        throw Refusal(Fault::RoleSlotsFull, "角色数量已达上限，请先扩充角色");
    CheckNameFree(serverUid, name);
    auto role = Shared<RoleRecord>::Make();
    role->AccountId = account.Id;
    role->ServerUid = Text(serverUid);
    // The role is still outside the world here, so a refusal below simply drops it.
    role->Kind = kind;
    // The page lists the characters of the chosen gender: one of the other list is no choice it offered.
    if ((row->Gender == 0) != (sex == 0)) throw Refusal(Fault::BadRequest, "角色与性别不符");
    // Throws for a closed or unknown server, and stands before the role id is taken so that a
    // refusal uses none up.
    const auto& server = ChooseServer(serverUid);
    role->Player = NewPlayer(*this, *row, state.NextRoleUid++, name, server.name);
    role->Mails = WelcomeMails(*this, *role->Player);
    // Works on the finished player and mails but before the role joins the list, so Role and
    // RolesOf cannot find it yet during this call.
    if (options.veteran) MakeVeteran(*this, account, *role);
    state.Roles.push_back(role);
    Changed();
    return *role;
}

RoleRecord* World::Role(int64_t uid) {
    for (const auto& role : state.Roles) {
        if (role && role->Player && role->Player->UUID == uid) return role.get();
    }
    return nullptr;
}

Shared<LogicSer::AccountInfo> World::AccountInfoOf(const AccountRecord& account, std::string_view serverUid) {
    auto info = Shared<LogicSer::AccountInfo>::Make();
    // Hands out a copy of the counters, so that changing the reply cannot change the saved
    // account.
    info->TodayAdTimesInfo = account.Ads ? Proto::CloneObject(*account.Ads) : Shared<LogicSer::AdTimesInfo>::Make();
    info->MaxRoleCnt = account.MaxRoleCnt;
    info->AccountName = account.Name;
    for (const auto* role : RolesOf(account.Id, serverUid)) {
        const auto& player = *role->Player;
        auto base = Shared<LogicSer::RoleBaseInfo>::Make();
        base->RoleUid = player.UUID;
        base->HeadImg = player.HeadImg;
        base->Name = player.Name;
        // Sect name and level are filled in only for a role with a sect; 0 in MenPai means it has
        // none.
        if (player.RoleMenPaiData && player.RoleMenPaiData->MenPai != 0) {
            base->Menpai = player.RoleMenPaiData->MenPaiName;
            base->MenpaiLv = player.RoleMenPaiData->MenPaiLv;
        }
        base->Level = player.Level;
        base->MapId = player.MapId;
        info->Roles.push_back(base);
    }
    return info;
}

// The counter is part of the saved record, but this call does not mark it changed. The caller must
// call Changed, as CreateRole does after its welcome mails.
std::string World::NewMailId() { return fmt::format("m{}", state.NextMailNumber++); }

// --- Days.

int64_t World::Today() const { return DayOf(static_cast<int64_t>(clock->WallSeconds())); }

int64_t World::DayOf(int64_t wallSeconds) {
    const auto now = static_cast<std::time_t>(wallSeconds);
    std::tm local{};
    localtime_r(&now, &local);
    // Days since 1970 by the local calendar: the count of the local date, not of UTC seconds.
    std::tm midnight{};
    midnight.tm_year = local.tm_year;
    midnight.tm_mon = local.tm_mon;
    midnight.tm_mday = local.tm_mday;
    // timegm reads the local date as if it were UTC, which leaves a whole number of days. At
    // UTC+8, second 59400 is 00:30 on 2 January 1970 locally: the result is 86400 / 86400 = 1,
    // where plain division of the seconds would give 0.
    return static_cast<int64_t>(timegm(&midnight) / 86400);
}

bool World::Midnight() {
    const auto today = Today();
    // Also holds when the clock was set back, so a day already begun does not begin again. Going
    // from day 100 to 103 reports once, not three times.
    if (today <= state.Day) return false;
    state.Day = today;
    return true;
}

// Does not test whether the day has changed, so each call resets the counters and adds a day to
// every role; it is meant to follow a true from Midnight.
void World::StartDay() {
    const auto now = static_cast<std::time_t>(clock->WallSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    const bool newMonth = local.tm_mday == 1;
    for (const auto& account : state.Accounts) {
        if (!account || !account->Ads) continue;
        account->Ads->TodayGoldTimes = 0;
        account->Ads->TodayFanPinAdTimes = 0;
        account->Ads->TodayJingPinAdTimes = 0;
        account->Ads->TodayDiamondTimes = 0;
    }
    for (const auto& role : state.Roles) {
        if (!role || !role->Player) continue;
        role->Player->FastBattleTimes = 0;
        role->Player->EndlessFailedTime = 0;
        ++role->Player->NowCreateDay;
        if (auto& sect = role->Player->RoleMenPaiData) {
            sect->LeftReplaceBattleTimes = 3;
            sect->LeftBuildTime = 3;
        }
        // The monthly sign-in starts again with each month.
        if (newMonth) role->Player->SignDay = 0;
        if (role->Challenges) role->Challenges->NewDay();
    }
    Changed();
}

}  // namespace sandbox
