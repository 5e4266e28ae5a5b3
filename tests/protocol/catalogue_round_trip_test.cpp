// Every class of the catalogue, every field at a value other than its default, survives the wire unchanged.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "protocol/protocol.h"

namespace {

using Serializer::ListTraits;
using Serializer::MapTraits;
using Serializer::SharedTraits;

std::string NameOf(const std::type_info& type) {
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

template <class... Ts>
void ExpectRoundTrips(Serializer::TypeList<Ts...>) {
    (ExpectRoundTrip<Ts>(), ...);
}

TEST(Catalogue, EveryClassRoundTripsWithEveryFieldSet) { ExpectRoundTrips(Serializer::AllMessages{}); }

TEST(Catalogue, HoldsEveryClassOfTheThreeServers) {
    EXPECT_EQ(Serializer::AllMessages::size, 217u);
    // The largest role record needs the whole 64-bit bitmap.
    LogicSer::GamePlayer player;
    player.HeadImg = player.Name = player.SerName = player.LianDanReward = "";
    player.LianGongDataList.push_back(nullptr);
    const auto bytes = Proto::Marshal(player);
    EXPECT_EQ(bytes[0], 0x81);  // bit 32 alone: (1 << 32) * 2 + 1 as a varint
    EXPECT_EQ(bytes[4], 0x20);
    EXPECT_EQ(Proto::Unmarshal<LogicSer::GamePlayer>(bytes)->LianGongDataList.size(), 1u);
}

TEST(Catalogue, IdsKeepTheirOddValues) {
    EXPECT_EQ(static_cast<int32_t>(LogicSer::MsgId::GiftCodeCheck), 209);
    EXPECT_EQ(static_cast<int32_t>(LogicSer::MsgId::WorldBattle), 2029);
    EXPECT_EQ(static_cast<int32_t>(LogicSer::MsgId::UseItem), 2043);
    EXPECT_EQ(static_cast<int32_t>(Chat::MsgId::ListenVoice), 512);
    EXPECT_EQ(static_cast<int32_t>(LoginSer::MsgId::NewClientNotify), 12000);
    EXPECT_EQ(static_cast<int32_t>(CommonProtocol::MsgIdCommonProtocol::MsgIdErrorInfo), 100);
}

}  // namespace
