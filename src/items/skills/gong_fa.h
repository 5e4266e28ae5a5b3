// The martial-arts panel of the main screen: five training kinds, one trained at a time, with a countdown over it
// that asks the server for a training reward every 11 s for as long as the client runs, shown or not; the bonus of
// a kind's level as a tip; and the doors to the skill page and the chest loft.
#pragma once

#include <cstdint>

#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "protocol/protocol.h"

class GongFa final : public engine::ComponentOf<GongFa> {
  public:
    static constexpr const char* kTemplate = "gongfa/gongfa";

    LogicSer::LianGongType curLianGongTp = LogicSer::LianGongType::None;
    // Seconds since 1970 before which no reward is asked for.
    int64_t lastSendTime = 0;
    engine::Tween animation;
    engine::Ref<engine::Text> curLevelText;
    engine::Ref<engine::Image> curExpVal;
    engine::Ref<engine::Node> lianGongTips;
    engine::Ref<engine::Text> lianGongTipsText;

    void FlashLianGongBtn();
    // The role's record of the kind, added at level 0 when it has none.
    static Shared<LogicSer::LianGongData> getLianGongData(LogicSer::LianGongType tp);
    void annimationState(engine::Image& image, int64_t sec);
    void checkCanSend();
    void FlashLianGongTip(LogicSer::LianGongType tp);

    void Awake() override;
    void OnEnable() override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void Choose(LogicSer::LianGongType kind, const std::string& name);
    void OnReward(const LogicSer::ResLianGongRewardTake& answer);
    void DrawProgress(const LogicSer::LianGongData& data, engine::Text* level, engine::Image* progress);
};
