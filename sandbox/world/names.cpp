/*
 * Joins one surname and one given name, picked independently from two fixed lists; no check is
 * made for a name already drawn.
 */
#include "world/names.h"

#include <array>
#include <string_view>

namespace sandbox {
namespace {

constexpr std::array<std::string_view, 24> kSurnames = {"李", "王", "张", "刘", "陈",   "杨",   "赵",   "黄",
                                                        "周", "吴", "徐", "孙", "胡",   "朱",   "高",   "林",
                                                        "何", "郭", "马", "罗", "慕容", "欧阳", "上官", "司徒"};
constexpr std::array<std::string_view, 24> kGivenNames = {
    "青山", "若水", "长风", "明月", "子衿", "无忌", "寒烟", "惊鸿", "飞雪", "逸尘", "清扬", "紫萱",
    "云舒", "千秋", "剑心", "流云", "听雨", "怀瑾", "星河", "沧海", "问天", "凌霜", "晚晴", "扶摇"};

}  // namespace

std::string DrawName(platform::Random& draws) {
    // The surname takes the first draw and the given name the second, so swapping these lines or
    // reordering a list changes the names a seed gives.
    const auto surname = kSurnames[static_cast<std::size_t>(draws.Range(0, kSurnames.size()))];
    const auto given = kGivenNames[static_cast<std::size_t>(draws.Range(0, kGivenNames.size()))];
    return std::string(surname) + std::string(given);
}

}  // namespace sandbox
