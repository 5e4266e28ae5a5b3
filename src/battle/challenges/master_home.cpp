/*
 * Draws the sect hall and carries a seat challenge from the tap to its result. Awake builds the
 * seats from a fixed table, and UpdateUI deals the members on the client's list out to them by
 * rank. A tap reaches OnSeatClick, which refuses or asks for confirmation; StartBattle then opens
 * the battle page and sends the request, and the answer starts the replay whose end lowers the
 * day's count and redraws the hall. A flag marks the time between request and answer, and only
 * during it may a failed or lost request close the battle page.
 */
#include "battle/challenges/master_home.h"

#include <fmt/format.h>

#include "battle/challenges/challenge_scenes.h"
#include "battle/main_line/battle_manager.h"
#include "battle/replay/battle_instance.h"
#include "boot/assets/load_extend.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "platform/log.h"
#include "toolkit/event_manager.h"
#include "toolkit/scene_tree.h"
#include "ui/extent_of_tips.h"
#include "ui/tips_manager.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

using Rank = LogicSer::MenPaiPersonType;

// The seats in id order: their path, title and the rank that fills them.
struct SeatPlace {
    const char* path;
    const char* title;
    Rank rank;
};
// A seat's index here is its id, and seats of one rank are filled in this order. The four
// GuilderZhangLao seats, ids 5 to 8, thus take the first four members of that rank, and a fifth
// gets no seat.
constexpr SeatPlace kSeats[] = {
    {"Background/Leader", "帮主", Rank::GuilderMain},         {"Background/Left", "左使", Rank::GuilderShizhe},
    {"Background/Right", "右使", Rank::GuilderShizhe},        {"Background/Protect01", "护法", Rank::GuilderHufa},
    {"Background/Protect02", "护法", Rank::GuilderHufa},      {"Background/Elder01", "长老", Rank::GuilderZhangLao},
    {"Background/Elder02", "长老", Rank::GuilderZhangLao},    {"Background/Disciple01", "长老", Rank::GuilderZhangLao},
    {"Background/Disciple02", "长老", Rank::GuilderZhangLao},
};

net::SocketTcp* Net() { return LogicService::instance ? LogicService::instance->net.get() : nullptr; }

// Null without a player or without sect data, so callers check it each time. The pointer leads
// into the live client state, which is why OnBattleEnd can lower the count through it.
LogicSer::MenPaiData* Standing() {
    const auto& player = ServerData::GetRoleData();
    return player && player->RoleMenPaiData ? player->RoleMenPaiData.get() : nullptr;
}

// A path the layout lacks is passed over, so a missing label never stops the rest of the drawing.
void SetText(engine::Node& parent, std::string_view path, const std::string& text) {
    if (auto* shown = Utils::FindQuietly<engine::Text>(parent, path)) shown->text = text;
}

}  // namespace

// Empty both when no member list is loaded and when the uid is not on it, so a caller needs only
// one test.
Shared<LogicSer::MenPaiPerson> FindMenPaiPerson(int64_t uid) {
    const auto& data = ServerData::menPaiPageData();
    if (!data) return {};
    const auto found = data->PersonList.find(uid);
    return found == data->PersonList.end() ? Shared<LogicSer::MenPaiPerson>{} : found->second;
}

// Works on the difference of the rank numbers, where a higher number is a higher rank. With an own
// rank of 2, a holder of 3 gives 1 and is allowed, 4 gives 2 and is too high, 1 gives -1 and is
// lower.
SeatChallenge ChallengeOf(int32_t holderRank, int32_t ownRank) {
    const int32_t d = holderRank - ownRank;
    if (d == 0) return SeatChallenge::SameRank;
    if (d == 1) return SeatChallenge::Allowed;
    if (d < 0) return SeatChallenge::Lower;
    return SeatChallenge::TooHigh;
}

// --- Seat.

void Seat::Start() {
    // The button's action holds a Ref and not the bare pointer, so a tap after the seat is gone
    // does nothing.
    engine::Ref<Seat> self = this;
    Utils::Btn(GetNode(), [self] {
        if (!self || !self->Click) return;
        // Called through a copy, so the function stays alive even if the call replaces Click or
        // destroys the seat.
        const auto click = self->Click;
        click(self->SeatID);
    });
}

