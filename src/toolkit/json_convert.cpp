/*
 * Keeps the platform log out of the header, whose DecodeJson template calls in here.
 */
#include "toolkit/json_convert.h"

#include "platform/log.h"

namespace UtilsExtend::detail {

void LogDecodeFailure(std::string_view what, std::string_view json) { platform::log::Error("{}{}", what, json); }

}  // namespace UtilsExtend::detail
