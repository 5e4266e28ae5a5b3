// The sect hall: the nine officer seats of the player's sect, each drawn from the client's copy of the member list,
// and the challenge of a seat one rank above the player's own, whose battle replays on a page of its own. The hall
// also leads to the welfare and the sect's options.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/protocol.h"

class BattleInstance;

// The member list's entry under a uid, or none.
Shared<LogicSer::MenPaiPerson> FindMenPaiPerson(int64_t uid);

// What a tap on a held seat may do, by the player's rank and the holder's: challenge only one rank up.
enum class SeatChallenge { Allowed, SameRank, Lower, TooHigh };
SeatChallenge ChallengeOf(int32_t holderRank, int32_t ownRank);

// One seat of the hall: empty, or its holder's head and name with the seat's title.
class Seat final : public engine::ComponentOf<Seat> {
  public:
    int64_t roleUID = -1;  // -1: empty
    bool isNPC = false;
    int32_t SeatID = 0;
    std::string SeatName;
    std::function<void(int32_t)> Click;

    int64_t RoleUID() const { return roleUID; }
    bool IsNPC() const { return isNPC; }

    Shared<LogicSer::MenPaiPerson> FindRoleInfo() const { return FindMenPaiPerson(roleUID); }
    void UpdateUI();

    void Start() override;
};

class MasterHome final : public engine::ComponentOf<MasterHome> {
  public:
    static constexpr const char* kTemplate = "UI/Secondary/MasterHome";
    static constexpr float kOwnBoxSeconds = 1;

    std::vector<engine::Ref<Seat>> seatList;

    void SectName(const std::string& name);
    const std::string& SectName() const { return sectName; }
    void AddSeat(const std::string& path, int32_t seatId, const std::string& title);
    void UpdateUI();
    void OnSeatClick(int32_t seatId);
    void StartBattle(int64_t uid);
    // The answer to a seat challenge: its fight replays on the battle page opened for it.
    void OnReplaceAnswer(const Shared<LogicSer::ResMenPaiReplaceOfficer>& answer);
    static Shared<LogicSer::MenPaiPerson> FindRoleInfo(int64_t uid) { return FindMenPaiPerson(uid); }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void SlideOwnBox();
    void OnBattleEnd(BattleInstance& battle, bool succeed);
    // A challenge the server refused, or lost with the connection, leaves no battle to watch.
    void AbandonBattle();
    void OnDisconnect();

    std::string sectName;
    engine::Ref<engine::Node> headBox;
    engine::Ref<BattleInstance> battlePage;
    engine::Vec2 headBoxHome{};
    bool waitingForBattle = false;
};
