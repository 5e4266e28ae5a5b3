// Cuts the received byte stream into frames: a 4-byte length, a 4-byte message id, then the payload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace net {

inline constexpr std::size_t kTcpDataLen = 4;   // the length field
inline constexpr std::size_t kTcpMsgIdLen = 4;  // the id field
inline constexpr std::size_t kReceiveBufferSize = std::size_t{3} * 1024 * 1024;

struct CutResult {
    std::size_t len = 0;    // bytes of an incomplete frame, now at the start of the buffer
    bool oversize = false;  // a frame starts that the buffer can never hold: the stream cannot go on
};

// Hands on each whole frame among the first totalCount bytes of the buffer, in stream order, then moves what is left
// of an incomplete one to the start, handing back their count in len. A length too short to hold the id (0 to 3, or
// negative) is no frame start: the cutter moves on one byte and looks again, so a damaged stream finds its way back to
// a plausible frame.
using FrameSink = std::function<void(int32_t msgId, std::span<const uint8_t> payload)>;
CutResult ReadBuffer(std::span<uint8_t> newBuffer, std::size_t totalCount, const FrameSink& onFrame);

}  // namespace net
