// The server choice: one row a game server under a morning scene of sun, sky and birds. A tap on a row asks the
// login server for that server, logs in to it, and enters the game with the account's first role, or shows the
// role list to an account that has none. "ReLogin" goes back to the sign-in page.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/controls/graphic.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/catalogue/account_records.h"
#include "protocol/catalogue/login_messages.h"

// One server row: the name and a state badge.
class ServerItem final : public engine::ComponentOf<ServerItem> {
  public:
    struct Badge {
        const char* text;
        engine::Color color;
    };
    // The badge of a state; none for a state outside 0 to 3.
    static const Badge* BadgeOf(int32_t state);

    std::string ServerName;
    std::string ServerUid;
    int32_t State = 0;
    std::function<void(const std::string& name, const std::string& uid)> ServerSelected;

    void InitControl();
    void UpdateUI();
};

class ServerSelect final : public engine::ComponentOf<ServerSelect> {
  public:
    static constexpr const char* kRows = "ServerScrollView/Viewport/ServerList";
    static constexpr const char* kBridTemplate = "loginNode/Brid";
    static constexpr const char* kBridFrames = "common_p/Brid";
    static constexpr const char* kRoleLoading = "正在加载角色数据...";
    static constexpr double kRoleLoadingSeconds = 30;
    static constexpr const char* kRecentRole = "Recently_RoleID";

    struct Entry {
        std::string name, uid;
        int32_t state = 0;
    };

    void Awake() override;
    void Start() override;
    void RemapRefs(const engine::RefRemap& remap) override;

    void ClearServerInfo() { serverList.clear(); }
    void AddServerInfo(std::string name, std::string uid, int32_t state);
    void UpdateUI();
    void ShowSun();
    void CreateBrid();
    void ClearBrid();
    void OnServerSelected(const std::string& name, const std::string& uid);
    void ReturnToLogin();

    const std::vector<Entry>& Servers() const { return serverList; }
    bool BridsCreated() const { return createdBrid; }

  private:
    void FindControls();
    void OnGameLogin(const Shared<LogicSer::AccountInfo>& info);
    void EnterWithFirstRole(const LogicSer::AccountInfo& info);
    void ShowRoleList(const LogicSer::AccountInfo& info);
    // Brings the page back off screen and the player to the sign-in page, for an entry that came to nothing.
    void BackToSignIn();

    engine::Ref<engine::Node> roleListPage, loginPage, rows, bridArea, sun, sky;
    std::vector<Entry> serverList;
    bool createdBrid = false;
};
