// Reads the presence-bitmap encoding in place, checking every byte against the input and each structure's size word.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/byte_order.h"
#include "protocol/decode_error.h"
#include "protocol/named_forms.h"
#include "protocol/serializable.h"

namespace Serializer {

class BinaryReader {
  public:
    explicit BinaryReader(std::span<const uint8_t> data, ByteOrder order = ByteOrder::LittleEndian)
        : mBuffer(data), mByteOrder(order), mEnd(static_cast<int64_t>(data.size())) {}

    uint8_t readByte() { return GetUint8(); }
    bool readBool() { return GetUint8() != 0; }
    int16_t readInt16() { return static_cast<int16_t>(GetUint16()); }
    uint16_t readUInt16() { return GetUint16(); }
    int32_t readInt32() { return static_cast<int32_t>(GetUint32()); }
    uint32_t readUInt32() { return GetUint32(); }
    int64_t readInt64() { return static_cast<int64_t>(GetUint64()); }
    uint64_t readUInt64() { return GetUint64(); }
    float readFloat32() { return std::bit_cast<float>(GetUint32()); }
    double readFloat64() { return std::bit_cast<double>(GetUint64()); }
    Text readString();
    // Any 32-bit value is kept, also one the enumeration does not name.
    template <class E>
    requires std::is_enum_v<E> E readEnum() { return static_cast<E>(readInt32()); }
    template <class T>
    Shared<T> readStruct();

    template <ElementKind T>
    T readElement() {
        if constexpr (std::is_same_v<T, bool>) {
            return readBool();
        } else if constexpr (std::is_enum_v<T>) {
            return readEnum<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            if constexpr (sizeof(T) == 4)
                return readFloat32();
            else
                return readFloat64();
        } else if constexpr (std::is_integral_v<T>) {
            if constexpr (sizeof(T) == 1)
                return static_cast<T>(GetUint8());
            else if constexpr (sizeof(T) == 2)
                return static_cast<T>(GetUint16());
            else if constexpr (sizeof(T) == 4)
                return static_cast<T>(GetUint32());
            else
                return static_cast<T>(GetUint64());
        } else if constexpr (std::is_same_v<T, Text>) {
            return readString();
        } else {
            return readStruct<typename SharedTraits<T>::Record>();
        }
    }

    // The presence-gated read of one field of any kind and form; an absent field gets its absent value.
    template <class T>
    void Read(T& field) {
        if (!isSerialize()) {
            if constexpr (ListTraits<T>::value || MapTraits<T>::value)
                field.clear();
            else
                field = T{};
            return;
        }
        if constexpr (ListTraits<T>::value || MapTraits<T>::value) {
            T value;  // the field keeps what it held if the value proves undecodable
            ReadValue(value);
            field = std::move(value);
        } else {
            field = readElement<T>();
        }
    }

    // A present value, read into a field of a freshly made record (which holds its absent value); the caller has
    // taken the field's presence bit itself.
    template <class T>
    [[gnu::always_inline]] void ReadPresent(T& field) {
        ReadValue(field);
    }

    uint64_t readLength() {
        // Nearly every count and presence value fits one byte, and nearly every other one two.
        if (mEnd - mPosition >= 2) {
            const uint64_t first = mBuffer[mPosition];
            if (first < 0x80) {
                ++mPosition;
                return first;
            }
            const uint64_t second = mBuffer[mPosition + 1];
            if (second < 0x80) {
                mPosition += 2;
                return (first & 0x7F) | (second << 7);
            }
        } else if (mPosition < mEnd && mBuffer[mPosition] < 0x80) {
            return mBuffer[mPosition++];
        }
        return ReadLongLength();
    }
    bool isSerialize() {
        const bool present = (mFlag & 1) != 0;
        mFlag >>= 1;
        return present;
    }

    uint8_t GetUint8() {
        Need(1);
        return mBuffer[mPosition++];
    }
    uint16_t GetUint16() { return GetFixed<uint16_t>(); }
    uint32_t GetUint32() { return GetFixed<uint32_t>(); }
    uint64_t GetUint64() { return GetFixed<uint64_t>(); }
    void GetArray(uint8_t* buffer, std::size_t length);
    void SkipByte(int64_t length);

    int64_t Position() const { return mPosition; }
    uint64_t GetFlag() const { return mFlag; }
    void SetFlag(uint64_t flag) { mFlag = flag; }

    [[noreturn]] void Fail(const char* what) const;

    // The named forms of every kind and pair of kinds (see named_forms.h), and the unconditional Lua forms for
    // message code that tests the presence bit itself.
    SERIALIZER_PLAIN_KINDS(SERIALIZER_READER_KIND, )
    template <class E>
    requires std::is_enum_v<E> E ReadEnum() { return ReadField<E>(); }
    template <class E>
    requires std::is_enum_v<E> List<E> ReadEnumArray() { return ReadField<List<E>>(); }
    template <class E>
    requires std::is_enum_v<E> List<E> ReadEnumList() { return ReadField<List<E>>(); }
    template <class T>
    Shared<T> ReadStruct() {
        return ReadField<Shared<T>>();
    }
    template <class T>
    List<Shared<T>> ReadStructArray() {
        return ReadField<List<Shared<T>>>();
    }
    template <class T>
    List<Shared<T>> ReadStructList() {
        return ReadField<List<Shared<T>>>();
    }

