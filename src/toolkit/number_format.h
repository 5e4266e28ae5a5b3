// Number and text formatting: short amounts, grouped and fixed-decimal numbers, signed prefixes, rich-text tags,
// line breaking and digit extraction. Pure functions, safe on any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace UtilsExtend {

// Up to 1000 as it is, then "K", "M" and "B" with one decimal cut, not rounded: 1999 gives 1.9K, 1001 gives 1.0K.
std::string NumShow(int64_t n);
inline std::string NumShow(int32_t n) { return NumShow(int64_t{n}); }

// Below 10,000 as it is, then "万", "千万" and "百亿" with one decimal cut: 12,345 gives 1.2万.
std::string NumShowChinese(int64_t n);
inline std::string NumShowChinese(int32_t n) { return NumShowChinese(int64_t{n}); }

// Keeps at most `left` characters after the last "."; a text without "." comes back unchanged.
std::string NumStringDotLeft(std::string_view num, int left);

// Digits grouped by three with ",": 1,234,567; zero gives "0".
std::string NumSplit(int64_t n);
inline std::string NumSplit(int32_t n) { return NumSplit(int64_t{n}); }
// Reads the text as a 32-bit integer first (an empty text comes back empty): one optional sign and surrounding white
// space. Throws std::invalid_argument when it is not one.
std::string NumSplit(std::string_view text);

// Exactly `leftDot` decimals, rounded half away from zero after taking 15 significant digits; 0 gives "0". A value
// that is no number reads "NaN", and an infinite one "∞" or "-∞", without decimals.
std::string DotLeft(double value, int leftDot);

// `nagtive` before a negative number, otherwise `plus`; the number keeps its own minus sign.
std::string NumNagtive(int64_t num, std::string_view plus, std::string_view nagtive = "");
inline std::string NumNagtive(int32_t num, std::string_view plus, std::string_view nagtive = "") {
    return NumNagtive(int64_t{num}, plus, nagtive);
}

// "<color=" + color + ">" + tx + "</color>"; the colour is passed through as it is.
std::string ColorText(std::string_view tx, std::string_view color);
// "<size=" + size + ">" + tx + "</size>".
std::string FontSize(std::string_view tx, int size);

// Eight upper-case hexadecimal digits, red, green, blue and alpha, each channel × 255 rounded half to even.
std::string ColorToHex(engine::Color color);
// Six hexadecimal digits (opaque) or eight, without "#"; characters after the eighth are ignored. Throws
// std::invalid_argument for a shorter text or a digit that is not hexadecimal.
engine::Color HexToColor(std::string_view hex);

// Breaks the text into lines of `gap` characters (code points) with a line feed between them.
std::string StringSplitByGap(std::string_view str, int gap);
inline std::string GapLine(std::string_view line, int gap) { return StringSplitByGap(line, gap); }

// The text without its decimal digits (any script's).
std::string replaceAllDigt(std::string_view line);

// The text's decimal digits read as one 32-bit number; 0 when it has none. Throws std::out_of_range when the digits
// do not fit, and std::invalid_argument when they include digits other than "0" to "9".
int32_t FindDigit(std::string_view name);

// The general text of a value: 15 significant digits (7 for a single-precision one), no trailing zeros, no point for
// a whole value.
std::string GeneralText(double value, int significant = 15);

}  // namespace UtilsExtend

namespace Extend {

// The positive prefix before a number of 0 or more, else the negative prefix; the number in its shortest form of at
// most 7 significant digits, keeping its own minus sign (2.5 with "+" gives +2.5).
std::string NumNagtive(float num, std::string_view positive, std::string_view negative = "");

}  // namespace Extend
