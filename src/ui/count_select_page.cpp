/*
 * Runs the quantity dialog: Start binds its buttons, and every change of the count passes through
 * SetCount, which clamps it before showing it. Typed text is read only when OK is pressed, so the
 * step buttons go on from the last clamped count.
 */
#include "ui/count_select_page.h"

#include <charconv>
#include <string>

#include "engine/controls/input_field.h"
#include "engine/scene/node.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

int64_t ClampCount(int64_t wish, int64_t countMax) {
    if (wish <= 0) return 1;
    if (wish > countMax) return countMax;
    return wish;
}

std::optional<int64_t> ReadCount(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" is refused because parsing stops before the end, and a number too large for int64 sets
    // the error. "-3" is read as -3, which SetCount then turns into 1.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

void CountSelectPage::SetCount(int64_t value) {
    count = ClampCount(value, CountMax);
    if (auto* field = Utils::Find<engine::InputField>(GetNode(), "Window/Count"))
        field->SetTextWithoutNotify(std::to_string(count));
}

void CountSelectPage::Start() {
    engine::Node& page = GetNode();
    engine::Ref<CountSelectPage> self = this;
    if (engine::Node* close = page.Find("Window/Close"))
        Utils::Btn(*close, [self] {
            UIManager::CloseSecondaryPage();
            // Closing may destroy the page, so self is tested only afterwards.
            if (self && self->Cancel) self->Cancel();
        });
    if (engine::Node* down = page.Find("Window/NumDown"))
        Utils::Btn(*down, [self] {
            if (self) self->SetCount(self->count - 1);
        });
    if (engine::Node* up = page.Find("Window/NumUp"))
        Utils::Btn(*up, [self] {
            if (self) self->SetCount(self->count + 1);
        });
    if (engine::Node* ok = page.Find("Window/OK"))
        Utils::Btn(*ok, [self] {
            if (!self) return;
            auto* field = Utils::Find<engine::InputField>(self->GetNode(), "Window/Count");
            // Text that is no whole number keeps the count shown before it.
            self->SetCount(field ? ReadCount(field->GetText()).value_or(self->count) : self->count);
            // Reported before the page is closed, while self is still known to be there.
            if (self->CountSelected) self->CountSelected(self->count);
            UIManager::CloseSecondaryPage();
        });
    // Shows the starting count, clamped to the CountMax set by now.
    SetCount(count);
}