    SERIALIZER_PLAIN_KINDS(SERIALIZER_READER_MAP_ROW, )
    SERIALIZER_PLAIN_KINDS(SERIALIZER_READER_GENERIC_KEY, )
    template <class TK, class TV>
    requires std::is_enum_v<TK> && std::is_enum_v<TV> Map<TK, TV> ReadEnumEnum() { return ReadField<Map<TK, TV>>(); }
    template <class TK, class TV>
    requires std::is_enum_v<TK> Map<TK, Shared<TV>> ReadEnumStruct() { return ReadField<Map<TK, Shared<TV>>>(); }
    template <class TK, class TV>
    requires std::is_enum_v<TV> Map<Shared<TK>, TV> ReadStructEnum() { return ReadField<Map<Shared<TK>, TV>>(); }
    template <class TK, class TV>
    Map<Shared<TK>, Shared<TV>> ReadStructStruct() {
        return ReadField<Map<Shared<TK>, Shared<TV>>>();
    }

    bool LuaIsSerialize() { return isSerialize(); }
    uint64_t LuaReadLength() { return readLength(); }

    // A second reader over the same bytes at the same place; reading it leaves this one where it is.
    BinaryReader Backup() const { return *this; }
    // The Float32 whose native-order bytes are the first four of data; fewer bytes fill the low ones.
    static float ToFloat(std::span<const uint8_t> data);

  private:
    // Reads a present value into a field at its absent value: a list or map is filled where it stands.
    template <class T>
    void ReadValue(T& field) {
        if constexpr (ListTraits<T>::value) {
            using E = typename ListTraits<T>::Element;
            const auto count = ReadCount(MinWireSize<E>());
            if constexpr (std::is_same_v<E, uint8_t>) {
                field.resize(count);
                GetArray(field.data(), count);
            } else if constexpr (SharedTraits<E>::value) {
                // Each record is made in its own place in the list.
                field.reserve(count);
                for (std::size_t i = 0; i < count; ++i) ReadStructInto(field.emplace_back());
            } else {
                field.reserve(count);
                for (std::size_t i = 0; i < count; ++i) field.push_back(readElement<E>());
            }
        } else if constexpr (MapTraits<T>::value) {
            using K = typename MapTraits<T>::Key;
            using V = typename MapTraits<T>::Value;
            const auto count = ReadCount(MinWireSize<K>() + MinWireSize<V>());
            // no room is reserved from a count the sender chose
            for (std::size_t i = 0; i < count; ++i) {
                auto key = readElement<K>();
                if constexpr (SharedTraits<K>::value) {
                    if (!key) Fail("a map key is an absent record");
                }
                field.insert_or_assign(std::move(key), readElement<V>());
            }
        } else {
            field = readElement<T>();
        }
    }

    // Reads one structure into an absent record.
    template <class T>
    void ReadStructInto(Shared<T>& record);

    template <class T>
    T ReadField() {
        T field{};
        Read(field);
        return field;
    }
    uint64_t ReadLongLength();
    void Need(std::size_t count) const {
        if (count > static_cast<std::size_t>(mEnd - mPosition)) Fail("the bytes end inside a value");
    }
    // A count of elements of at least minSize bytes each, refused when the rest of the structure cannot hold them.
    std::size_t ReadCount(std::size_t minSize) {
        const auto count = readLength();
        if (count > static_cast<uint64_t>(mEnd - mPosition) / minSize) Fail("a count exceeds the bytes that remain");
        return static_cast<std::size_t>(count);
    }
    // Opens a structure body after its presence value: reads and checks the size word, returns the saved end.
    int64_t EnterBody() {
        const auto size = GetUint32();
        // The size word counts the body plus one: zero ends before the body starts, and none may run past its
        // container.
        if (size == 0) Fail("a size word of 0");
        if (size - 1 > static_cast<uint64_t>(mEnd - mPosition)) Fail("a size word runs past the end");
        const auto outerEnd = mEnd;
        mEnd = mPosition + static_cast<int64_t>(size - 1);
        return outerEnd;
    }

    template <class U>
    U GetFixed() {
        Need(sizeof(U));
        U value;
        std::memcpy(&value, mBuffer.data() + mPosition, sizeof(U));
        mPosition += sizeof(U);
        if constexpr (std::endian::native == std::endian::big) value = ByteSwap(value);
        if (mByteOrder == ByteOrder::BigEndian) value = ByteSwap(value);
        return value;
    }

    std::span<const uint8_t> mBuffer;
    int64_t mPosition = 0;
    ByteOrder mByteOrder;
    uint64_t mFlag = 0;
    int64_t mEnd;  // the end of the structure being read: no field may reach past its size word
};

template <class T>
Shared<T> BinaryReader::readStruct() {
    Shared<T> record;
    ReadStructInto(record);
    return record;
}

// Inlined into each list of records and each record field: the record's making then shares their registers.
template <class T>
[[gnu::always_inline]] inline void BinaryReader::ReadStructInto(Shared<T>& record) {
    const auto presence = readLength();
    if (presence == 0) return;
    const auto outerEnd = EnterBody();
    const auto savedFlag = mFlag;
    mFlag = presence >> 1;
    record = Shared<T>(std::allocate_shared<T>(RecordAllocator<T>()));
    record.get()->Deserialize(*this);
    // Whatever follows the fields this class knows belongs to a newer sender; pass over it.
    mPosition = mEnd;
    mEnd = outerEnd;
    mFlag = savedFlag;
}

}  // namespace Serializer
