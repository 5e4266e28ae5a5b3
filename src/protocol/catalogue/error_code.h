// The error notice that any of the three servers sends in place of an answer.
#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/catalogue/game_enums.h"
#include "protocol/message.h"

namespace CommonProtocol {

// Id 100 (MsgIdErrorInfo): any server to client.
struct ErrorCode : Serializer::Message<ErrorCode> {
    int32_t RpcCode = 0;
    int32_t Code = 0;
    Text Info;
    int32_t Level = 0;

    auto Fields() { return std::tie(RpcCode, Code, Info, Level); }
};

}  // namespace CommonProtocol

// Every class above; their reading and writing are compiled once, in error_code.cpp.
#define COMMON_PROTOCOL_MESSAGES(X) X(CommonProtocol::ErrorCode)
COMMON_PROTOCOL_MESSAGES(SERIALIZER_COMPILED_ONCE)
