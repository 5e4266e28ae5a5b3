// The quantity picker: a small dialog with a number between 1 and a largest count, stepped by buttons or typed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"

// The count a picker holds for a wish: 0 or less is 1, above the largest is the largest.
int64_t ClampCount(int64_t wish, int64_t countMax);
// The typed text as a whole number; nothing when it is not one.
std::optional<int64_t> ReadCount(std::string_view text);

class CountSelectPage final : public engine::ComponentOf<CountSelectPage> {
  public:
    int64_t CountMax = 1;
    std::function<void(int64_t)> CountSelected;
    std::function<void()> Cancel;

    int64_t Count() const { return count; }
    // Clamps the value and shows it in the field.
    void SetCount(int64_t value);

    void Start() override;

  private:
    int64_t count = 1;
};
