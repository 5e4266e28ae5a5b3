// The writer's named map forms whose key is a 64-bit integer, a floating-point number or a text (see named_forms.h).
// The forms of the hundred and more pairs of kinds are spread over 2 files, which compile side by side.
#include "protocol/binary_writer.h"

namespace Serializer {

SERIALIZER_WRITER_MAP_ROW_BODY(Int64, int64_t)
SERIALIZER_WRITER_MAP_ROW_BODY(UInt64, uint64_t)
SERIALIZER_WRITER_MAP_ROW_BODY(Float32, float)
SERIALIZER_WRITER_MAP_ROW_BODY(Float64, double)
SERIALIZER_WRITER_MAP_ROW_BODY(String, ::Text)

}  // namespace Serializer
