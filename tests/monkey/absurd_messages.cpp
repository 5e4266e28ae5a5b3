/*
 * Builds one random protocol message and returns it encoded, with its id and a name.
 * MakeAbsurdPush draws the message class, Make default-constructs and encodes it, and in between
 * Filler walks its fields, choosing a rule for each by its C++ type at compile time. Every choice
 * comes from the caller's generator, so the same generator state gives the same message with the
 * same standard library, and a draw added, removed or moved shifts what is drawn after it.
 */
#include "monkey/absurd_messages.h"

#include <limits>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "protocol/protocol.h"

namespace monkey {
namespace {

// These traits match by partial specialisation, so that Fill can discard the branches that would
// not compile for the type at hand.
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<Shared<T>> : std::true_type {};
template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V>
struct IsMap<Serializer::Map<K, V>> : std::true_type {};

class Filler {
  public:
    explicit Filler(std::mt19937_64& draws) : draws(draws) {}

    // Depth grows by one on entering a shared record, a list element or a map entry; a plain
    // record hands its own depth on to its fields. A type that no branch names must offer
    // Fields().
    template <class T>
    void Fill(T& value, int depth) {
        // Tested before the integral branch, since bool counts as integral too.
        if constexpr (std::is_same_v<T, bool>) {
            value = Chance(0.5);
        } else if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            U raw = Chance(0.7) ? U(Below(8)) : U(0);
            Fill(raw, depth);
            value = T(raw);
        } else if constexpr (std::is_integral_v<T>) {
            value = Number<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            static constexpr T kEdges[] = {0, -1, 1e9, -1e9, std::numeric_limits<T>::max(), T(0.5)};
            value = kEdges[Below(std::size(kEdges))];
        } else if constexpr (std::is_same_v<T, Text>) {
            value = Words();
        } else if constexpr (IsShared<T>::value) {
            // An absent record now and then, and always once deep enough that lists cannot grow without end.
            if (depth > 4 || Chance(0.25)) {
                value = nullptr;
                return;
            }
            value = T::Make();
            Fill(*value, depth + 1);
        } else if constexpr (IsList<T>::value) {
            value.clear();
            // Usually 0 to 3 elements, one time in ten a draw from 0 to 39. From depth 4 on lists
            // stay empty, while a shared record may still be made at depth 4; the shared records
            // inside it, at depth 5, are null.
            const size_t count = depth > 3 ? 0 : Below(Chance(0.1) ? 40 : 4);
            for (size_t i = 0; i < count; ++i) {
                typename T::value_type element{};
                Fill(element, depth + 1);
                value.push_back(std::move(element));
            }
        } else if constexpr (IsMap<T>::value) {
            const size_t count = depth > 3 ? 0 : Below(4);
            for (size_t i = 0; i < count; ++i) {
                typename T::key_type key{};
                typename T::mapped_type mapped{};
                Fill(key, depth + 1);
                Fill(mapped, depth + 1);
                // Drawn keys may repeat, zero above all; the later entry then replaces the
                // earlier, so the map can end up smaller than count.
                value.insert_or_assign(std::move(key), std::move(mapped));
            }
        } else {
            // The comma fold visits the fields from left to right, which keeps the order of draws
            // fixed.
            std::apply([&](auto&... field) { (Fill(field, depth), ...); }, value.Fields());
        }
    }

  private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(draws); }
    // Needs n of at least 1: for zero, n - 1 would wrap round to the largest size_t.
    size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(draws); }

    // Zero, one, minus one, the ends of the range, or an id of the design tables' size that may name nothing.
    template <class T>
    T Number() {
        using L = std::numeric_limits<T>;
        switch (Below(7)) {
            case 0: return 0;
            case 1: return 1;
            case 2: return std::is_signed_v<T> ? T(-1) : L::max();
            case 3: return L::max();
            case 4: return L::min();
            // The cast wraps in narrow types: 1999 becomes 207 in a uint8_t.
            case 5: return T(Below(2000));
            default: return T(std::uniform_int_distribution<int64_t>(0, 99999)(draws));
        }
    }

    Text Words() {
        static constexpr std::string_view kWords[] = {
            "",         "燕南天",      "<color=red>", "</size>",     "<size=400>大</size>",
            "<size=0>", "<color=#zz>", "%s%d{}",      "\n\n",        "\xe4\xb8",
            "ṩ̴̛̖",        "0",           "-1",          "99999999999",
        };
        if (Chance(0.15)) return {};  // null
        if (Chance(0.05)) return Text(std::string(3000, 'x'));
        // No words drawn gives an empty text, as distinct from the null above. Words join without
        // a separator, so a tag one leaves open runs into the next.
        std::string text;
        for (size_t i = 0, n = Below(4); i < n; ++i) text += kWords[Below(std::size(kWords))];
        return Text(text);
    }

    std::mt19937_64& draws;
};

template <class T, class Id>
AbsurdMessage Make(std::mt19937_64& draws, Id id, std::string name) {
    T message;
    Filler(draws).Fill(message, 0);
    return {static_cast<int32_t>(id), std::move(name), Proto::Marshal(message)};
}

}  // namespace

AbsurdMessage MakeAbsurdPush(std::mt19937_64& draws) {
    using Id = LogicSer::MsgId;
    // Both bounds are inclusive, and 10 falls to the default; a new case needs the upper bound
    // raised with it.
    switch (std::uniform_int_distribution<int>(0, 10)(draws)) {
        case 0: return Make<LogicSer::ZeroOClockTimeNotify>(draws, Id::ZeroOClockTimeNotify, "ZeroOClockTimeNotify");
        case 1: return Make<LogicSer::AttributeNotify>(draws, Id::AttributeNotify, "AttributeNotify");
        case 2: return Make<LogicSer::MenPaiReplaceNotify>(draws, Id::MenPaiReplaceNotify, "MenPaiReplaceNotify");
        case 3: return Make<LogicSer::ItemChangeNotify>(draws, Id::ItemChangeNotify, "ItemChangeNotify");
        case 4: return Make<LogicSer::EventTriggerNotify>(draws, Id::EventTriggerNotify, "EventTriggerNotify");
        case 5: return Make<LogicSer::PkBattleNotify>(draws, Id::PkBattleNotify, "PkBattleNotify");
        case 6: return Make<LogicSer::NewMailNotify>(draws, Id::NewMailNotify, "NewMailNotify");
        case 7: return Make<LogicSer::BattleDataNotify>(draws, Id::BattleDataNotify, "BattleDataNotify");
        case 8: return Make<LogicSer::ResMailList>(draws, Id::MailList, "ResMailList");
        case 9: return Make<LogicSer::ResShopData>(draws, Id::ShopData, "ResShopData");
        default: {
            // The notice that quits is a player's ending, not a fault: every other level.
            auto notice = Make<CommonProtocol::ErrorCode>(draws, CommonProtocol::MsgIdCommonProtocol::MsgIdErrorInfo,
                                                          "ErrorCode");
            // Make hands back only bytes, so the level is changed by decoding and encoding again.
            // If decoding yields nothing, the payload stays as it was.
            auto decoded = Proto::Unmarshal<CommonProtocol::ErrorCode>(notice.payload);
            if (decoded && decoded->Level == 4) decoded->Level = 3;
            if (decoded) notice.payload = Proto::Marshal(decoded);
            return notice;
        }
    }
}

}  // namespace monkey
