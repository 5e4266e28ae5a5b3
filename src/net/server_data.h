// The client's copy of what the game server reports about the account and the current role: the role with its bag,
// worn pieces and skills, the gold and diamond counters, mail, sect, shared storage, world-boss and arena data, and
// the rules that change that copy from answers and pushes. Queries hand out the stored records themselves, so a
// page that patches a returned record patches the client state. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/item_ids.h"
#include "protocol/protocol.h"
#include "tables/records/world.h"

namespace net {
class SocketTcp;
}

// An event about the mail that carries one text. Nothing raises it yet; it is the form a mail notice takes.
struct MailEvent {
    std::string text;
};

class ServerData {
  public:
    ServerData() = delete;

    using ItemPtr = Shared<LogicSer::Item>;

    // The name of the event raised when the role's attributes are replaced.
    static constexpr std::string_view AttributeChange = "AttributeChange";
    // The name of the event raised when a sect seat changes hands.
    static constexpr std::string_view MenPaiReplaced = "门派替换";

    // Counters of their own: taken from the bag's entries 3000 and 3001 when the role is stored, then changed by
    // signed amounts; the bag entries keep the count they arrived with.
    static inline int64_t goldCnt = 0;
    static inline int64_t diamondCnt = 0;
    static inline Serializer::List<Shared<LogicSer::Mail>> mailBox;
    // Skill position (0 to 5) to skill id.
    static inline Serializer::Map<int32_t, int32_t> posSkillList;
    static inline Shared<LogicSer::MenPaiData> menPaiData;
    static inline Shared<LogicSer::ResGetStorageData> storage;
    static inline Shared<LogicSer::AccountInfo> userInfo;
    static inline Shared<LogicSer::ResInstanceData> instanceData;
    static inline Shared<LogicSer::ResPkBattleData> pkBattleData;

    // The connection on which the client state sends the automatic decompose and hears the sect-seat push. The game
    // session installs it when it opens the game connection, and installs null before it lets that connection go.
    static void UseGameConnection(net::SocketTcp* connection);

    // --- The role.
    static const Shared<LogicSer::GamePlayer>& GetRoleData() { return player_; }
    static const Shared<LogicSer::GamePlayer>& gamePlayerData() { return player_; }
    // Stores the role and rebuilds what derives from it: counters, power baseline, top bar, skill positions,
    // costume and sect standing. An empty role only forgets the old one.
    static void gamePlayerData(Shared<LogicSer::GamePlayer> player);
    static void SetRoleData(Shared<LogicSer::GamePlayer> player) { gamePlayerData(std::move(player)); }
    // Forgets the role and what derives from it. Mail, account, skill positions, world-boss and arena data and the
    // costume stay.
    static void ClearData();
    // The midnight reset of the day's counters.
    static void ResetData();

    // The role's uid, map and pass record; 0 or false with no role.
    static int64_t UUID();
    static int32_t curMap();
    // Sets the map and answers the previous one; 0 and no change with no role.
    static int32_t setCurMap(int32_t map);
    // Whether the role has passed the map; the pass record's value is not looked at.
    static bool CheckMapPass(int32_t mapID);
    // The role's attributes, or a new all-zero set with no role.
    static Shared<LogicSer::Attribute> GetRoleAttribute();
    // Replaces the role's attributes and raises AttributeChange; nothing with no role.
    static void SetRoleAttribute(Shared<LogicSer::Attribute> a);
    static void SetNewName(std::string newName);

    static int32_t fashion() { return fashion_; }
    static void fashion(int32_t value);

    // --- Skills.
    static Shared<LogicSer::SkillInfo> GetSkillInfo(int32_t skillId);
    static bool checkHasSkill(int32_t skillId);
    static bool checkSkillOnPos(int32_t skillId);
    // Learns a skill at level 1 unless the role has it.
    static void AddSkillToList(int32_t id);
    // Forgets the skill and clears the first position holding it; the role's own position list is not changed.
    static void RemoveSkill(int32_t id);

