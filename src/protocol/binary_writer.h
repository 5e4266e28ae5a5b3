// Writes messages and records into the presence-bitmap encoding of the three servers.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "protocol/byte_order.h"
#include "protocol/named_forms.h"
#include "protocol/serializable.h"

namespace Serializer {

// Writing a record takes two passes, both driven by writeStruct. The record's Detect pass collects
// one presence bit per field in mFlag, with mOrder marking the next bit; its Serialize pass then
// takes those bits back, lowest first, through isSerialize. Both passes must therefore visit the
// fields in the same order, or values land under the wrong bits. Fixed-width values and the size
// word follow mByteOrder; lengths do not depend on it.
class BinaryWriter {
  public:
    explicit BinaryWriter(std::size_t size = 256, ByteOrder order = ByteOrder::LittleEndian);

    // Element writes: the value's bytes, unconditionally.
    void writeByte(uint8_t value) { putByte(value); }
    void writeBool(bool value) { putByte(value ? 1 : 0); }
    void writeInt16(int16_t value) { PutUint16(static_cast<uint16_t>(value)); }
    void writeUInt16(uint16_t value) { PutUint16(value); }
    void writeInt32(int32_t value) { PutUint32(static_cast<uint32_t>(value)); }
    void writeUInt32(uint32_t value) { PutUint32(value); }
    void writeInt64(int64_t value) { PutUint64(static_cast<uint64_t>(value)); }
    void writeUInt64(uint64_t value) { PutUint64(value); }
    void writeFloat32(float value) { PutUint32(std::bit_cast<uint32_t>(value)); }
    void writeFloat64(double value) { PutUint64(std::bit_cast<uint64_t>(value)); }
    void writeString(std::string_view value);
    template <class E>
    requires std::is_enum_v<E>
    void writeEnum(E value) { writeInt32(static_cast<int32_t>(value)); }
    // A null record becomes the single byte 0. A present one starts with mFlag * 2 + 1, which is
    // odd and so cannot be mistaken for null. The size word is written as 0 and patched once the
    // body's length is known: a body of 5 bytes stores 6, its length plus one.
    void writeStruct(const ISerializable* value);

