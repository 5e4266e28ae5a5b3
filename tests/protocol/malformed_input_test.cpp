// What a server may send that does not hold a message: each is a decoding error, never a crash or a huge allocation.
#include <gtest/gtest.h>

#include <functional>

#include "protocol/protocol.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Sample : Serializer::Message<Sample> {
    int32_t Number = 0;
    Text Name;
    bool Flag = false;

    auto Fields() { return std::tie(Number, Name, Flag); }
};

// Covers the three places where a record can be nested: a field, a list element and a map key.
// ByRecord has bit 2, so a holder with only that field starts with 4 * 2 + 1 = 0x09.
struct Holder : Serializer::Message<Holder> {
    Shared<Sample> Inner;
    Serializer::List<Shared<Sample>> List;
    Serializer::Map<Shared<Sample>, int32_t> ByRecord;

    auto Fields() { return std::tie(Inner, List, ByRecord); }
};

// Hides the message class behind one function type, so that rows for different classes fit in one
// table. The decoded result is dropped because only the exception matters.
template <class T>
std::function<void(const Bytes&)> As() {
    return [](const Bytes& bytes) { (void)Proto::Unmarshal<T>(bytes); };
}

struct Case {
    const char* what;
    Bytes bytes;
    std::function<void(const Bytes&)> decode;
};

// A size word counts the body plus one, so 0 is never valid, and 3 leaves two bytes where Number
// needs four. A nested record is bound by its parent too: an outer size word of 6 gives a body of
// 5 bytes, all used up by the inner leading value and size word, yet the inner 0x10 asks for 15
// more. Counts must be checked against the bytes left before anything is allocated, since a list
// element takes at least one byte: a count of 5 with two bytes left cannot hold.
TEST(MalformedInput, EachIsADecodingError) {
    const Case cases[] = {
        {"empty payload", {}, As<Sample>()},
        {"presence value without a size word", {0x0B, 0x06}, As<Sample>()},
        {"varint cut at the very end", {0x8B}, As<Sample>()},
        {"size word of 0", {0x0B, 0x00, 0, 0, 0, 0x05, 0, 0, 0, 0x01}, As<Sample>()},
        {"size word ends before the fields read", {0x0B, 0x03, 0, 0, 0, 0x05, 0, 0, 0, 0x01}, As<Sample>()},
        {"size word beyond the input", {0x0B, 0x20, 0, 0, 0, 0x05, 0, 0, 0, 0x01}, As<Sample>()},
        {"size word of 2^32 - 1", {0x0B, 0xFF, 0xFF, 0xFF, 0xFF, 0x05, 0, 0, 0, 0x01}, As<Sample>()},
        {"integer cut short", {0x03, 0x03, 0, 0, 0, 0x05, 0x00}, As<Sample>()},
        {"text longer than the input", {0x05, 0x04, 0, 0, 0, 0x05, 'a', 'b'}, As<Sample>()},
        {"text count varint cut at the end", {0x05, 0x02, 0, 0, 0, 0x80}, As<Sample>()},
        {"inner size word past the outer body", {0x03, 0x06, 0, 0, 0, 0x01, 0x10, 0, 0, 0}, As<Holder>()},
        {"list count of 2^56 - 1", {0x05, 0x09, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, As<Holder>()},
        {"list count beyond the bytes left", {0x05, 0x04, 0, 0, 0, 0x05, 0x00, 0x00}, As<Holder>()},
        {"map count of 2^56 - 1",
         {0x03, 0x09, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
         As<LogicSer::ReqReadMail>()},
        {"map pairs run past the end", {0x03, 0x04, 0, 0, 0, 0x02, 0x00, 0x01}, As<LogicSer::ReqReadMail>()},
        {"absent record as a map key", {0x09, 0x07, 0, 0, 0, 0x01, 0x00, 1, 0, 0, 0}, As<Holder>()},
        {"voice clip longer than the input", {0x03, 0x04, 0, 0, 0, 0x09, 1, 2}, As<Chat::ResListenVoice>()},
        {"battle record cut inside a combatant",
         {0x03, 0x0C, 0, 0, 0, 0x01, 0x03, 0x06, 0, 0, 0, 0x01, 0x03, 0x10, 0, 0},
         As<LogicSer::CleanBattleData>()},
    };
    for (const auto& [what, bytes, decode] : cases) {
        EXPECT_THROW(decode(bytes), Serializer::DecodeError) << what;
    }
}

// The size word 0x20 asks for 31 bytes of body and none follow. The position in the text is the
// one after the size word has been read, hence byte 5 of 5.
TEST(MalformedInput, TheErrorSaysWhereItStopped) {
    try {
        (void)Proto::Unmarshal<Sample>(Bytes{0x0B, 0x20, 0, 0, 0});
        // Reached only if nothing was thrown; without it the test would pass when the decoder
        // accepts the input.
        FAIL() << "no error";
    } catch (const Serializer::DecodeError& error) {
        EXPECT_STREQ(error.what(), "undecodable message: a size word runs past the end (at byte 5 of 5)");
    }
}

}  // namespace
