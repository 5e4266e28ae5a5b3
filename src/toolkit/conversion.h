// Data conversions: safe map lookups, sequence counting and re-typing, integers and floats to bytes and bit patterns,
// hexadecimal and Base64 text, the MD5 digest, display names of enumeration values, random ids and draws.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace UtilsExtend {

// The value stored under the key, or V's default when the key is absent.
template <class Map, class Key>
typename Map::mapped_type GetValue(const Map& map, const Key& key) {
    if (auto it = map.find(key); it != map.end()) return it->second;
    return typename Map::mapped_type{};
}

// The number of elements, by walking the sequence once.
template <class Sequence>
int32_t Count(const Sequence& col) {
    int32_t n = 0;
    for (auto it = std::begin(col); it != std::end(col); ++it) ++n;
    return n;
}

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

// A new list of the target element type holding every element. Shared objects are re-typed by their dynamic type: a
// null stays null, and an object of another type throws std::bad_cast.
template <class Target, class Sequence>
std::vector<Target> ToTypeList(const Sequence& list) {
    std::vector<Target> out;
    out.reserve(static_cast<size_t>(Count(list)));
    for (const auto& element : list) {
        using Element = std::decay_t<decltype(element)>;
        if constexpr (detail::IsSharedPtr<Target>::value && detail::IsSharedPtr<Element>::value) {
            if (!element) {
                out.push_back(nullptr);
                continue;
            }
            auto converted = std::dynamic_pointer_cast<typename Target::element_type>(element);
            if (!converted) throw std::bad_cast();
            out.push_back(std::move(converted));
        } else {
            out.push_back(static_cast<Target>(element));
        }
    }
    return out;
}

// Four bytes, most significant first. The "LittEnd" names are kept by callers and do the same.
std::array<uint8_t, 4> IntToBytes(int32_t value);
inline std::array<uint8_t, 4> IntToBytesLittEnd(int32_t value) { return IntToBytes(value); }
// Read most significant first from exactly four bytes; 0 for any other length.
int32_t BytesToInt(std::span<const uint8_t> src);
inline int32_t BytesToIntLittEnd(std::span<const uint8_t> src) { return BytesToInt(src); }

inline int32_t SingleToInt32Bits(float value) { return std::bit_cast<int32_t>(value); }
inline float Int32BitsToSingle(int32_t bits) { return std::bit_cast<float>(bits); }

// Two lower-case hexadecimal digits a byte.
std::string ByesToHex(std::span<const uint8_t> by);

std::string ToBase64(std::span<const uint8_t> bytes);
// Throws std::invalid_argument for text that is not Base64.
std::vector<uint8_t> Base64ToBytes(std::string_view text);

// The MD5 digest of the text's UTF-8 bytes, as 32 lower-case hexadecimal digits.
std::string MD5Encrypt(std::string_view strText);

// An enumeration that has display names provides, found by argument-dependent lookup:
//   EnumMember DescribeEnum(MyEnum value);   // name empty for a value without a member
struct EnumMember {
    std::string_view name;
    std::string_view description;
};
// The member's description, else its name, else the value's number.
template <class E>
requires std::is_enum_v<E> std::string GetEnumName(E en) {
    const EnumMember member = DescribeEnum(en);
    if (!member.description.empty()) return std::string(member.description);
    if (!member.name.empty()) return std::string(member.name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(en));
}

// A random positive 64-bit id with 60 random bits, from a new version-4 identifier. Safe on any thread.
int64_t UUID();

// Draws from the game's generator; main thread only.
int32_t RandomRange(int32_t min, int32_t max);  // min up to but excluding max; min when both are equal
float RandomRange(float min, float max);        // both ends included

}  // namespace UtilsExtend
