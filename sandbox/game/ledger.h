// Costs and gains of one answer. Every cost is checked before anything changes; then the role's bag, currencies,
// experience and skills change, and the client hears it as one item-change push (3003) ahead of the answer, the
// currencies carrying their own uids, 3000 and 3001. Attribute changes go out as 3001.
#pragma once

#include <cstdint>
#include <vector>

#include "wire/service.h"
#include "world/records.h"

namespace sandbox {

inline constexpr int32_t kGold = 3000;
inline constexpr int32_t kDiamond = 3001;
inline constexpr int32_t kExperience = 9999;

struct Price {
    int32_t itemId = 0;
    int64_t count = 0;
};

class Ledger {
  public:
    Ledger(Exchange& exchange, RoleRecord& role) : exchange(exchange), role(role) {}

    // Refuses at once when the role, after the costs already noted, cannot pay this one. A zero price costs nothing.
    void Cost(Price price);
    // A drop group is drawn from that many times, and what it yields is gained: a bag holds no group.
    void Gain(int32_t itemId, int64_t count);
    // Removes one held entry (a piece of equipment, or count of a stack) by its uid.
    void Remove(int64_t itemUid, int64_t count);
    // Applies everything noted and pushes the change list; show opens the client's reward window. Returns the list,
    // for an answer that also names what was won.
    Serializer::List<Shared<LogicSer::Item>> Commit(bool show = false);
    // Applies everything noted without telling the client of the items: for gains that the client adds to its copy
    // itself, from the answer that carries them (battle drops, idle and fast rewards). Returns the change list.
    Serializer::List<Shared<LogicSer::Item>> Settle();

    // How much of an item id the role holds: the currencies, or the goods of that id.
    static int64_t Held(const LogicSer::GamePlayer& player, int32_t itemId);

  private:
    void Gain(int32_t itemId, int64_t count, int depth);
    Serializer::List<Shared<LogicSer::Item>> Apply();
    void RefreshAttributes(const std::vector<uint8_t>& before);

    Exchange& exchange;
    RoleRecord& role;
    std::vector<Price> costs;
    std::vector<Price> gains;
    std::vector<std::pair<int64_t, int64_t>> removals;
};

// Sends the role's total attributes (3001); show asks for the combat-power popup. Commit sends them by itself when
// its changes moved them.
void PushAttributes(Exchange& exchange, RoleRecord& role, bool show);

}  // namespace sandbox
