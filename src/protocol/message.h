// The base of every wire class: it lists its fields once, and Serialize, Deserialize and Detect come from that list.
#pragma once

#include <tuple>

#include "protocol/binary_reader.h"
#include "protocol/binary_writer.h"
#include "protocol/serializable.h"

namespace Serializer {

// A class D derives from Message<D> and declares `auto Fields() { return std::tie(...); }` in wire order. Each field
// has its absent value as its initialiser (`int32_t Lv = 0;`): the reader default-initialises the records it makes.
template <class D>
class Message : public ISerializable {
  public:
    void Serialize(BinaryWriter& writer) const final;
    // Reads into a freshly made record, as the reader's structure reads do.
    void Deserialize(BinaryReader& reader) final;
    void Detect(BinaryWriter& writer) const final;

  private:
    // One list serves reading and writing; writing only looks at it.
    auto FieldsOf() const { return const_cast<D&>(static_cast<const D&>(*this)).Fields(); }
};

// Defined out of the class, so not inline: for the catalogue's classes, which every part of the game includes, an
// `extern template` in their header keeps these from being compiled again in each file that makes a message, and
// one source file of the catalogue compiles them (see SERIALIZER_COMPILED_ONCE).
template <class D>
void Message<D>::Serialize(BinaryWriter& writer) const {
    std::apply([&](const auto&... field) { (writer.Write(field), ...); }, FieldsOf());
}

template <class D>
void Message<D>::Deserialize(BinaryReader& reader) {
    // The reader makes the record afresh, so an absent field already holds its absent value, and the fields after the
    // last present one are passed over. The presence bits stay in a local: the reader keeps its own for the structure
    // and restores it once the structure is read.
    auto presence = reader.GetFlag();
    const auto readOne = [&](auto& field) {
        if (presence & 1) reader.ReadPresent(field);
        presence >>= 1;
        return presence != 0;
    };
    std::apply([&](auto&... field) { static_cast<void>((readOne(field) && ...)); }, static_cast<D&>(*this).Fields());
}

template <class D>
void Message<D>::Detect(BinaryWriter& writer) const {
    // The presence value must fit the varint's 56 bits.
    static_assert(std::tuple_size_v<decltype(FieldsOf())> <= 55, "a structure holds at most 55 fields");
    std::apply([&](const auto&... field) { (writer.Detect(IsAbsent(field)), ...); }, FieldsOf());
}

}  // namespace Serializer

// A header of wire classes lists them once, X(Type) each, and declares their reading and writing compiled elsewhere
// with LIST(SERIALIZER_COMPILED_ONCE); the source file beside it compiles them with LIST(SERIALIZER_COMPILE_HERE).
#define SERIALIZER_COMPILED_ONCE(Type) extern template class Serializer::Message<Type>;
#define SERIALIZER_COMPILE_HERE(Type) template class Serializer::Message<Type>;
