/*
 * Walks the buffer with one offset and moves nothing until the walk ends. A payload is a view into
 * that buffer, so onFrame must copy what it wants to keep.
 */
#include "net/frame_cutter.h"

#include <cstring>

#include "protocol/byte_order.h"

namespace net {

CutResult ReadBuffer(std::span<uint8_t> newBuffer, std::size_t totalCount, const FrameSink& onFrame) {
    CutResult result;
    std::size_t offset = 0;
    while (totalCount - offset >= kTcpDataLen + kTcpMsgIdLen) {
        const auto length = UtilsExtend::BytesToIntBigEnd(newBuffer.subspan(offset, kTcpDataLen));
        if (length < static_cast<int32_t>(kTcpMsgIdLen)) {
            ++offset;
            continue;
        }
        // The length counts the id but not itself: a length of 10 makes a frame of 14 bytes with 6
        // bytes of payload.
        const auto frameSize = kTcpDataLen + static_cast<std::size_t>(length);
        if (frameSize > newBuffer.size()) {
            result.oversize = true;
            break;
        }
        if (offset + frameSize > totalCount) break;
        const auto msgId = UtilsExtend::BytesToIntBigEnd(newBuffer.subspan(offset + kTcpDataLen, kTcpMsgIdLen));
        onFrame(msgId, newBuffer.subspan(offset + kTcpDataLen + kTcpMsgIdLen, frameSize - kTcpDataLen - kTcpMsgIdLen));
        offset += frameSize;
    }
    result.len = totalCount - offset;
    // The two ranges may overlap, which memcpy would not allow.
    if (offset != 0 && result.len != 0) std::memmove(newBuffer.data(), newBuffer.data() + offset, result.len);
    return result;
}

}  // namespace net
