// The front door of the wire: the encoding, Proto::Marshal and Proto::Unmarshal<T>, and the whole catalogue.
#pragma once

#include "protocol/byte_order.h"
#include "protocol/catalogue/all_messages.h"
#include "protocol/catalogue/message_ids.h"
#include "protocol/decode_error.h"
#include "protocol/proto.h"