// Draws from roleUID and isNPC, which MasterHome::UpdateUI sets just before. The member is looked
// up anew each time, and a uid no longer on the list is drawn as an empty seat.
void Seat::UpdateUI() {
    engine::Node& self = GetNode();
    engine::Node* box = self.Find("HeadBox");
    auto* own = self.GetComponent<engine::Image>();
    engine::Node* label = self.Find("Text");
    const auto holder = roleUID == -1 ? Shared<LogicSer::MenPaiPerson>{} : FindRoleInfo();
    const bool held = roleUID != -1 && holder;
    // A held seat hides its chair but still takes the tap: the picture turns clear rather than off.
    if (own) own->color.a = held ? 0.f : 1.f;
    UtilsExtend::TryActive(label, !held);
    UtilsExtend::TryActive(box, held);
    if (!held || !box) return;
    // An NPC's picture is found by its RoleId among the monster heads, a player's by the head
    // image name in the entry.
    if (auto* head = Utils::FindQuietly<engine::Image>(*box, "Head"))
        head->sprite = isNPC ? HotfixHost::LoadExtend::LoadMonsterHead(static_cast<int32_t>(holder->RoleId))
                             : HotfixHost::LoadExtend::LoadHeadImg(holder->HeadImg.str());
    SetText(*box, "Name/Text", holder->Name.str() + "\n" + SeatName);
    // The light marks the seat held by the role now being played.
    UtilsExtend::TryActive(box->Find("Light"), roleUID == ServerData::UUID());
}

// --- The hall.

void MasterHome::RemapRefs(const engine::RefRemap& remap) {
    // Covers the Refs kept as members; a new Ref member has to be added here as well.
    for (auto& seat : seatList) remap(seat);
    remap(headBox);
    remap(battlePage);
}

void MasterHome::SectName(const std::string& name) {
    sectName = name;
    SetText(GetNode(), "Title/Text", name + "聚义厅");
}

void MasterHome::Awake() {
    engine::Node& self = GetNode();
    const auto& sect = ServerData::menPaiData;
    platform::log::Info("sect hall of {} ({} members)", sect ? sect->MenPaiName.str() : std::string("no sect"),
                        ServerData::menPaiPageData() ? ServerData::menPaiPageData()->PersonList.size() : 0);
    // Goes through the setter so that the title is drawn too. Without a sect the name is empty and
    // the title shows only its fixed ending.
    SectName(sect ? sect->MenPaiName.str() : std::string());
    auto bind = [&](const char* path, std::function<void()> action) {
        if (engine::Node* node = self.Find(path)) Utils::Btn(*node, std::move(action));
    };
    bind("Return", [] { UIManager::CloseSecondaryPage(); });
    bind("Welfare", [] { UIManager::OpenDialog(PageType::GetWelfare); });
    bind("Donate", [] { ExtentOfTips::Fly("暂未开放"); });
    bind("Setting", [] { UIManager::OpenDialog(PageType::MenPaiOption); });
    headBox = self.Find("Background/HeadBox");
    // Taken once, before any slide: SlideOwnBox moves the box off its place, and a position read
    // during the tween would become a wrong home.
    if (headBox) headBoxHome = headBox->anchoredPosition;
    for (size_t id = 0; id < std::size(kSeats); ++id)
        AddSeat(kSeats[id].path, static_cast<int32_t>(id), kSeats[id].title);
    EventManager::Add(LogicService::kDisconnectEvent, this, &MasterHome::OnDisconnect);
}

void MasterHome::OnDestroy() {
    EventManager::Remove(LogicService::kDisconnectEvent, EventListener::Of(this, &MasterHome::OnDisconnect));
}

// UpdateUI and OnSeatClick use the id as an index into seatList, so seats must be added in id
// order from 0. A Seat already on the node is used again instead of adding a second one.
void MasterHome::AddSeat(const std::string& path, int32_t seatId, const std::string& title) {
    engine::Node* node = GetNode().Find(path);
    if (!node) return platform::log::Error("the hall's seat {} is missing", path);
    auto* seat = node->GetComponent<Seat>();
    if (!seat) seat = node->AddComponent<Seat>();
    seat->SeatID = seatId;
    seat->SeatName = title;
    engine::Ref<MasterHome> self = this;
    seat->Click = [self](int32_t id) {
        if (self) self->OnSeatClick(id);
    };
    seatList.emplace_back(seat);
}

void MasterHome::OnEnable() {
    const auto* standing = Standing();
    // GuilderMenTu has no seat in the table, so a player of that rank is shown in a box of his
    // own, filled from the role data and not from the member list.
    if (headBox && standing && standing->MenPaiLv == Rank::GuilderMenTu) {
        headBox->SetActive(true);
        if (const auto& player = ServerData::GetRoleData()) {
            if (auto* head = Utils::FindQuietly<engine::Image>(*headBox, "Head"))
                head->sprite = HotfixHost::LoadExtend::LoadHeadImg(player->HeadImg.str());
            SetText(*headBox, "Name/Text", player->Name.str() + "\n门徒");
        }
        SlideOwnBox();
    } else {
        UtilsExtend::TryActive(headBox.Get(), false);
    }
    UpdateUI();
}

