// Quality names, colours and frames, and the affix prefix of an equipment piece's name.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "protocol/catalogue/account_records.h"

namespace Extend {

// Colours of stars or ranks 0 to 5, as colours and as rich-text colour texts.
inline constexpr std::array<engine::Color, 6> RankColor = {
    engine::Color::Rgb(0xFBFFFE), engine::Color::Rgb(0x4EFF0D), engine::Color::Rgb(0x00BDFF),
    engine::Color::Rgb(0xBD12E0), engine::Color::Rgb(0xEF0C2D), engine::Color::Rgb(0xFFA300),
};
inline constexpr std::array<std::string_view, 6> RankColorText = {
    "#FBFFFE", "#4EFF0D", "#00BDFF", "#BD12E0", "#EF0C2D", "#FFA300",
};

// The entry of star 0 to 5; a value outside that range takes the nearest end.
engine::Color StarColor(int32_t star);
std::string_view StarColorText(int32_t star);

// "无双", "凡品", "上品", "精品" or "极品" in its colour tag; the empty text for any other rank.
std::string GetEquipRankName(const LogicSer::Item& item);

// For equipment with affixes: per affix group the name of its highest row, groups in ascending order, then "之".
// The empty text for goods or a piece without affixes.
std::string GetEquipKindName(const LogicSer::Item& item);

// The quality frame: the atlas and the sprite of the rank ("2 (0)" for rank 0 and every unknown rank).
inline constexpr std::string_view kRankFrameAtlas = "common_p/item/slot";
std::string getRankImgName(int32_t rank);

}  // namespace Extend
