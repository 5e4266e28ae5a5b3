/*
 * Turns numbers into short, grouped or fixed-decimal text, reads some back, and edits text by code
 * points. The whole-number formatters work on an unsigned magnitude and put the sign in front
 * afterwards. NumShow and NumShowChinese choose a unit and leave the quotient to Shortened, which
 * cuts the text from GeneralText with NumStringDotLeft. The functions that break text or pick out
 * digits go through ForEachCodePoint, so a multi-byte character is kept or dropped whole.
 */
#include "toolkit/number_format.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "toolkit/unicode_digits.h"

namespace UtilsExtend {

namespace {

// Negated after the conversion to unsigned, because the magnitude of the lowest int64_t, 2^63,
// does not fit the signed type.
uint64_t Magnitude(int64_t n) { return n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n); }

// Sign, the quotient cut to one decimal, the unit.
std::string Shortened(int64_t n, double quotient, std::string_view unit) {
    // Cutting the text rather than the number keeps it from rounding up: 1999 / 1000 reads "1.999"
    // and becomes "1.9". A whole quotient has no point to cut at, so 2000 gives "2K".
    return fmt::format("{}{}{}", n < 0 ? "-" : "", NumStringDotLeft(GeneralText(quotient), 1), unit);
}

std::string Grouped(uint64_t magnitude, bool negative) {
    const std::string digits = std::to_string(magnitude);
    std::string out;
    if (negative) out += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits is left: in 1234567 before the 2 (six
        // left) and the 5 (three left). The test of i keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Walks the text by code points; a byte that starts no valid sequence counts as one character of its own.
template <class F>
void ForEachCodePoint(std::string_view text, F&& visit) {
    auto it = text.begin();
    while (it != text.end()) {
        const auto start = it;
        char32_t cp;
        try {
            cp = utf8::next(it, text.end());
        } catch (const utf8::exception&) {
            // Moving on by one byte keeps the walk going after a bad sequence. The visitor still
            // gets the original byte; the replacement code point serves only for classification.
            it = start + 1;
            cp = 0xFFFD;
        }
        visit(cp, std::string_view(&*start, static_cast<size_t>(it - start)));
    }
}

}  // namespace

std::string GeneralText(double value, int significant) {
    std::string text = fmt::format("{:.{}g}", value, significant);
    // In this format only a negative zero reads "-0"; a small negative value keeps its digits and
    // sign.
    return text == "-0" ? "0" : text;
}

std::string NumShow(int64_t n) {
    const uint64_t a = Magnitude(n);
    // The limits belong to the smaller unit: 1,000,000 gives "1000K" and 1,000,001 gives "1.0M".
    if (a <= 1000) return std::to_string(n);
    const double d = static_cast<double>(a);
    if (a <= 1'000'000) return Shortened(n, d / 1000, "K");
    if (a <= 1'000'000'000) return Shortened(n, d / 1'000'000, "M");
    return Shortened(n, d / 1'000'000'000, "B");
}

std::string NumShowChinese(int64_t n) {
    const uint64_t a = Magnitude(n);
    if (a < 10'000) return std::to_string(n);
    const double d = static_cast<double>(a);
    // Here a limit belongs to the larger unit: 9,999,999 gives "999.9万" and 10,000,000 gives
    // "1千万".
    if (a < 10'000'000) return Shortened(n, d / 10'000, "万");
    if (a < 10'000'000'000) return Shortened(n, d / 10'000'000, "千万");
    return Shortened(n, d / 10'000'000'000, "百亿");
}

std::string NumStringDotLeft(std::string_view num, int left) {
    const size_t dot = num.rfind('.');
    if (dot == std::string_view::npos) return std::string(num);
    // A negative count acts as 0, which still leaves the point: "1.25" becomes "1.".
    const size_t keep = std::min(num.size() - dot - 1, static_cast<size_t>(std::max(left, 0)));
    return std::string(num.substr(0, dot + 1 + keep));
}

std::string NumSplit(int64_t n) { return Grouped(Magnitude(n), n < 0); }

std::string NumSplit(std::string_view text) {
    if (text.empty()) return {};
    // std::from_chars skips no white space and takes no plus sign, so both are stripped by hand; a
    // minus is left for it to read.
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    std::string_view body = text.substr(begin, end - begin);
    // A plus only before a digit: a sign after a sign, as in "+-5", is no number.
    if (body.size() > 1 && body[0] == '+' && body[1] >= '0' && body[1] <= '9') body.remove_prefix(1);
    int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    // The pointer test refuses text with a remainder, such as "12a" or the already grouped
    // "1,234"; the error code catches values beyond 32 bits. Text of white space alone throws,
    // unlike empty text.
    if (body.empty() || ec != std::errc() || ptr != body.data() + body.size()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
    }
    return NumSplit(int64_t{value});
}

std::string DotLeft(double value, int leftDot) {
    if (value == 0) return "0";
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
    const int decimals = std::max(leftDot, 0);
    // Fifteen significant digits first, then decimal rounding on those digits, half away from zero.
    const std::string sci = fmt::format("{:.14e}", std::abs(value));
    std::string digits;
    for (char c : sci.substr(0, sci.find('e'))) {
        if (c != '.') digits += c;
    }
    const int exponent = std::atoi(sci.c_str() + sci.find('e') + 1);
    int point = exponent + 1;  // digits before the decimal point
    if (point < 1) {
        // Leading zeros give a small value its whole part: 0.05 has exponent -2, so point is -1
        // and two zeros go in front, making "005..." with the point after the first digit.
        digits.insert(0, static_cast<size_t>(1 - point), '0');
        point = 1;
    }
    // Index of the first digit dropped. For 2.675 with 2 decimals the digits are 2675..., point is
    // 1 and cut is 3; the 5 there rounds 267 up to 268, giving "2.68".
    const size_t cut = static_cast<size_t>(point) + static_cast<size_t>(decimals);
    // Pads past the cut so that digits[cut] exists even when more decimals are asked for than
    // there are digits.
    if (digits.size() <= cut) digits.append(cut + 1 - digits.size(), '0');
    const bool roundUp = digits[cut] >= '5';
    digits.resize(cut);
    if (roundUp) {
        size_t i = cut;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        // The carry ran through nothing but nines, so the number gains a digit: 9.99 with 1
        // decimal goes from "99" to "100", and the point moves to give "10.0".
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            ++point;
        } else {
            ++digits[i - 1];
        }
    }
    std::string whole = digits.substr(0, static_cast<size_t>(point));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    const std::string fraction = digits.substr(static_cast<size_t>(point));
    // A negative value that rounds to nothing loses its sign: -0.001 with 2 decimals gives "0.00".
    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    return fmt::format("{}{}{}{}", value < 0 && !allZero ? "-" : "", whole, decimals > 0 ? "." : "", fraction);
}

std::string NumNagtive(int64_t num, std::string_view plus, std::string_view nagtive) {
    // As num prints its own minus sign, a prefix of "-" would double it: -5 would read "--5".
    return fmt::format("{}{}", num < 0 ? nagtive : plus, num);
}

std::string ColorText(std::string_view tx, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, tx);
}

std::string FontSize(std::string_view tx, int size) { return fmt::format("<size={}>{}</size>", size, tx); }

std::string ColorToHex(engine::Color color) {
    auto channel = [](float value) {
        // Clamped after rounding, so a channel outside 0 to 1 still fills exactly two digits; 0.5
        // gives 127.5, rounded to 128, "80".
        return static_cast<int>(std::clamp(std::nearbyint(double(value) * 255), 0.0, 255.0));
    };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b),
                       channel(color.a));
}

engine::Color HexToColor(std::string_view hex) {
    std::string text(hex);
    // "FF8000" becomes "FF8000FF", read as about 1, 0.502, 0 and 1. Seven characters fail the
    // length test below.
    if (text.size() == 6) text += "FF";
    if (text.size() < 8) throw std::invalid_argument(fmt::format("\"{}\" is no colour", hex));
    float channels[4];
    for (size_t i = 0; i < 4; ++i) {
        unsigned byte = 0;  // unsigned: a minus sign is no hexadecimal digit
        const char* begin = text.data() + 2 * i;
        const auto [ptr, ec] = std::from_chars(begin, begin + 2, byte, 16);
        // The pointer test catches a pair such as "1G", where parsing succeeds but stops after one
        // digit.
        if (ec != std::errc() || ptr != begin + 2) throw std::invalid_argument(fmt::format("\"{}\" is no colour", hex));
        channels[i] = static_cast<float>(byte) / 255;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string StringSplitByGap(std::string_view str, int gap) {
    std::string out;
    out.reserve(str.size() + str.size() / std::max(gap, 1));
    int count = 0;
    ForEachCodePoint(str, [&](char32_t, std::string_view bytes) {
        // Breaking before a character, not after one, leaves no line feed at the end: "abcdef"
        // with gap 3 gives "abc", a feed, "def". Line feeds already in the text count as
        // characters, and a gap of 0 or less puts a feed before every character.
        if (count >= gap) {
            out += '\n';
            count = 0;
        }
        out += bytes;
        ++count;
    });
    return out;
}

std::string replaceAllDigt(std::string_view line) {
    std::string out;
    ForEachCodePoint(line, [&](char32_t cp, std::string_view bytes) {
        if (!IsDecimalDigit(cp)) out += bytes;
    });
    return out;
}

// Joins digits from anywhere in the text, so "a1b23" gives 123; a minus sign is passed over like
// any other character.
int32_t FindDigit(std::string_view name) {
    std::string digits;
    bool foreign = false;
    ForEachCodePoint(name, [&](char32_t cp, std::string_view bytes) {
        if (!IsDecimalDigit(cp)) return;
        digits += bytes;
        foreign |= cp > U'9';
    });
    if (digits.empty()) return 0;
    // Checked before parsing, since std::from_chars reads only "0" to "9" and would otherwise have
    // such digits reported as out of range.
    if (foreign) throw std::invalid_argument(fmt::format("\"{}\" holds digits of another script", name));
    int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || ptr != digits.data() + digits.size()) {
        throw std::out_of_range(fmt::format("the digits of \"{}\" do not fit a 32-bit number", name));
    }
    return value;
}

}  // namespace UtilsExtend

namespace Extend {

std::string NumNagtive(float num, std::string_view positive, std::string_view negative) {
    std::string number = fmt::format("{:.7g}", num);
    // Negative zero passes the test num >= 0 below, so without this it would read "+-0" with a "+"
    // prefix.
    if (number == "-0") number = "0";
    return fmt::format("{}{}", num >= 0 ? positive : negative, number);
}

}  // namespace Extend
