/*
 * Keeps the client's copy of the role's state in static members and applies changes to it:
 * currency, experience, bag, worn pieces, skills, storage, mail and sect. gamePlayerData fills it
 * when a role enters and ClearData empties the role's part. Item changes from the server pass
 * through ReadItemChange into the add and remove methods, which sort them by item id and kind. New
 * equipment can lead on to a decompose request over the game connection. The presenter or an
 * EventManager event then tells the screen. Nothing here takes a lock, so calls must not overlap
 * between threads.
 */
#include "net/server_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "net/presenter.h"
#include "net/socket_tcp.h"
#include "platform/log.h"
#include "tables/item_kind.h"
#include "tables/tables.h"
#include "toolkit/event_manager.h"
#include "toolkit/log_helper.h"
#include "toolkit/log_push.h"
#include "toolkit/player_cache.h"

namespace {

// Item ids whose gains go to a counter or to the experience bar instead of the bag. The removal by
// uid compares gold and diamonds with these same numbers, so for them the uid is expected to equal
// the item id.
constexpr int32_t kGold = 3000;
constexpr int32_t kDiamond = 3001;
constexpr int32_t kExperience = 9999;

// Puts the role's id in front, so roles on one device keep separate settings: for role 42,
// "takPart_minLevel" becomes "42_takPart_minLevel". Without a role the prefix is 0.
std::string RoleKey(std::string_view suffix) { return fmt::format("{}_{}", ServerData::UUID(), suffix); }

// Amounts from the server far beyond anything real stop at the range's end instead of overflowing.
int64_t Plus(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum can only leave the range in the direction of b, so the sign of b picks the end: the
    // maximum plus 1 stays the maximum.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
int64_t Minus(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Subtracting a negative number moves up, so the ends are the other way round from Plus: 0
    // minus the minimum gives the maximum.
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// A server list may carry holes; they are reported once each and passed over.
bool Present(const ServerData::ItemPtr& item, std::string_view where) {
    if (item) return true;
    platform::log::Warning("{}: an absent item was skipped", where);
    return false;
}

}  // namespace

// Together with the menPaiPageData setter this makes the order irrelevant: whichever of connection
// and page data comes second registers the push. A null connection registers nothing.
void ServerData::UseGameConnection(net::SocketTcp* connection) {
    gameNet = connection;
    if (menPaiPageData_) RegisterSeatPush();
}

// The pointer is borrowed from the role and is null without a role or a package, so each caller
// tests it and must not keep it past a change of role.
LogicSer::Package* ServerData::Bag() { return player_ ? player_->Package.get() : nullptr; }

// --- The role.

void ServerData::gamePlayerData(Shared<LogicSer::GamePlayer> player) {
    player_ = std::move(player);
    if (!player_) return;
    if (const auto* bag = Bag()) {
        for (const auto& [uid, item] : bag->Items) {
            if (!item) continue;
            // The bag's entries give the starting amounts only; later gains and losses go to the
            // counters as differences and leave these entries as they are.
            if (item->ItemId == kGold) goldCnt = item->Count;
            if (item->ItemId == kDiamond) diamondCnt = item->Count;
        }
    } else {
        platform::log::Warning("the entered role carries no bag");
    }
    if (player_->RoleAttribute) {
        // The popup needs a starting power, or the role's first change would animate from whatever
        // was set before; a role without attributes starts from an empty set.
        net::CurrentPresenter().SetBattleCntBaseline(*player_->RoleAttribute);
    } else {
        platform::log::Warning("the entered role carries no attributes");
        net::CurrentPresenter().SetBattleCntBaseline(LogicSer::Attribute{});
    }
    net::CurrentPresenter().TopUIShow();
    // Cleared first, so that no position of a role entered earlier survives. If two entries share
    // a PosIndex, the later one wins.
    posSkillList.clear();
    for (const auto& pos : player_->PosSkill) {
        if (pos) posSkillList[pos->PosIndex] = pos->SkillId;
    }
    // 0 hides the figure until a costume is set.
    fashion(0);
    menPaiData = player_->RoleMenPaiData;
}

void ServerData::ClearData() {
    player_ = {};
    storage = {};
    menPaiData = {};
    // The setter also registers the seat push again if a connection is held; with the page data
    // empty, OnMenPaiReplace ignores what arrives.
    menPaiPageData({});
    diamondCnt = 0;
    goldCnt = 0;
}

// Puts the counters back in the local copy only and sends the server no request for it. Without a
// role nothing is reset, not even the account's ad counters.
void ServerData::ResetData() {
    if (!player_) return;
    player_->EndlessFailedTime = 0;
    // A role in no sect has no sect counters, and an account or instance record not yet stored has none either.
    if (auto* sect = player_->RoleMenPaiData.get()) {
        sect->LeftReplaceBattleTimes = 3;
        sect->LeftBuildTime = 3;
    }
    if (userInfo && userInfo->TodayAdTimesInfo) {
        auto& ads = *userInfo->TodayAdTimesInfo;
        ads.TodayDiamondTimes = 0;
        ads.TodayGoldTimes = 0;
        ads.TodayFanPinAdTimes = 0;
        ads.TodayJingPinAdTimes = 0;
    }
    player_->FastBattleTimes = 0;
    // The day count stops at the largest int32_t, since signed overflow is undefined.
    if (player_->NowCreateDay < std::numeric_limits<int32_t>::max()) player_->NowCreateDay += 1;
    if (instanceData) instanceData->WorldBossLeftTime = 3;
    // The callback captures nothing and reads the static state when it runs, which is why it tests
    // userInfo and player_ again.
    LogPush::NewLog(LogPush::LogType::Online, [](LogPush::LogBean& bean) {
        if (userInfo) bean.SdkName = userInfo->AccountName.str();
        if (!player_) return;
        bean.RoleLevel = player_->Level;
        bean.Message = player_->Name.str() + " online";
    });
}

int64_t ServerData::UUID() { return player_ ? player_->UUID : 0; }

int32_t ServerData::curMap() { return player_ ? player_->MapId : 0; }

// Returns the map that was current before: going from map 5 to 6 returns 5. Without a role nothing
// is stored and the result is 0.
int32_t ServerData::setCurMap(int32_t map) {
    if (!player_) return 0;
    return std::exchange(player_->MapId, map);
}

bool ServerData::CheckMapPass(int32_t mapID) { return player_ && player_->PassMap.contains(mapID); }

// Never returns an empty handle. The fallback is a new record that is attached to no role, so
// anything written to it is lost.
Shared<LogicSer::Attribute> ServerData::GetRoleAttribute() {
    if (player_ && player_->RoleAttribute) return player_->RoleAttribute;
    return Shared<LogicSer::Attribute>::Make();
}

void ServerData::SetRoleAttribute(Shared<LogicSer::Attribute> a) {
    if (!player_) return;
    if (!a) {
        platform::log::Warning("an attribute change without attributes was skipped");
        return;
    }
    player_->RoleAttribute = std::move(a);
    // Raised after the new record is in place, so a listener that calls GetRoleAttribute sees the
    // new values.
    EventManager::Invoke(AttributeChange);
}

void ServerData::SetNewName(std::string newName) {
    if (!player_) return;
    player_->Name = Text(std::move(newName));
    net::CurrentPresenter().TopUIShow();
}

void ServerData::fashion(int32_t value) {
    fashion_ = value;
    net::CurrentPresenter().ChangeFashion(value);
}

// --- Skills.

Shared<LogicSer::SkillInfo> ServerData::GetSkillInfo(int32_t skillId) {
    if (!player_) return {};
    for (const auto& skill : player_->SkillList) {
        if (skill && skill->SkillId == skillId) return skill;
    }
    return {};
}

bool ServerData::checkHasSkill(int32_t skillId) { return static_cast<bool>(GetSkillInfo(skillId)); }

bool ServerData::checkSkillOnPos(int32_t skillId) {
    return std::any_of(posSkillList.begin(), posSkillList.end(),
                       [skillId](const auto& pos) { return pos.second == skillId; });
}

// Learning a known skill again changes nothing, so its level is not set back to 1.
void ServerData::AddSkillToList(int32_t id) {
    if (!player_ || checkHasSkill(id)) return;
    auto skill = Shared<LogicSer::SkillInfo>::Make();
    skill->SkillId = id;
    skill->Level = 1;
    player_->SkillList.push_back(std::move(skill));
}

// Takes out the first matching learnt entry and the first position that holds the skill. Both
// searches are tested against end, because erasing end is undefined.
void ServerData::RemoveSkill(int32_t id) {
    if (!player_) return;
    auto& skills = player_->SkillList;
    const auto learnt =
        std::find_if(skills.begin(), skills.end(), [id](const auto& s) { return s && s->SkillId == id; });
    if (learnt != skills.end()) skills.erase(learnt);
    const auto placed =
        std::find_if(posSkillList.begin(), posSkillList.end(), [id](const auto& pos) { return pos.second == id; });
    if (placed != posSkillList.end()) posSkillList.erase(placed);
}

// --- The bag and the worn pieces.

ServerData::ItemPtr ServerData::FindWearingEquipByType(LogicSer::EquipType tp) {
    if (!player_) return {};
    for (const auto& piece : player_->Equip) {
        if (piece && piece->ItemType == tp) return piece;
    }
    return {};
}

// The bag is searched before the worn pieces, so when one uid is in both places the bag's record
// is returned. Worn pieces count only with all set.
ServerData::ItemPtr ServerData::FindItemInPackageByUid(int64_t itemUid, bool all) {
    if (const auto* bag = Bag()) {
        if (const auto at = bag->EquipList.find(itemUid); at != bag->EquipList.end() && at->second) return at->second;
        if (const auto at = bag->Items.find(itemUid); at != bag->Items.end() && at->second) return at->second;
    }
    if (all && player_) {
        for (const auto& piece : player_->Equip) {
            if (piece && piece->ItemUUID == itemUid) return piece;
        }
    }
    return {};
}

ServerData::ItemPtr ServerData::FindItemInPackageByItemId(int32_t itemId) {
    const auto* bag = Bag();
    if (!bag) return {};
    for (const auto* map : {&bag->Items, &bag->EquipList}) {
        for (const auto& [uid, item] : *map) {
            if (item && item->ItemId == itemId) return item;
        }
    }
    return {};
}

// Adds up every entry of the id, since one item may lie under several uids: 30 and 25 are enough
// for 50. The item's kind decides which of the two maps is counted, and an id of another kind is
// never enough.
bool ServerData::CheckItemEnough(int32_t itemId, int64_t count) {
    const auto* bag = Bag();
    if (!bag) return false;
    const int32_t kind = Extend::getItemKind(itemId);
    if (kind != Extend::kGoodsKind && kind != Extend::kEquipKind) return false;
    int64_t held = 0;
    for (const auto& [uid, item] : kind == Extend::kGoodsKind ? bag->Items : bag->EquipList) {
        if (item && item->ItemId == itemId) held = Plus(held, item->Count);
    }
    return held >= count;
}

// Additions run before removals whatever their order in the list. With 2 held, a gain of 10 and a
// loss of 5 on one uid give 12 and then 7; the other way round, the entry would be erased at -3
// and come back as 10. Entries with another change type are ignored.
void ServerData::ReadItemChange(std::span<const ItemPtr> itemChangeList) {
    std::vector<ItemPtr> additions;
    std::vector<ItemPtr> removals;
    for (const auto& entry : itemChangeList) {
        if (!Present(entry, "item change")) continue;
        if (entry->ChangeType == LogicSer::ChangeType::Add) additions.push_back(entry);
        if (entry->ChangeType == LogicSer::ChangeType::Del) removals.push_back(entry);
    }
    AddItemToPackage(additions, true);
    RemoveItemFromPackage(removals);
}

void ServerData::AddItemToPackage(std::span<const ItemPtr> items, bool show) {
    bool equipmentCame = false;
    for (const auto& item : items) {
        if (!Present(item, "item gain")) continue;
        if (show) net::CurrentPresenter().GoodsAnimation(item->ItemId, item->Count);
        // Experience, diamonds and gold are caught by id before the kind is looked up, so they
        // need no bag and never become entries in it.
        if (item->ItemId == kExperience) {
            AddExp(item->Count);
            continue;
        }
        if (item->ItemId == kDiamond) {
            SetDiamondCnt(item->Count);
            continue;
        }
        if (item->ItemId == kGold) {
            SetGoldCnt(item->Count);
            continue;
        }
        const int32_t kind = Extend::getItemKind(item->ItemId);
        if (kind == Extend::kEquipKind) {
            auto* bag = Bag();
            if (!bag) {
                platform::log::Warning("equipment {} came while no bag is held", item->ItemUUID);
                continue;
            }
            equipmentCame = true;
            // A uid the bag already holds takes the new record in the old place.
            bag->EquipList.insert_or_assign(item->ItemUUID, item);
        } else if (kind == Extend::kGoodsKind) {
            // The table row decides whether goods are stored. An id without a row is dropped, and
            // for the two types tested below the gain is a learnt skill and no bag entry.
            const auto* row = extendOfConfig::GetConfigById<PlanTable::Stuff>(item->ItemId);
            if (!row) continue;
            if (row->ItemType == 1 || row->ItemType == 2) {
                AddSkillToList(row->SkillId);
                continue;
            }
            auto* bag = Bag();
            if (!bag) {
                platform::log::Warning("goods {} came while no bag is held", item->ItemUUID);
                continue;
            }
            const auto held = bag->Items.find(item->ItemUUID);
            if (held != bag->Items.end() && held->second) {
                // Only the count is merged; the other fields of the arriving record are dropped in
                // favour of those already held.
                held->second->Count = Plus(held->second->Count, item->Count);
            } else {
                bag->Items.insert_or_assign(item->ItemUUID, item);
            }
        }
    }
    // Done once after the loop, so a list with many pieces raises one event and sends at most one
    // decompose request, made from the finished bag.
    if (equipmentCame) {
        EventManager::Invoke(EventManager::EType::EqupChanged);
        AutoDecompose();
    }
}

// Builds a record with just an id and a count and sends it down the same path as the server's
// gains. Its ItemUUID keeps the default value.
void ServerData::AddItemToPackage(ItemId itemId, int64_t count, bool show) {
    auto item = ItemPtr::Make();
    item->ItemId = itemId.value;
    item->Count = count;
    const ItemPtr one[] = {std::move(item)};
    AddItemToPackage(one, show);
}

void ServerData::RemoveItemFromPackage(std::span<const ItemPtr> bean) {
    for (const auto& item : bean) {
        if (Present(item, "item removal")) RemoveItemFromPackage(ItemUid{item->ItemUUID}, item->Count);
    }
}

// The ItemUid and ItemId wrappers keep the two removals apart: both numbers are plain integers,
// and without the wrappers a uid could be taken for an item id.
void ServerData::RemoveItemFromPackage(ItemUid itemUid, int64_t count) {
    if (!player_) return;
    // SetDiamondCnt adds, so the loss is passed as a negative number: removing 120 from 500 adds
    // -120 and leaves 380. Minus negates without overflowing even for the smallest int64_t.
    if (itemUid.value == kDiamond) return SetDiamondCnt(Minus(0, count));
    if (itemUid.value == kGold) return SetGoldCnt(Minus(0, count));
    // Held by value, so the record outlives its erasure from the bag and can still be compared
    // with the worn list below.
    const ItemPtr found = FindItemInPackageByUid(itemUid.value, true);
    if (!found) {
        Log::Error(fmt::format("{}物品不存在", itemUid.value));
        return;
    }
    const int32_t kind = Extend::getItemKind(found->ItemId);
    // Goods are counted down and leave the bag at 0 or less, while a piece of equipment goes as a
    // whole and count plays no part.
    if (kind == Extend::kGoodsKind) {
        if (found->ItemType == LogicSer::EquipType::ItemTypeBOOK) {
            // A book that leaves takes its skill with it; the book's own entry is the server's to remove.
            if (const auto* row = extendOfConfig::GetConfigById<PlanTable::Stuff>(found->ItemId)) {
                RemoveSkill(row->SkillId);
            }
            return;
        }
        found->Count = Minus(found->Count, count);
        if (found->Count <= 0) {
            if (auto* bag = Bag()) bag->Items.erase(itemUid.value);
        }
    } else if (kind == Extend::kEquipKind) {
        // Wearing leaves one uid in the bag and on the role for a moment: the worn list loses this very piece, never
        // another that shares its uid.
        if (auto* bag = Bag()) {
            const auto at = bag->EquipList.find(itemUid.value);
            if (at != bag->EquipList.end() && at->second == found) bag->EquipList.erase(at);
        }
        auto& worn = player_->Equip;
        worn.erase(std::remove(worn.begin(), worn.end(), found), worn.end());
        EventManager::Invoke(EventManager::EType::EqupChanged);
    }
}

// Works on the first entry of the id in Items and then stops. With 10 in it, removing 4 leaves 6,
// and removing 10 or more erases it. The return must follow the erase directly, because both the
// iterator and the item reference are invalid by then.
void ServerData::RemoveItemFromPackage(ItemId itemId, int64_t count) {
    if (!player_) return;
    if (itemId.value == kDiamond) return SetDiamondCnt(Minus(0, count));
    if (itemId.value == kGold) return SetGoldCnt(Minus(0, count));
    auto* bag = Bag();
    if (!bag) return;
    for (auto at = bag->Items.begin(); at != bag->Items.end(); ++at) {
        const auto& item = at->second;
        if (!item || item->ItemId != itemId.value) continue;
        if (count >= item->Count) {
            bag->Items.erase(at);
        } else {
            item->Count = Minus(item->Count, count);
        }
        return;
    }
}

// One gain can pass several levels. At level 5 with 80 of 100, a gain of 200 makes 280; 100 are
// paid, leaving 180 at level 6. If level 6 needs 150, 30 are left at level 7.
void ServerData::AddExp(int64_t exp) {
    if (!player_) return;
    auto& role = *player_;
    role.CurExp = Plus(role.CurExp, exp);
    // Each pass raises the level or returns, so the loop ends even when MaxExp is 0.
    while (role.CurExp >= role.MaxExp) {
        role.CurExp = Minus(role.CurExp, role.MaxExp);
        // Tested before the lookup, since Level + 1 would overflow here.
        if (role.Level == std::numeric_limits<int32_t>::max()) return;
        const auto* next = extendOfConfig::GetConfigById<PlanTable::Level>(role.Level + 1);
        // At the last level the bar keeps what is left over and the top bar waits for the next change.
        if (!next) return;
        role.Level += 1;
        role.MaxExp = next->upNeed;
    }
    net::CurrentPresenter().FlashRoleLevel();
}

// Adds cnt to the counter and does not replace it; a negative cnt is a loss.
void ServerData::SetGoldCnt(int64_t cnt) {
    goldCnt = Plus(goldCnt, cnt);
    net::CurrentPresenter().TopUIShow();
}

void ServerData::SetDiamondCnt(int64_t cnt) {
    diamondCnt = Plus(diamondCnt, cnt);
    net::CurrentPresenter().TopUIShow();
}

// --- Automatic decompose.

bool ServerData::takePart_fanpin() { return PlayerCache::RestoreInLocal<bool>(RoleKey("takPart_fanpin")); }
// Storing a choice does not run AutoDecompose; AddItemToPackage does that once equipment has
// arrived. The key's spelling must stay, or values stored earlier are no longer found.
void ServerData::takePart_fanpin(bool value) { PlayerCache::StoreInLocal(RoleKey("takPart_fanpin"), value); }
bool ServerData::takePart_shangpin() { return PlayerCache::RestoreInLocal<bool>(RoleKey("takPart_shangpin")); }
void ServerData::takePart_shangpin(bool value) { PlayerCache::StoreInLocal(RoleKey("takPart_shangpin"), value); }
bool ServerData::takePart_jingpin() { return PlayerCache::RestoreInLocal<bool>(RoleKey("takPart_jingpin")); }
void ServerData::takePart_jingpin(bool value) { PlayerCache::StoreInLocal(RoleKey("takPart_jingpin"), value); }
int32_t ServerData::takPart_minLevel() { return PlayerCache::RestoreInLocal<int32_t>(RoleKey("takPart_minLevel")); }
void ServerData::takPart_minLevel(int32_t value) { PlayerCache::StoreInLocal(RoleKey("takPart_minLevel"), value); }

// Picks bag pieces that are below the chosen level, not strengthened and of a rank the player
// ticked. With a minimum of 30, a piece of level 29 may go and one of level 30 stays. Nothing is
// removed here; the uids are only sent to the server.
void ServerData::AutoDecompose() {
    const int32_t minLevel = takPart_minLevel();
    // Indexed by rank; slot 0 is a filler so that ranks 1 to 3 need no shift.
    const bool byRank[] = {false, takePart_fanpin(), takePart_shangpin(), takePart_jingpin()};
    const auto* bag = Bag();
    if (!bag) return;
    std::vector<int64_t> uids;
    for (const auto& [uid, piece] : bag->EquipList) {
        if (!piece || piece->Lv >= minLevel || piece->StrengthLevel > 0) continue;
        // The range test has to come before the lookup, since a rank outside 1 to 3 would index
        // past the useful slots or the array.
        if (piece->Rank >= 1 && piece->Rank <= 3 && byRank[piece->Rank]) uids.push_back(piece->ItemUUID);
    }
    if (!uids.empty()) takePartEquip(std::move(uids));
}

void ServerData::takePartEquip(std::vector<int64_t> uids) {
    if (!gameNet) {
        platform::log::Warning("no game connection for the automatic decompose of {} pieces", uids.size());
        return;
    }
    // The lambda holds uids by reference, so it must run before this method returns.
    gameNet->SendDataToServer<LogicSer::ReqTakePartEquip>(LogicSer::MsgId::TakePartEquip,
                                                          [&uids](LogicSer::ReqTakePartEquip& request) {
                                                              request.ItemUid.assign(uids.begin(), uids.end());
                                                              request.IsAuto = true;
                                                          });
}

// --- Shared storage.

ServerData::ItemPtr ServerData::FindItemInCommonStorageByUid(int64_t itemUid) {
    if (!storage) return {};
    for (const auto& item : storage->CommonStorage) {
        if (item && item->ItemUUID == itemUid) return item;
    }
    return {};
}

// A uid already stored gains the count on its shared record, which changes the list itself; a new
// uid is appended.
void ServerData::AddItemToCommonStorage(ItemPtr item) {
    if (!storage || !Present(item, "storage gain")) return;
    if (const auto held = FindItemInCommonStorageByUid(item->ItemUUID)) {
        held->Count = Plus(held->Count, item->Count);
    } else {
        storage->CommonStorage.push_back(std::move(item));
    }
}

void ServerData::RemoveItemFromCommonStorage(int64_t itemUid, int64_t cnt) {
    if (!storage) return;
    auto& items = storage->CommonStorage;
    const auto at = std::find_if(items.begin(), items.end(),
                                 [itemUid](const auto& item) { return item && item->ItemUUID == itemUid; });
    if (at == items.end()) return;
    // With 10 stored, taking 4 leaves 6, while taking 10 or more removes the whole entry, so no
    // count of 0 or below is left behind.
    if (cnt < (*at)->Count) {
        (*at)->Count = Minus((*at)->Count, cnt);
    } else {
        items.erase(at);
    }
}

// --- Mail.

Shared<LogicSer::Mail> ServerData::FindMail(std::string_view uid) {
    for (const auto& mail : mailBox) {
        if (mail && mail->MailId == uid) return mail;
    }
    return {};
}

void ServerData::DeleteMail(std::string_view uid) {
    const auto at =
        std::find_if(mailBox.begin(), mailBox.end(), [uid](const auto& mail) { return mail && mail->MailId == uid; });
    if (at != mailBox.end()) mailBox.erase(at);
}

// True as soon as one mail is unread or still has its reward to take: a mail that was read but not
// emptied counts.
bool ServerData::HaveNotTakeMail() {
    return std::any_of(mailBox.begin(), mailBox.end(),
                       [](const auto& mail) { return mail && !(mail->Read && mail->TakeReward); });
}

// --- Account and sect.

std::string ServerData::AccountName() { return userInfo ? userInfo->AccountName.str() : std::string(); }

const PlanTable::SystemUnlock* ServerData::GetSystemUnlockCnf(int32_t tp) {
    return extendOfConfig::GetConfigById<PlanTable::SystemUnlock>(tp);
}

void ServerData::menPaiPageData(Shared<LogicSer::ResSelfMenPaiData> value) {
    menPaiPageData_ = std::move(value);
    RegisterSeatPush();
}

// The handler captures nothing and calls a static method, so it works on whatever page data is
// held when the push arrives.
void ServerData::RegisterSeatPush() {
    if (!gameNet) return;
    gameNet->RegistFunc<LogicSer::MenPaiReplaceNotify>(
        LogicSer::MsgId::MenPaiReplaceNotify,
        [](const Shared<LogicSer::MenPaiReplaceNotify>& notify) { OnMenPaiReplace(*notify); });
}

void ServerData::JoinMenPai(int32_t sectId, const Text& sectName) {
    if (!menPaiData) menPaiData = Shared<LogicSer::MenPaiData>::Make();
    menPaiData->MenPai = sectId;
    menPaiData->MenPaiName = sectName;
    // Both handles must point to one record: ResetData writes through the role's, while
    // OnMenPaiReplace writes through menPaiData.
    if (player_) player_->RoleMenPaiData = menPaiData;
}

// Both handles are dropped together, or ResetData would go on setting counters of the sect that
// was left.
void ServerData::LeaveMenPai() {
    menPaiData = {};
    if (player_) player_->RoleMenPaiData = {};
}

void ServerData::OnMenPaiReplace(const LogicSer::MenPaiReplaceNotify& notify) {
    if (!menPaiPageData_) return;
    if (!notify.NowPerson || !notify.ReplacePerson) {
        platform::log::Warning("a sect-seat change without both members was skipped");
        return;
    }
    auto& people = menPaiPageData_->PersonList;
    const auto& now = notify.NowPerson;
    const auto& replaced = notify.ReplacePerson;
    // The new holder takes the place listed under BeforeUid, or one under their own id if that key
    // is missing. This has to come before the search below, which may find the record just
    // written.
    people.insert_or_assign(people.contains(notify.BeforeUid) ? notify.BeforeUid : now->RoleId, now);
    int64_t replacedKey = replaced->RoleId;
    // Finds the key for the replaced member. With BeforeUid 9, now 7 and replaced 9, key 9 already
    // holds member 7, so member 9 goes under key 7 and the two have swapped places. With BeforeUid
    // 7, key 9 still holds its old record, normally member 9, and each stays under their own id.
    if (const auto at = people.find(replaced->RoleId); at != people.end()) {
        if (at->second) {
            replacedKey = at->second->RoleId;
        } else {
            platform::log::Warning("sect member {} is listed without a record", replaced->RoleId);
        }
    }
    people.insert_or_assign(replacedKey, replaced);
    // The player's own rank follows only if the player is one of the two members; other changes
    // touch the list alone.
    if (menPaiData) {
        if (notify.BeforeUid == UUID()) {
            menPaiData->MenPaiLv = now->TypeOfPerson;
        } else if (replaced->RoleId == UUID()) {
            menPaiData->MenPaiLv = replaced->TypeOfPerson;
        }
    }
    // Raised last, so listeners find both the list and the player's own rank up to date.
    EventManager::Invoke(MenPaiReplaced);
}
