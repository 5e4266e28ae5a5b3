// Round trips of the catalogue's classes, every field at a value other than its default, shared by the files that
// check the catalogue part by part.
#pragma once

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "protocol/protocol.h"

namespace roundtrip {

using Serializer::ListTraits;
using Serializer::MapTraits;
using Serializer::SharedTraits;

inline std::string NameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : type.name();
}

// Fills every field with a value that is present on the wire; a list of records also holds a null element and a
// record-valued map a null value, since both must come back distinct from a record at its defaults.
class Filler {
  public:
    template <class T>
    void Fill(T& value) {
        ++seed_;
        if constexpr (std::is_same_v<T, bool>) {
            value = true;
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(seed_ % 7 + 1);
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(seed_) + 0.5;
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(seed_ % 100 + 1);
        } else if constexpr (std::is_same_v<T, Text>) {
            value = Text("武" + std::to_string(seed_));
        } else if constexpr (SharedTraits<T>::value) {
            value = T::Make();
            FillFields(*value);
        } else if constexpr (ListTraits<T>::value) {
            value.resize(3);
            Fill(value[0]);
            if constexpr (!SharedTraits<typename ListTraits<T>::Element>::value) Fill(value[1]);
            Fill(value[2]);
        } else if constexpr (MapTraits<T>::value) {
            for (int i = 0; i < 2; ++i) {
                typename MapTraits<T>::Key key;
                Fill(key);
                typename MapTraits<T>::Value mapped;
                if (i == 0 || !SharedTraits<typename MapTraits<T>::Value>::value) Fill(mapped);
                value.insert_or_assign(std::move(key), std::move(mapped));
            }
        }
    }

    template <class M>
    void FillFields(M& message) {
        std::apply([&](auto&... field) { (Fill(field), ...); }, message.Fields());
    }

  private:
    int seed_ = 0;
};

// Field by field: the same values, records compared by content, maps in the same order.
template <class T>
bool Same(const T& a, const T& b) {
    if constexpr (SharedTraits<T>::value) {
        if (!a || !b) return !a && !b;
        auto& x = const_cast<typename SharedTraits<T>::Record&>(*a);
        auto& y = const_cast<typename SharedTraits<T>::Record&>(*b);
        return std::apply(
            [&](auto&... left) {
                return std::apply([&](auto&... right) { return (Same(left, right) && ...); }, y.Fields());
            },
            x.Fields());
    } else if constexpr (ListTraits<T>::value || MapTraits<T>::value) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) { return Same(x, y); });
    } else if constexpr (requires { a.first; }) {
        return Same(a.first, b.first) && Same(a.second, b.second);
    } else {
        return a == b;
    }
}

template <class T>
void ExpectRoundTrip() {
    SCOPED_TRACE(NameOf(typeid(T)));
    auto message = Shared<T>::Make();
    Filler().FillFields(*message);

    Serializer::BinaryWriter detector;
    message->Detect(detector);
    const auto fieldCount = std::tuple_size_v<decltype(message->Fields())>;
    EXPECT_EQ(detector.GetFlag(), (uint64_t(1) << fieldCount) - 1) << "a field was left at its default";

    const auto bytes = Proto::Marshal(message);
    const auto back = Proto::Unmarshal<T>(bytes);
    EXPECT_TRUE(Same(message, back));
    EXPECT_EQ(Proto::Marshal(back), bytes);
}

// The catalogue is checked in kParts parts, each in a file of its own: in one file the checks of every class took
// longer to compile than the rest of the protocol's tests together. Part P takes the classes whose place in
// AllMessages falls in its share.
inline constexpr std::size_t kParts = 4;

template <std::size_t Part, std::size_t Index, class T>
void ExpectRoundTripIfInPart() {
    constexpr auto size = Serializer::AllMessages::size;
    if constexpr (Index >= Part * size / kParts && Index < (Part + 1) * size / kParts) ExpectRoundTrip<T>();
}

template <std::size_t Part, class... Ts>
void ExpectRoundTripsOfPart(Serializer::TypeList<Ts...>) {
    [&]<std::size_t... Index>(std::index_sequence<Index...>) { (ExpectRoundTripIfInPart<Part, Index, Ts>(), ...); }
    (std::index_sequence_for<Ts...>{});
}

}  // namespace roundtrip
