// The sect panel of the main screen: the sect's grounds, whose buildings are the doors to its facilities, or, for
// a role in no sect, the list of sects to join over them.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/protocol.h"

class ShiMen final : public engine::ComponentOf<ShiMen> {
  public:
    static constexpr const char* kTemplate = "shimen/shimen";
    static constexpr const char* kLockedText = "点什么点，还没开放呢";
    static constexpr const char* kNoInfoText = "江湖门派，慎重加入哦";

    engine::Ref<engine::Node> menpaiList, rowParent;

    // Shows the sect list and fills it from the server's answer.
    void loadMenList();

    void Awake() override;
    void OnEnable() override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void DrawRow(engine::Node& row, const Shared<LogicSer::MenPaiBaseInfo>& info);
    void Join(const Shared<LogicSer::MenPaiBaseInfo>& info);
};

// Whether the role belongs to a sect now.
bool InMenPai();