void MasterHome::SlideOwnBox() {
    const int32_t halfHeight = static_cast<int32_t>(engine::Engine::ScreenSize().y) / 2;
    // Starts the box 300 units beyond half the screen height: a height of 1280 gives 640 and a
    // start at -940. Only y changes, so the box rises straight to its home.
    const float below = -static_cast<float>(halfHeight) - 300;
    headBox->anchoredPosition = {headBoxHome.x, below};
    engine::TweenAnchoredPosition(*headBox, headBoxHome, kOwnBoxSeconds).SetEase(engine::Ease::OutQuart);
}

// Works in two passes: the members are first sorted into one queue per rank, then each seat takes
// the next of its rank. Run again after a fight, it rebuilds every seat from the current list.
void MasterHome::UpdateUI() {
    const auto* standing = Standing();
    // After leaving there is no sect left to draw; the seats keep what they showed.
    if (!standing) return;
    // Indexed by the rank's number, as is taken below, so the rank of every seat in the table must
    // stay below 5.
    std::vector<std::pair<int64_t, bool>> queues[5];
    std::pair<int64_t, bool> leader{-1, false};
    bool hasLeader = false;
    if (const auto& data = ServerData::menPaiPageData()) {
        for (const auto& [uid, person] : data->PersonList) {
            if (!person) continue;
            const std::pair<int64_t, bool> entry{uid, person->Kind == LogicSer::ObjectKind::Npc};
            switch (person->TypeOfPerson) {
                case Rank::GuilderMain:
                    // Should the list hold two leaders, the one visited last is shown.
                    leader = entry;
                    hasLeader = true;
                    break;
                case Rank::GuilderShizhe:
                case Rank::GuilderHufa:
                case Rank::GuilderZhangLao: queues[static_cast<int32_t>(person->TypeOfPerson)].push_back(entry); break;
                default: break;
            }
        }
    }
    size_t taken[5] = {};
    for (size_t id = 0; id < seatList.size() && id < std::size(kSeats); ++id) {
        Seat* seat = seatList[id].Get();
        if (!seat) continue;
        // Starts as empty, so a seat with nobody left for it is cleared of its former holder. With
        // one GuilderHufa member, seat 3 takes him and taken becomes 1; for seat 4 the test 1 < 1
        // fails and it stays empty.
        std::pair<int64_t, bool> entry{-1, false};
        const auto rank = static_cast<int32_t>(kSeats[id].rank);
        if (kSeats[id].rank == Rank::GuilderMain) {
            if (hasLeader) entry = leader;
        } else if (taken[rank] < queues[rank].size()) {
            entry = queues[rank][taken[rank]];
        }
        ++taken[rank];
        seat->roleUID = entry.first;
        seat->isNPC = entry.second;
        seat->UpdateUI();
    }
    // Only hides the box: a player who has risen from GuilderMenTu loses it at the next redraw,
    // while showing it is left to OnEnable.
    if (standing->MenPaiLv != Rank::GuilderMenTu) UtilsExtend::TryActive(headBox.Get(), false);
    SetText(GetNode(), "ChallengeTime", fmt::format("今日剩余挑战次数：{}", standing->LeftReplaceBattleTimes));
}

void MasterHome::OnSeatClick(int32_t seatId) {
    const auto* standing = Standing();
    // A hall still open after leaving the sect has nobody left to challenge for.
    if (!standing || !ServerData::menPaiData) return;
    // Tested before the seat itself, so once the count is 0 even a tap on an empty seat gets this
    // message.
    if (standing->LeftReplaceBattleTimes == 0) return ExtentOfTips::Fly("请明日再来挑战");
    if (seatId < 0 || seatId >= static_cast<int32_t>(seatList.size()) || !seatList[seatId]) return;
    const Seat& seat = *seatList[seatId];
    if (seat.roleUID == -1) return;
    const auto holder = seat.FindRoleInfo();
    if (!holder) return;
    // Compares with every role of the account, not just the one being played, and comes before the
    // rank test, so this message wins over those about rank.
    if (ServerData::userInfo)
        for (const auto& role : ServerData::userInfo->Roles)
            if (role && role->RoleUid == seat.roleUID) return ExtentOfTips::Fly("不能与自己账号下的角色对战");
    switch (ChallengeOf(static_cast<int32_t>(holder->TypeOfPerson), static_cast<int32_t>(standing->MenPaiLv))) {
        case SeatChallenge::SameRank:
            return ExtentOfTips::Fly(seat.roleUID == ServerData::UUID() ? "不能与自己对战" : "不能同级别对战");
        case SeatChallenge::Lower: return ExtentOfTips::Fly("不能挑战比自身低的级别");
        case SeatChallenge::TooHigh: return ExtentOfTips::Fly("暂无挑战资格");
        case SeatChallenge::Allowed: break;
    }
    engine::Ref<MasterHome> self = this;
    // Keeps the uid and not the seat, since a redraw while the question is open may give the seat
    // another holder; the challenge still goes to the person named in it.
    ExtentOfTips::Confirm("确定挑战 <color=#f74141ff>" + holder->Name.str() + "</color> 吗？",
                          [self, uid = seat.roleUID] {
                              if (self) self->StartBattle(uid);
                          });
}

