// The role list of the sign-in screen: the account's roles, buying a role slot, and the way to the creation page.
// Entering with a role stores its state and builds the main screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/catalogue/account_records.h"
#include "protocol/catalogue/game_enums.h"

// What a role row shows.
struct PlayerBaseInfo {
    int64_t RoleID = 0;
    std::string HeadName;
    std::string Name;
    std::string Gender;
    int32_t Level = 0;
    std::string Sect;
    std::string Position;
};

// The text of a sect position; empty for a value outside the five.
std::string_view PositionText(LogicSer::MenPaiPersonType position);
PlayerBaseInfo SummaryOf(const LogicSer::RoleBaseInfo& role);
// The three lines a row shows.
std::string RoleRowText(const PlayerBaseInfo& data);

class PlayerItemInfo final : public engine::ComponentOf<PlayerItemInfo> {
  public:
    PlayerBaseInfo Data;
    std::function<void(int64_t roleId)> RoleSelected;
    std::function<void(int64_t roleId)> RoleDelete;

    void InitControl();
    void UpdateUI();
    void Select();
    void CancelSelect();
    bool Selected() const { return selected; }

  private:
    bool selected = false;
};

class RoleSelectPage final : public engine::ComponentOf<RoleSelectPage> {
  public:
    static constexpr const char* kRows = "Paper/RoleScrollView/Viewport/RoleList";
    static constexpr const char* kRowTemplate = "UI/RoleItem";
    static constexpr const char* kTip = "最大角色数量：{}";

    int32_t RoleCountMax = 0;

    void Awake() override;
    void Start() override;
    void RemapRefs(const engine::RefRemap& remap) override;

    void UpdateRoleList();
    void OpenCreateRole();
    void ExpansionRole();
    // Enters the game with that role: the loading mask, the request, then the main screen.
    void EnterGame(int64_t roleUid);

    const std::vector<engine::Ref<PlayerItemInfo>>& Rows() const { return roleList; }

  private:
    void FindControls();
    void ShowTip();
    void OnRoleSelected(int64_t roleId);
    const PlayerItemInfo* RowOf(int64_t roleId) const;

    engine::Ref<engine::Node> rows, createButton, createRole;
    std::vector<engine::Ref<PlayerItemInfo>> roleList;
};
