// The bag and the character panel played against the sandbox: the workshop's way in (a new role stocked on the
// server, then entered), the storage asked for as entering the game asks for it, and the panel built as the main
// screen builds it and shown.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "items/widgets/equip_second_page.h"
#include "items/widgets/item_slot.h"
#include "workshop_fixture.h"

class BagTest : public WorkshopTest {
  protected:
    BagTest();
    ~BagTest() override;

    // Enters with the stock, then fetches the storage into the client state.
    void EnterAndLoad(const std::function<void(sandbox::World&, sandbox::RoleRecord&)>& stock);
    // Takes every goods entry but the two currencies out of the role's bag on the server.
    static void EmptyGoods(sandbox::RoleRecord& role);
    // Builds the main panel of that template in the shell's panel group and shows it.
    engine::Node& ShowPanel(const char* path);

    // The path of cell i of a grid of that many columns, by the grid's content path.
    std::string CellPath(const std::string& content, int32_t i, int32_t columns) const;
    // The first card's button of the detail window, and whether the window shows.
    static std::string WindowButton(int button = 0);
    ::testing::AssertionResult WindowShown();
    // The server's refusal, shown as a toast in red ink.
    void WaitForRefusal(const std::string& text);
    // Steps past a slide and its input mask.
    void Settle() { game.StepSeconds(2.1); }

    // What the server holds: the account's storage and its cells, and the role.
    std::vector<LogicSer::Item> ServerStorage();
    uint32_t ServerStorageSize();
    Shared<LogicSer::GamePlayer> ServerRole();
    void ChangeServer(
        const std::function<void(sandbox::World&, sandbox::AccountRecord&, sandbox::RoleRecord&)>& change);

    // Uids of a list of entries, sorted, to compare the client's copy with the server's.
    template <class List>
    static std::vector<int64_t> Uids(const List& list) {
        std::vector<int64_t> uids;
        for (const auto& item : list) uids.push_back(Deref(item).ItemUUID);
        std::sort(uids.begin(), uids.end());
        return uids;
    }

  private:
    static const LogicSer::Item& Deref(const LogicSer::Item& item) { return item; }
    static const LogicSer::Item& Deref(const Shared<LogicSer::Item>& item) { return *item; }
};
