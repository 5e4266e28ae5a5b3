// The base of every wire class: it lists its fields once, and Serialize, Deserialize and Detect come from that list.
#pragma once

#include <tuple>

#include "protocol/binary_reader.h"
#include "protocol/binary_writer.h"
#include "protocol/serializable.h"

namespace Serializer {

// A class D derives from Message<D> and declares `auto Fields() { return std::tie(...); }` in wire order.
template <class D>
class Message : public ISerializable {
  public:
    void Serialize(BinaryWriter& writer) const final {
        std::apply([&](const auto&... field) { (writer.Write(field), ...); }, FieldsOf());
    }
    void Deserialize(BinaryReader& reader) final {
        std::apply([&](auto&... field) { (reader.Read(field), ...); }, static_cast<D&>(*this).Fields());
    }
    void Detect(BinaryWriter& writer) const final {
        // The presence value must fit the varint's 56 bits.
        static_assert(std::tuple_size_v<decltype(FieldsOf())> <= 55, "a structure holds at most 55 fields");
        std::apply([&](const auto&... field) { (writer.Detect(IsAbsent(field)), ...); }, FieldsOf());
    }

  private:
    // One list serves reading and writing; writing only looks at it.
    auto FieldsOf() const { return const_cast<D&>(static_cast<const D&>(*this)).Fields(); }
};

}  // namespace Serializer
