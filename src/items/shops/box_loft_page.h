// The chest page: ten cells of chests bought for gold or diamonds, rewards paid for by watching an advert (a daily
// cap per kind) and a bonus after every five adverts. The server decides what each gives and pushes it; the page
// keeps the account's advert counters up to date from its own answers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/protocol.h"

class BoxLoftPage final : public engine::ComponentOf<BoxLoftPage> {
  public:
    static constexpr const char* kTemplate = "UI/Secondary/BoxLoftPage";
    static constexpr int32_t MaxFanPinTimes = 1;
    static constexpr int32_t MaxJingPinTimes = 1;
    static constexpr int32_t MaxGoldTimes = 5;
    static constexpr int32_t MaxDiamondTimes = 3;
    static constexpr int32_t kAdvertsPerBonus = 5;
    static constexpr size_t kCells = 10;
    static constexpr std::array<const char*, kCells> kCellPaths = {
        "Title01/Item01", "Title01/Item02", "Title01/Item03", "Title02/Item01", "Title02/Item02",
        "Title02/Item03", "Title02/Item04", "Title03/Item01", "Title03/Item02", "Title03/Item03"};

    std::array<engine::Ref<engine::Node>, kCells> _boxItemList;

    void Awake() override;
    void OnEnable() override { RefreshBoxState(); }
    void RemapRefs(const engine::RefRemap& remap) override;

    void RefreshBoxState();
    void OnItemClick(size_t itemIndex);
    void OpenAD(LogicSer::AdRewardType adType);
    void SendBoxBuy(LogicSer::GameBoxType tp);

  private:
    void SetTime(size_t cell, const std::string& text);
};

// The account's advert counters in the client state; made empty when the account brought none.
LogicSer::AdTimesInfo& TodayAdTimes();
// Today's counter of an advert kind and its daily cap; none for a kind without one.
int32_t* AdCounter(LogicSer::AdTimesInfo& times, LogicSer::AdRewardType type);
int32_t AdCap(LogicSer::AdRewardType type);
// The advert's name in the usage log and the video request.
const char* AdName(LogicSer::AdRewardType type);
