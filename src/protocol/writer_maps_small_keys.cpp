// The writer's named map forms whose key is a byte, a bool, or a 16-bit or 32-bit integer (see named_forms.h). The
// forms of the hundred and more pairs of kinds are spread over 2 files, which compile side by side.
#include "protocol/binary_writer.h"

namespace Serializer {

SERIALIZER_WRITER_MAP_ROW_BODY(Byte, uint8_t)
SERIALIZER_WRITER_MAP_ROW_BODY(Bool, bool)
SERIALIZER_WRITER_MAP_ROW_BODY(Int16, int16_t)
SERIALIZER_WRITER_MAP_ROW_BODY(UInt16, uint16_t)
SERIALIZER_WRITER_MAP_ROW_BODY(Int32, int32_t)
SERIALIZER_WRITER_MAP_ROW_BODY(UInt32, uint32_t)

}  // namespace Serializer