    template <ElementKind T>
    void writeElement(const T& value) {
        // bool has to be caught before the integral branch: std::is_integral_v holds for it too,
        // and std::make_unsigned_t does not accept it.
        if constexpr (std::is_same_v<T, bool>) {
            writeBool(value);
        } else if constexpr (std::is_enum_v<T>) {
            writeEnum(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            if constexpr (sizeof(T) == 4)
                writeFloat32(value);
            else
                writeFloat64(value);
        } else if constexpr (std::is_integral_v<T>) {
            using U = std::make_unsigned_t<T>;
            if constexpr (sizeof(T) == 1)
                putByte(static_cast<uint8_t>(value));
            else if constexpr (sizeof(T) == 2)
                PutUint16(static_cast<U>(value));
            else if constexpr (sizeof(T) == 4)
                PutUint32(static_cast<U>(value));
            else
                PutUint64(static_cast<U>(value));
        } else if constexpr (std::is_same_v<T, Text>) {
            writeString(value.str());
        } else {
            writeStruct(value.get());
        }
    }

    // The presence-gated write of one field of any kind and form: it takes the field's bit, then writes the value,
    // a list as its count and elements, a map as its count and key-value pairs.
    template <class T>
    void Write(const T& field) {
        // The bit is used up even when the field is absent, so the next field finds its own. With
        // mFlag 0b101 the first and third fields are written and the second leaves no bytes.
        if (!isSerialize()) return;
        if constexpr (ListTraits<T>::value) {
            writeLength(field.size());
            // A byte list goes out in one copy, giving the same bytes as the element loop would.
            if constexpr (std::is_same_v<typename ListTraits<T>::Element, uint8_t>) {
                PutBytes(field);
            } else {
                for (const auto& element : field) writeElement(element);
            }
        } else if constexpr (MapTraits<T>::value) {
            writeLength(field.size());
            // Entries follow the map's iteration order. A record used as a key must not be null,
            // since BinaryReader refuses an absent key.
            for (const auto& [key, value] : field) {
                writeElement(key);
                writeElement(value);
            }
        } else {
            writeElement(field);
        }
    }

    // 300 becomes 0xAC 0x02: the low seven bits 0x2C with the continuation bit, then 300 >> 7 = 2.
    void writeLength(uint64_t length);
    bool isSerialize() {
        const bool present = (mFlag & 1) != 0;
        mFlag >>= 1;
        return present;
    }
    // mOrder moves on even for an ignored field, so later fields keep their positions. After
    // Reset(), calls with false, true, false leave mFlag at 0b101 and mOrder at 8. A length
    // carries 56 bits and the presence value spends one on its marker, which leaves room for 55
    // fields.
    void Detect(bool ignore) {
        if (!ignore) mFlag |= mOrder;
        mOrder <<= 1;
    }

    std::vector<uint8_t> ToBytes() const { return {mBuffer.begin(), mBuffer.begin() + mPosition}; }
    // A view into mBuffer, valid until a write makes the buffer grow or Reset(size) refills it;
    // ToBytes gives a copy instead.
    std::span<const uint8_t> Written() const { return {mBuffer.data(), static_cast<std::size_t>(mPosition)}; }
    int64_t Position() const { return mPosition; }
    // Rewinds the output but leaves mFlag and mOrder alone; the overload without arguments does
    // the reverse, which lets writeStruct start a nested record in the middle of the buffer.
    void Reset(std::size_t size);
    void Reset() {
        mFlag = 0;
        mOrder = 1;
    }

    void putByte(uint8_t value) {
        Reserve(1);
        mBuffer[mPosition++] = value;
    }
    void PutUint8(uint8_t value) { putByte(value); }
    void PutUint16(uint16_t value) { PutFixed(value); }
    void PutUint32(uint32_t value) { PutFixed(value); }
    void PutUint64(uint64_t value) { PutFixed(value); }
    // The Set forms overwrite in place: they neither reserve room nor move mPosition, so the
    // offset plus the value's width must lie within the buffer.
    void SetUint8(int64_t offset, uint8_t value) { mBuffer[offset] = value; }
    void SetUint16(int64_t offset, uint16_t value) { SetFixed(offset, value); }
    void SetUint32(int64_t offset, uint32_t value) { SetFixed(offset, value); }
    void SetUint64(int64_t offset, uint64_t value) { SetFixed(offset, value); }
    void PutBytes(std::span<const uint8_t> bytes);

    uint64_t GetOrder() const { return mOrder; }
    void SetOrder(uint64_t order) { mOrder = order; }
    uint64_t GetFlag() const { return mFlag; }
    void SetFlag(uint64_t flag) { mFlag = flag; }
    std::size_t Capacity() const { return mBuffer.size(); }

    // The named forms of every kind and pair of kinds (see named_forms.h), and the unconditional Lua forms for
    // message code that tests the presence bit itself.
    SERIALIZER_PLAIN_KINDS(SERIALIZER_WRITER_KIND, )
    template <class E>
    requires std::is_enum_v<E>
    void WriteEnum(E value) { Write(value); }
    template <class E>
    requires std::is_enum_v<E>
    void WriteEnumArray(const List<E>& value) { Write(value); }
    template <class E>
    requires std::is_enum_v<E>
    void WriteEnumList(const List<E>& value) { Write(value); }
    template <class T>
    void WriteStruct(const Shared<T>& value) {
        Write(value);
    }
    template <class T>
    void WriteStructArray(const List<Shared<T>>& value) {
        Write(value);
    }
    template <class T>
    void WriteStructList(const List<Shared<T>>& value) {
        Write(value);
    }

    SERIALIZER_PLAIN_KINDS(SERIALIZER_WRITER_MAP_ROW, )
    SERIALIZER_PLAIN_KINDS(SERIALIZER_WRITER_GENERIC_KEY, )
    template <class TK, class TV>
    requires std::is_enum_v<TK> && std::is_enum_v<TV>
    void WriteEnumEnum(const Map<TK, TV>& value) { Write(value); }
    template <class TK, class TV>
    requires std::is_enum_v<TK>
    void WriteEnumStruct(const Map<TK, Shared<TV>>& value) { Write(value); }
    template <class TK, class TV>
    requires std::is_enum_v<TV>
    void WriteStructEnum(const Map<Shared<TK>, TV>& value) { Write(value); }
    template <class TK, class TV>
    void WriteStructStruct(const Map<Shared<TK>, Shared<TV>>& value) {
        Write(value);
    }

    // Takes the field's bit just as Write does, so the value must follow through the unconditional
    // writes; calling Write after it would take the next field's bit.
    bool LuaIsSerialize() { return isSerialize(); }
    void LuaWriteLength(uint64_t length) { writeLength(length); }

  private:
    void Reserve(std::size_t count) {
        if (static_cast<std::size_t>(mPosition) + count > mBuffer.size()) Grow(count);
    }
    // Doubles the size until the request fits: 256 bytes at position 250 with 300 more to come
    // grow to 1024. The buffer must never be empty, as doubling 0 would loop forever; the
    // constructor and Reset(size) keep it at 1 or more.
    void Grow(std::size_t count);

    template <class U>
    void PutFixed(U value) {
        Reserve(sizeof(U));
        SetFixed(mPosition, value);
        mPosition += sizeof(U);
    }
    template <class U>
    void SetFixed(int64_t offset, U value) {
        // On a big-endian host writing big-endian output both swaps run and cancel out.
        if (mByteOrder == ByteOrder::BigEndian) value = ByteSwap(value);
        if constexpr (std::endian::native == std::endian::big) value = ByteSwap(value);
        // Copied bytewise because the offset need not be aligned for U.
        std::memcpy(mBuffer.data() + offset, &value, sizeof(U));
    }

    std::vector<uint8_t> mBuffer;
    int64_t mPosition = 0;
    ByteOrder mByteOrder;
    uint64_t mFlag = 0;
    uint64_t mOrder = 1;
};

}  // namespace Serializer