// The page is opened before the request goes out, so the answer finds its scene waiting. The flag
// and both handlers are also set before sending, since OnReplaceAnswer drops an answer that finds
// the flag down.
void MasterHome::StartBattle(int64_t uid) {
    net::SocketTcp* net = Net();
    if (!net) return;
    PageArgs args;
    args._buttonPlace = ButtonPlace::None;
    engine::Node* page = UIManager::OpenSecondaryPage(PageType::MasterHomeBattle, args);
    auto* scene = page ? page->GetComponent<BattleInstance>() : nullptr;
    if (!scene) return platform::log::Error("the sect battle page has no battle scene");
    ChallengeScenes::FitFieldToPage(*scene, PageType::MasterHomeBattle);
    BattleManager::RegisterBattleInstanceWithType(BattleManager::BattleType::MenPaiBattle, scene);
    engine::Ref<MasterHome> self = this;
    battlePage = scene;
    waitingForBattle = true;
    net->RegistFunc<LogicSer::ResMenPaiReplaceOfficer>(LogicSer::MsgId::MenPaiReplaceOfficer,
                                                       [self](const Shared<LogicSer::ResMenPaiReplaceOfficer>& answer) {
                                                           if (self) self->OnReplaceAnswer(answer);
                                                       });
    // A failed request ends here. If the disconnect event has already given the challenge up, the
    // lowered flag makes this second call do nothing.
    net->ListenMsgIdWait(LogicSer::MsgId::MenPaiReplaceOfficer, [self](bool error) {
        if (error && self) self->AbandonBattle();
    });
    net->SendDataToServer<LogicSer::ReqMenPaiReplaceOfficer>(
        LogicSer::MsgId::MenPaiReplaceOfficer,
        [uid](LogicSer::ReqMenPaiReplaceOfficer& request) { request.PersonUid = uid; });
}

void MasterHome::OnReplaceAnswer(const Shared<LogicSer::ResMenPaiReplaceOfficer>& answer) {
    // A challenge given up on, when the connection was lost, has no page left to replay on.
    BattleInstance* battle = battlePage.Get();
    if (!battle || !waitingForBattle) return;
    // Without its record there is no fight to watch, and the page, which has no Return, would never close.
    if (!answer->BattleData) {
        platform::log::Warning("the seat challenge came back without its fight");
        return AbandonBattle();
    }
    // From here the record is in hand and the replay no longer needs the server, so a lost
    // connection leaves the page open.
    waitingForBattle = false;
    battle->readBattleData(answer->BattleData, 0, -1);
    engine::Ref<MasterHome> self = this;
    engine::Ref<BattleInstance> scene = battle;
    battle->battleEndInvoker = [self, scene](bool succeed) {
        if (self && scene) self->OnBattleEnd(*scene, succeed);
    };
}

void MasterHome::OnBattleEnd(BattleInstance& battle, bool succeed) {
    battle.ClearAllMon(true);
    // The client lowers its own copy of the count when the replay ends, won or lost, before
    // UpdateUI writes it out: 3 becomes 2 on screen.
    if (auto* standing = Standing()) --standing->LeftReplaceBattleTimes;
    UpdateUI();
    // The battle page is closed from the window's callback and by its type, so it is found even
    // when another page has been opened over it.
    TipsManager::GetInstance().ItemShowWindows({}, succeed ? "挑战成功" : "挑战失败",
                                               [] { ChallengeScenes::CloseBattlePage(PageType::MasterHomeBattle); });
}

void MasterHome::AbandonBattle() {
    if (!waitingForBattle) return;
    waitingForBattle = false;
    ChallengeScenes::CloseBattlePage(PageType::MasterHomeBattle);
}

void MasterHome::OnDisconnect() { AbandonBattle(); }
