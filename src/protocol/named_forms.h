// The named operations of the writer and the reader: one per kind and form, and one per pair of kinds for maps.
// Message code written by hand calls these; each is the generic presence-gated form under another name.
#pragma once

#include <cstdint>
#include <type_traits>

#include "protocol/serializable.h"

// The eleven kinds whose element type is one fixed C++ type; Enum and Struct are families of types.
#define SERIALIZER_PLAIN_KINDS(X, ...) \
    X(Byte, uint8_t, __VA_ARGS__)      \
    X(Bool, bool, __VA_ARGS__)         \
    X(Int16, int16_t, __VA_ARGS__)     \
    X(UInt16, uint16_t, __VA_ARGS__)   \
    X(Int32, int32_t, __VA_ARGS__)     \
    X(UInt32, uint32_t, __VA_ARGS__)   \
    X(Int64, int64_t, __VA_ARGS__)     \
    X(UInt64, uint64_t, __VA_ARGS__)   \
    X(Float32, float, __VA_ARGS__)     \
    X(Float64, double, __VA_ARGS__)    \
    X(String, ::Text, __VA_ARGS__)

// The same list again: a macro cannot expand itself, and a map names two kinds.
#define SERIALIZER_PLAIN_KINDS_INNER(X, ...) \
    X(Byte, uint8_t, __VA_ARGS__)            \
    X(Bool, bool, __VA_ARGS__)               \
    X(Int16, int16_t, __VA_ARGS__)           \
    X(UInt16, uint16_t, __VA_ARGS__)         \
    X(Int32, int32_t, __VA_ARGS__)           \
    X(UInt32, uint32_t, __VA_ARGS__)         \
    X(Int64, int64_t, __VA_ARGS__)           \
    X(UInt64, uint64_t, __VA_ARGS__)         \
    X(Float32, float, __VA_ARGS__)           \
    X(Float64, double, __VA_ARGS__)          \
    X(String, ::Text, __VA_ARGS__)

// Each plain form is declared in the class and defined once, in the writer's or the reader's source files, with the
// same macro ending in _BODY: inline, their hundred and more bodies, maps of every pair of kinds among them, would be
// compiled again in every file that includes the encoding. The family forms stay templates in the class.

// Writer: Write<K>, Write<K>Array, Write<K>List and LuaWrite<K> of a plain kind.
#define SERIALIZER_WRITER_KIND(K, T, ...)                     \
    void Write##K(const T& value);                            \
    void Write##K##Array(const ::Serializer::List<T>& value); \
    void Write##K##List(const ::Serializer::List<T>& value);  \
    void LuaWrite##K(const T& value);
#define SERIALIZER_WRITER_KIND_BODY(K, T, ...)                                               \
    void BinaryWriter::Write##K(const T& value) { Write(value); }                            \
    void BinaryWriter::Write##K##Array(const ::Serializer::List<T>& value) { Write(value); } \
    void BinaryWriter::Write##K##List(const ::Serializer::List<T>& value) { Write(value); }  \
    void BinaryWriter::LuaWrite##K(const T& value) { writeElement(value); }

// Writer: the maps whose key is one plain kind, with a plain, Enum or Struct value.
#define SERIALIZER_WRITER_MAP_CELL(V, TV, K, TK) void Write##K##V(const ::Serializer::Map<TK, TV>& value);
#define SERIALIZER_WRITER_MAP_CELL_BODY(V, TV, K, TK) \
    void BinaryWriter::Write##K##V(const ::Serializer::Map<TK, TV>& value) { Write(value); }
#define SERIALIZER_WRITER_MAP_ROW(K, TK, ...)                                                                  \
    SERIALIZER_PLAIN_KINDS_INNER(SERIALIZER_WRITER_MAP_CELL, K, TK)                                            \
    template <class TV>                                                                                        \
    requires(std::is_enum_v<TV>) void Write##K##Enum(const ::Serializer::Map<TK, TV>& value) { Write(value); } \
    template <class TV>                                                                                        \
    void Write##K##Struct(const ::Serializer::Map<TK, ::Shared<TV>>& value) {                                  \
        Write(value);                                                                                          \
    }
#define SERIALIZER_WRITER_MAP_ROW_BODY(K, TK, ...) SERIALIZER_PLAIN_KINDS_INNER(SERIALIZER_WRITER_MAP_CELL_BODY, K, TK)
// Writer: the maps whose key is Enum or Struct and whose value is plain.
#define SERIALIZER_WRITER_GENERIC_KEY(V, TV, ...)                                                            \
    template <class TK>                                                                                      \
    requires(std::is_enum_v<TK>) void WriteEnum##V(const ::Serializer::Map<TK, TV>& value) { Write(value); } \
    template <class TK>                                                                                      \
    void WriteStruct##V(const ::Serializer::Map<::Shared<TK>, TV>& value) {                                  \
        Write(value);                                                                                        \
    }

// Reader: Read<K>, Read<K>Array, Read<K>List and LuaRead<K> of a plain kind.
#define SERIALIZER_READER_KIND(K, T, ...)   \
    T Read##K();                            \
    ::Serializer::List<T> Read##K##Array(); \
    ::Serializer::List<T> Read##K##List();  \
    T LuaRead##K();
#define SERIALIZER_READER_KIND_BODY(K, T, ...)                                                          \
    T BinaryReader::Read##K() { return ReadField<T>(); }                                                \
    ::Serializer::List<T> BinaryReader::Read##K##Array() { return ReadField<::Serializer::List<T>>(); } \
    ::Serializer::List<T> BinaryReader::Read##K##List() { return ReadField<::Serializer::List<T>>(); }  \
    T BinaryReader::LuaRead##K() { return readElement<T>(); }

// TK and TV are types, which parentheses would not name.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SERIALIZER_READER_MAP_CELL(V, TV, K, TK) ::Serializer::Map<TK, TV> Read##K##V();
#define SERIALIZER_READER_MAP_CELL_BODY(V, TV, K, TK) \
    ::Serializer::Map<TK, TV> BinaryReader::Read##K##V() { return ReadField<::Serializer::Map<TK, TV>>(); }
// NOLINTEND(bugprone-macro-parentheses)
#define SERIALIZER_READER_MAP_ROW(K, TK, ...)                               \
    SERIALIZER_PLAIN_KINDS_INNER(SERIALIZER_READER_MAP_CELL, K, TK)         \
    template <class TV>                                                     \
    requires(std::is_enum_v<TV>)::Serializer::Map<TK, TV> Read##K##Enum() { \
        return ReadField<::Serializer::Map<TK, TV>>();                      \
    }                                                                       \
    template <class TV>                                                     \
    ::Serializer::Map<TK, ::Shared<TV>> Read##K##Struct() {                 \
        return ReadField<::Serializer::Map<TK, ::Shared<TV>>>();            \
    }
#define SERIALIZER_READER_MAP_ROW_BODY(K, TK, ...) SERIALIZER_PLAIN_KINDS_INNER(SERIALIZER_READER_MAP_CELL_BODY, K, TK)
#define SERIALIZER_READER_GENERIC_KEY(V, TV, ...)                         \
    template <class TK>                                                   \
    requires(std::is_enum_v<TK>)::Serializer::Map<TK, TV> ReadEnum##V() { \
        return ReadField<::Serializer::Map<TK, TV>>();                    \
    }                                                                     \
    template <class TK>                                                   \
    ::Serializer::Map<::Shared<TK>, TV> ReadStruct##V() {                 \
        return ReadField<::Serializer::Map<::Shared<TK>, TV>>();          \
    }
