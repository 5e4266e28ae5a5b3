// The reading and writing of the classes of battle_records.h, compiled here once for every file that uses them.
#include "protocol/catalogue/battle_records.h"

LOGICSER_BATTLE_RECORDS(SERIALIZER_COMPILE_HERE)