    // --- The bag and the worn pieces.
    static ItemPtr FindWearingEquipByType(LogicSer::EquipType tp);
    // The unworn equipment entry, else the goods entry, else (with all) the worn piece with that uid.
    static ItemPtr FindItemInPackageByUid(int64_t itemUid, bool all);
    // The first goods entry of the item, else the first unworn equipment entry.
    static ItemPtr FindItemInPackageByItemId(int32_t itemId);
    // Whether the bag holds at least count of the item; goods and unworn equipment only.
    static bool CheckItemEnough(int32_t itemId, int64_t count);

    // Applies an item-change list: every addition, with the gain animation, before every removal; Cover entries
    // change nothing.
    static void ReadItemChange(std::span<const ItemPtr> itemChangeList);
    // Adds items in order: experience, gold and diamonds to their counters, equipment to the bag (then the
    // automatic decompose), skill books as their skill, other goods stacked by uid. With show each gain flies to the
    // top bar.
    static void AddItemToPackage(std::span<const ItemPtr> items, bool show);
    static void AddItemToPackage(ItemId itemId, int64_t count, bool show);
    // Removes each item by its uid and count, in order.
    static void RemoveItemFromPackage(std::span<const ItemPtr> bean);
    // Removes count of the bag entry itemUid; the uids 3000 and 3001 lower the gold and diamond counters.
    static void RemoveItemFromPackage(ItemUid itemUid, int64_t count);
    // Removes count of the first goods entry of the item; 3000 and 3001 lower the counters.
    static void RemoveItemFromPackage(ItemId itemId, int64_t count);

    // Adds experience and levels up while the bar is full and a next level exists.
    static void AddExp(int64_t exp);
    // Add a signed change to the counter, then refresh the top bar.
    static void SetGoldCnt(int64_t cnt);
    static void SetDiamondCnt(int64_t cnt);

    // --- Automatic decompose of new equipment, per role in the preferences.
    static bool takePart_fanpin();
    static void takePart_fanpin(bool value);
    static bool takePart_shangpin();
    static void takePart_shangpin(bool value);
    static bool takePart_jingpin();
    static void takePart_jingpin(bool value);
    static int32_t takPart_minLevel();
    static void takPart_minLevel(int32_t value);
    // Asks the server to decompose these pieces; they stay in the copy until its pushes remove them.
    static void takePartEquip(std::vector<int64_t> uids);

    // --- Shared storage.
    static ItemPtr FindItemInCommonStorageByUid(int64_t itemUid);
    static void AddItemToCommonStorage(ItemPtr item);
    static void RemoveItemFromCommonStorage(int64_t itemUid, int64_t cnt);

    // --- Mail.
    static Shared<LogicSer::Mail> FindMail(std::string_view uid);
    static void DeleteMail(std::string_view uid);
    // Whether a mail is not yet both read and emptied of its reward.
    static bool HaveNotTakeMail();

    // --- Account and sect.
    // The signed-in account's name; empty before the account is stored.
    static std::string AccountName();
    static const PlanTable::SystemUnlock* GetSystemUnlockCnf(int32_t tp);
    static const Shared<LogicSer::ResSelfMenPaiData>& menPaiPageData() { return menPaiPageData_; }
    // Stores the sect page data (also an empty one) and listens for the sect-seat push.
    static void menPaiPageData(Shared<LogicSer::ResSelfMenPaiData> value);
    // The sect-seat push: the new holder and the replaced member change places in the member list.
    static void OnMenPaiReplace(const LogicSer::MenPaiReplaceNotify& notify);
    // A join the server took: the standing names the sect, made with only its id and name when there was none. The
    // role's own record is the same one, since the library, the hall and the daily reset read that.
    static void JoinMenPai(int32_t sectId, const Text& sectName);
    // A leave the server took: the role has no standing any more, in either place.
    static void LeaveMenPai();

  private:
    static void AutoDecompose();
    static void RegisterSeatPush();
    static LogicSer::Package* Bag();

    static inline Shared<LogicSer::GamePlayer> player_;
    static inline Shared<LogicSer::ResSelfMenPaiData> menPaiPageData_;
    static inline int32_t fashion_ = 0;
    static inline net::SocketTcp* gameNet = nullptr;
};
