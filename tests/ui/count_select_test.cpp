/*
 * Checks the picker of a count between one and a maximum: first the two plain rules, clamping a
 * wish and reading typed text, then the page itself. The fixture opens the page as a dialog and
 * records what its callbacks hand on, so that each page test works the real buttons and compares
 * the records.
 */
#include <gtest/gtest.h>

#include "engine/controls/input_field.h"
#include "shell_fixture.h"
#include "ui/count_select_page.h"
#include "ui/secondary_page.h"

namespace {

TEST(CountRules, ClampToOneAndTheLargestAndReadOnlyWholeNumbers) {
    struct Case {
        int64_t wish, max, shown;
    };
    // A wish below one becomes 1 and one above the maximum becomes the maximum: 11 of 10 shows 10.
    for (const Case c : {Case{0, 10, 1}, Case{-5, 10, 1}, Case{7, 10, 7}, Case{11, 10, 10}, Case{10, 10, 10}})
        EXPECT_EQ(ClampCount(c.wish, c.max), c.shown) << c.wish << " of " << c.max;
    EXPECT_EQ(ReadCount("42"), 42);
    EXPECT_EQ(ReadCount("-3"), -3);
    EXPECT_EQ(ReadCount(""), std::nullopt);
    EXPECT_EQ(ReadCount("4x"), std::nullopt);
    // Twenty digits do not fit in int64_t; the text is refused, not cut to the largest value.
    EXPECT_EQ(ReadCount("99999999999999999999"), std::nullopt);
}

class CountSelect : public ShellTest {
  protected:
    CountSelectPage& Open(int64_t max) {
        engine::Node* page = UIManager::OpenDialog(PageType::CountSelect);
        auto* picker = page->GetComponent<CountSelectPage>();
        picker->CountMax = max;
        picker->CountSelected = [this](int64_t n) { chosen.push_back(n); };
        picker->Cancel = [this] { ++cancelled; };
        // Lets the dialog finish rising, so that the first press finds its button in place.
        game.StepSeconds(0.5);
        return *picker;
    }
    void Press(std::string_view button) {
        game.Tap(std::string(kWindow) + std::string(button));
        game.StepSeconds(0.1);
    }
    static constexpr const char* kWindow = "UIManager/Root/SecondaryPage/PageFrame/CountSelect/Window/";
    std::vector<int64_t> chosen;
    int cancelled = 0;
};

TEST_F(CountSelect, StepsWithinBoundsAndHandsOnTheTypedCount) {
    CountSelectPage& picker = Open(3);
    EXPECT_EQ(game.TextOf(std::string(kWindow) + "Count/Text Area/Text"), "1");
    Press("NumDown");
    EXPECT_EQ(picker.Count(), 1);
    Press("NumUp");
    Press("NumUp");
    // With a maximum of 3 the count goes 1, 2, 3, and this third press leaves it at 3.
    Press("NumUp");
    EXPECT_EQ(game.TextOf(std::string(kWindow) + "Count/Text Area/Text"), "3");
    Shot("count-select");
    auto* field = game.Find(std::string(kWindow) + "Count").GetComponent<engine::InputField>();
    field->SetText("2");
    Press("OK");
    EXPECT_EQ(chosen, (std::vector<int64_t>{2}));
    EXPECT_EQ(shell->secondaryPage->OpenCount(), 0u);
}

TEST_F(CountSelect, TextThatIsNoNumberKeepsTheCountAndCloseCancels) {
    CountSelectPage& picker = Open(5);
    picker.SetCount(4);
    game.Find(std::string(kWindow) + "Count").GetComponent<engine::InputField>()->SetText("四");
    // The typed text reads as no number, so OK hands on the 4 set before it.
    Press("OK");
    EXPECT_EQ(chosen, (std::vector<int64_t>{4}));
    game.StepSeconds(0.5);
    Open(5);
    Press("Close");
    EXPECT_EQ(cancelled, 1);
    // Still the 4 from OK: Close cancels without handing on a count.
    EXPECT_EQ(chosen.size(), 1u);
}

}  // namespace
