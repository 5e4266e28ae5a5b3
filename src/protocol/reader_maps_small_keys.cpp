// The reader's named map forms whose key is a byte, a bool or a 16-bit number (see named_forms.h). The forms of the
// hundred and more pairs of kinds are spread over 3 files, which compile side by side.
#include "protocol/binary_reader.h"

namespace Serializer {

SERIALIZER_READER_MAP_ROW_BODY(Byte, uint8_t)
SERIALIZER_READER_MAP_ROW_BODY(Bool, bool)
SERIALIZER_READER_MAP_ROW_BODY(Int16, int16_t)
SERIALIZER_READER_MAP_ROW_BODY(UInt16, uint16_t)

}  // namespace Serializer
