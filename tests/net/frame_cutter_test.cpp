// Cutting the received stream: split, merged and damaged frames.
#include "net/frame_cutter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Frame(int32_t id, const Bytes& payload) {
    const auto length = static_cast<uint32_t>(4 + payload.size());
    Bytes frame = {uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16), uint8_t(length >> 24),
                   uint8_t(id),     uint8_t(id >> 8),     uint8_t(id >> 16),     uint8_t(id >> 24)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Feeds the stream in receives of the given sizes into one buffer, as the receive chain does.
struct Feed {
    std::vector<std::pair<int32_t, Bytes>> frames;
    std::size_t kept = 0;
    bool oversize = false;
};
Feed Receive(const Bytes& stream, const std::vector<std::size_t>& receives, std::size_t bufferSize = 64) {
    Feed feed;
    Bytes buffer(bufferSize);
    std::size_t at = 0;
    for (const auto size : receives) {
        std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(at), size,
                    buffer.begin() + static_cast<std::ptrdiff_t>(feed.kept));
        at += size;
        const auto cut = net::ReadBuffer(buffer, feed.kept + size, [&](int32_t id, std::span<const uint8_t> payload) {
            feed.frames.emplace_back(id, Bytes(payload.begin(), payload.end()));
        });
        feed.kept = cut.len;
        feed.oversize = feed.oversize || cut.oversize;
    }
    return feed;
}

TEST(FrameCutter, SplitMergedAndDamagedStreams) {
    const auto first = Frame(2022, {1, 2, 3, 4, 5, 6, 7, 8});
    const auto second = Frame(3003, {9, 9, 9, 9, 9, 9, 9, 9});
    const auto heartbeat = Frame(10, {});
    struct Case {
        const char* what;
        Bytes stream;
        std::vector<std::size_t> receives;
        std::vector<int32_t> ids;
        std::size_t kept;
    };
    const Case cases[] = {
        {"two frames in one receive", Join({first, second}), {32}, {2022, 3003}, 0},
        {"one frame over three receives", first, {3, 9, 4}, {2022}, 0},
        {"a receive ending 5 bytes into the next header", Join({first, second}), {21, 11}, {2022, 3003}, 0},
        {"a receive leaving one byte of the next frame", Join({first, second}), {17, 15}, {2022, 3003}, 0},
        {"an incomplete frame is kept", Join({first, second}), {20}, {2022}, 4},
        {"an empty payload", heartbeat, {8}, {10}, 0},
        // No frame starts where the length is too short for the id: the cutter moves on one byte at a time, so
        // twelve such bytes leave the last seven waiting for more.
        {"zero lengths are stepped over", Bytes(12, 0), {12}, {}, 7},
        {"lengths of 1 to 3 are stepped over", Join({Bytes{3, 0, 0, 0}, Bytes(8, 0)}), {12}, {}, 7},
        {"negative lengths are stepped over", Bytes(12, 0xFF), {12}, {}, 7},
        {"a frame after a stepped-over length", Join({Bytes{2}, Bytes{0, 0, 0}, heartbeat, first}), {28}, {}, 27},
    };
    for (const auto& [what, stream, receives, ids, kept] : cases) {
        const auto feed = Receive(stream, receives);
        std::vector<int32_t> got;
        for (const auto& frame : feed.frames) got.push_back(frame.first);
        EXPECT_EQ(got, ids) << what;
        EXPECT_EQ(feed.kept, kept) << what;
        EXPECT_EQ(feed.oversize, std::string_view(what) == "a frame after a stepped-over length") << what;
    }
    EXPECT_EQ(Receive(first, {16}).frames.at(0).second, Bytes({1, 2, 3, 4, 5, 6, 7, 8}));
}

// Past damage the stream is out of step: a frame's first length byte read as the top of a length makes it huge, and
// the connection ends rather than waiting for bytes that cannot fit.
TEST(FrameCutter, AFrameLongerThanTheBufferStopsTheStream) {
    const auto big = Frame(2022, Bytes(61, 7));  // 69 bytes for a 64-byte buffer
    const auto feed = Receive(Join({Frame(1, {}), big}), {8 + 40});
    ASSERT_EQ(feed.frames.size(), 1u);
    EXPECT_TRUE(feed.oversize);
    // The largest frame that fits is still cut.
    EXPECT_EQ(Receive(Frame(5, Bytes(56, 1)), {64}).frames.size(), 1u);
}

}  // namespace
