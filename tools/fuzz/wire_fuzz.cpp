// libFuzzer target over what a server controls: every message decoder and the frame cutter.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "net/frame_cutter.h"
#include "protocol/protocol.h"

namespace {

// A decoded message must encode to bytes that decode again. A null text comes back empty and an empty one null, so
// the encoding repeats itself after two rounds, not one.
template <class T>
void DecodeAs(std::span<const uint8_t> data) {
    Shared<T> message;
    try {
        message = Proto::Unmarshal<T>(data);
    } catch (const Serializer::DecodeError&) {
        return;
    }
    const auto bytes = Proto::Marshal(message);
    const auto twice = Proto::Marshal(Proto::Unmarshal<T>(Proto::Marshal(Proto::Unmarshal<T>(bytes))));
    if (twice != bytes) std::abort();
}

template <class... Ts>
void DecodeAsNth(std::size_t index, std::span<const uint8_t> data, Serializer::TypeList<Ts...>) {
    std::size_t i = 0;
    ((i++ == index ? DecodeAs<Ts>(data) : void()), ...);
}

struct Frame {
    int32_t id;
    std::vector<uint8_t> payload;
    bool operator==(const Frame&) const = default;
};

// Cuts the stream fed whole and fed in chunks of the given sizes: the frames must agree.
std::vector<Frame> Cut(std::span<const uint8_t> stream, std::span<const uint8_t> chunkSizes, bool& oversize) {
    std::vector<uint8_t> buffer(4096);
    std::vector<Frame> frames;
    std::size_t kept = 0;
    std::size_t chunk = 0;
    const net::FrameSink sink = [&](int32_t id, std::span<const uint8_t> payload) {
        frames.push_back({id, {payload.begin(), payload.end()}});
    };
    while (!stream.empty() && !oversize) {
        std::size_t size = chunkSizes.empty() ? stream.size() : chunkSizes[chunk++ % chunkSizes.size()] + 1;
        size = std::min({size, stream.size(), buffer.size() - kept});
        std::copy_n(stream.begin(), size, buffer.begin() + static_cast<std::ptrdiff_t>(kept));
        stream = stream.subspan(size);
        const auto result = net::ReadBuffer(buffer, kept + size, sink);
        if (result.len > buffer.size()) std::abort();
        kept = result.len;
        oversize = result.oversize;
    }
    return frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::span<const uint8_t> input(data + 1, size - 1);
    if (data[0] < 217) {
        DecodeAsNth(data[0], input, Serializer::AllMessages{});
    } else {
        const auto chunks = input.first(std::min<std::size_t>(input.size(), 4));
        const auto stream = input.subspan(chunks.size());
        bool wholeOversize = false, chunkedOversize = false;
        const auto whole = Cut(stream, {}, wholeOversize);
        const auto chunked = Cut(stream, chunks, chunkedOversize);
        if (!wholeOversize && !chunkedOversize && whole != chunked) std::abort();
    }
    return 0;
}
