// The interface shell with the item views installed over the shipped packages: the detail window built, a role in
// the client state, and items to show.
#pragma once

#include <string>

#include "items/widgets/equip_second_page.h"
#include "items/widgets/item_slot.h"
#include "ui/shell_fixture.h"

class ItemViewsTest : public ShellTest {
  protected:
    ItemViewsTest();
    ~ItemViewsTest() override;

    static Shared<LogicSer::Item> Item(int32_t id, int32_t rank = 0, int32_t lv = 0, int32_t strength = 0,
                                       int64_t count = 1);
    // A widget made from its template under a holder of 100 by 100 in the middle of the screen.
    ItemSlot& Slot();
    // The window's path, and a card's child by card position.
    static constexpr const char* kWindow = "UIManager/equipAttribute";
    std::string CardPath(int card, std::string_view child = {}) const;
    engine::Node& Card(int card);
    // Visible rows of a card's list, by their texts.
    std::vector<std::string> Rows(int card, std::string_view list);
    ::testing::AssertionResult WindowShown();
    // Steps past the slide and its input mask.
    void Settle();

    engine::Node* holder = nullptr;
};
