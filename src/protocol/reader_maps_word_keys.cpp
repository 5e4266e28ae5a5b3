// The reader's named map forms whose key is a 32-bit or 64-bit integer (see named_forms.h). The forms of the hundred
// and more pairs of kinds are spread over 3 files, which compile side by side.
#include "protocol/binary_reader.h"

namespace Serializer {

SERIALIZER_READER_MAP_ROW_BODY(Int32, int32_t)
SERIALIZER_READER_MAP_ROW_BODY(UInt32, uint32_t)
SERIALIZER_READER_MAP_ROW_BODY(Int64, int64_t)
SERIALIZER_READER_MAP_ROW_BODY(UInt64, uint64_t)

}  // namespace Serializer
