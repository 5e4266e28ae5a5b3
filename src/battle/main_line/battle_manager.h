// The combat screen's controller: the registry of battle scenes, one a kind for the whole run; the endless main-line
// loop (ask for a battle, replay it, ask again, with a revival after a defeat and a watchdog that restarts a stalled
// loop); the stage bar, the map's name, background and music; the idle and fast-battle rewards, the drop list and the
// potion in use.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "battle/progress_bar_invoker.h"
#include "battle/replay/battle_instance.h"
#include "battle/replay/role.h"
#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "net/server_data.h"
#include "protocol/protocol.h"
#include "toolkit/infinity_scroll_view.h"
#include "toolkit/task_helper.h"

class BattleManager final : public engine::ComponentOf<BattleManager> {
  public:
    // The kinds of battle scene; each page that shows a battle keeps its scene under its kind.
    enum class BattleType : int32_t {
        MainLine = 0,
        InstanceBattle = 1,
        EndlessBattle = 2,
        MenPaiBattle = 3,
        ArenaPK = 4,
    };

    static constexpr double kWatchdogMills = 5000;
    static constexpr float kReviveSeconds = 5;
    static constexpr float kStageBarSeconds = 0.5f;
    static constexpr int32_t kFastBattleLimit = 3;
    static constexpr int32_t kFastBattleLimitWithCard = 5;
    static constexpr double kIdleRewardCooldownMills = 60000;
    static constexpr int kRewardRowLength = 6;
    static constexpr const char* kNoParentWarning = "must set parent before create an new battle instance";
    static constexpr const char* kConfirmBattleEndToast = "战斗结束时自动切换地图";
    static constexpr const char* kReviving = "复活中...";
    static constexpr const char* kLastBattleKey = "LastBattleDataInGame";

    // The component of the combat screen, set when it is created.
    static inline engine::Ref<BattleManager> instance;
    // The battle scenes by kind; an entry, once made, stays for the whole run.
    static inline std::map<BattleType, engine::Ref<BattleInstance>> battleTypeMap;

    // The scene of a kind. When there is none and a parent is given, one is built from the battle scene's template
    // under it, set up and registered; without a parent, none, with a warning.
    static BattleInstance* FindBattleInstanceWithType(BattleType type, engine::Node* parent);
    // Registers a scene that a page owns; the first registration of a kind stays.
    static void RegisterBattleInstanceWithType(BattleType type, BattleInstance* battle);
    // Forgets every scene, for a test that makes a new engine.
    static void ForgetBattleInstances() { battleTypeMap.clear(); }

    engine::Ref<ProgressBarInvoker> deadProgress;
    engine::Ref<ProgressBarInvoker> progress_bar;
    // The drop list of the current map, merged by item id; the list keeps copies, since the bag holds the records
    // the replay dropped.
    std::map<int64_t, Shared<LogicSer::Item>> rewardItemList;
    engine::Ref<InfinityScrollView> placementRewardContent;
    std::function<void()> listenBattleEndClear;
    engine::Ref<engine::Text> danYaoText;
    float progress = 0;
    engine::Ref<Role> mainRole;
    bool battleInit = false;
    TaskHelper::Cell taskCell;
    bool mainRoleDeadInMainBattle = false;
    bool battleSend = false;

    // Starts or restarts the main-line loop; the shell calls it when the main screen has loaded.
    void StartBattle();
    // Asks for the next battle, unless one replays, the role revives or a request is pending; a refused one is
    // pending while the notice of its refusal stands.
    void SendBattleRequest();
    // Stops the loop: the watchdog, the revival, the pending request, the scene's units and the drop list.
    void StopBattleForNow(const std::function<void()>& unused = {});
    // Runs the action once at the end of the next main-line battle, in place of one stored before.
    void ConfirmBattleEnd(std::function<void()> action);
    // The server confirmed a new map, which the client state already holds.
    void ChangeMap();
    // Whether the main-line scene exists and replays a battle.
    bool InBattle() const;
    // The stage bar from the progress and the current map.
    void FlashBar();
    // The current map's name, background and music on the main-line scene.
    void flashMapBg();
    // Mutes the main-line scene while another tab covers it.
    void SetMuted(bool muted);
    // Whether the main-line battle exists with its combat view hidden.
    static bool MainLineMuted();

    // The potion in use: its item id and the main-line battles it still lasts. Setting it redraws the label.
    const Shared<LogicSer::SimpleItem>& danYao() const { return danYao_; }
    void setDanYao(Shared<LogicSer::SimpleItem> potion);

    // The drop list: merges dropped records and redraws; empties it.
    void PutInPlacementRewardList(std::span<const ServerData::ItemPtr> items);
    void ClearPlacementRewardList();
    // The reward window over the items listed (those removed left out) and the idle time they cover; while it
    // stands, a later list joins the one it shows.
    void showRewardList(std::span<const Shared<LogicSer::Item>> items, int32_t seconds);
    // The reward window's line over an idle time in seconds.
    static std::string RewardWindowTime(int64_t seconds);
    // The items the open reward window shows and its closing applies.
    const std::vector<Shared<LogicSer::Item>>& RewardShown() const { return rewardShown; }

    void Awake() override;
    void OnDestroy() override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    BattleInstance* MainLineScene();
    void OnBattleAnswer(const Shared<LogicSer::ResOpenMainBattle>& answer);
    void listenMainBattleEnd(bool succeed, const Shared<LogicSer::ResOpenMainBattle>& answer);
    void MainRoleDeadInvoker(float seconds, std::function<void()> end);
    void OnDisconnect();
    void ConsumeDanYaoRound();
    void FlashDanYao();
    void idleReward();
    void BindDropList();
    void OnOfflineRewardTap();
    void OnFastBattleTap();
    void CloseRewardWindow();
    void FlashDropList();
    void ToggleDropList();

    Shared<LogicSer::SimpleItem> danYao_;
    engine::Ref<engine::Node> rewardWindow, dropContent;
    engine::Ref<engine::Text> dropToggleLabel;
    std::function<bool()> fastBattleGate;
    bool idleCooldown = false;
    TaskHelper::Cell idleCooldownTask, reviveTask;
    std::vector<Shared<LogicSer::Item>> rewardShown;
    int64_t rewardSeconds = 0;
    std::vector<Shared<LogicSer::Item>> dropRows;
    // Counts the loop's stops, so that neither an answer to a request sent before a stop nor a revival running then
    // carries the stopped loop on.
    int64_t loopEpoch = 0;
    // The pending request was refused.
    bool refused = false;
};

// What the cell of a main-line map on the home tab shows: its picture, name, power needed, pass time and the mark of
// the player's current map.
class MapItem final : public engine::ComponentOf<MapItem> {
  public:
    void UpdateUI(int32_t mapId);
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void FindChildren();
    bool found = false;
    engine::Ref<engine::Image> back, head;
    engine::Ref<engine::Text> title, passTimeText, expInfo, battleCnt;
    engine::Ref<engine::Node> state, state02, passTime;
};

// The texts of a passed map's cell from its pass time in milliseconds; the exp rate is empty for a time of 0.
namespace MapItemTexts {
std::string PassTime(int64_t mills);
std::string ExpRate(int32_t monMaxCnt, int32_t normalMonExp, int64_t mills);
}  // namespace MapItemTexts
