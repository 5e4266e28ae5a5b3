// The short forms of the tips service that almost every page calls.
#pragma once

#include <string_view>

#include "ui/tips_manager.h"

namespace ExtentOfTips {

inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};

// A toast, red unless told otherwise.
inline void Fly(std::string_view line, engine::Color color = kRed) { TipsManager::FloatMsg(line, color); }
inline TipsHandle Alert(std::string_view line, TipsManager::Action a = {}, bool maskClose = false) {
    return TipsManager::GetInstance().Alert(line, std::move(a), maskClose);
}
inline TipsHandle Confirm(std::string_view line, TipsManager::Action a = {}, TipsManager::Action cancle = {}) {
    return TipsManager::GetInstance().Confirm(line, std::move(a), std::move(cancle));
}

}  // namespace ExtentOfTips
