// The reading and writing of the world's records, compiled here once for every file that uses them.
#include "world/records.h"

SANDBOX_WORLD_RECORDS(SERIALIZER_COMPILE_HERE)
