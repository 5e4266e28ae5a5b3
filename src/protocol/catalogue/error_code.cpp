// The reading and writing of the classes of error_code.h, compiled here once for every file that uses them.
#include "protocol/catalogue/error_code.h"

COMMON_PROTOCOL_MESSAGES(SERIALIZER_COMPILE_HERE)
