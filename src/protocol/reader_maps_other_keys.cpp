// The reader's named map forms whose key is a floating-point number or a text (see named_forms.h). The forms of the
// hundred and more pairs of kinds are spread over 3 files, which compile side by side.
#include "protocol/binary_reader.h"

namespace Serializer {

SERIALIZER_READER_MAP_ROW_BODY(Float32, float)
SERIALIZER_READER_MAP_ROW_BODY(Float64, double)
SERIALIZER_READER_MAP_ROW_BODY(String, ::Text)

}  // namespace Serializer
