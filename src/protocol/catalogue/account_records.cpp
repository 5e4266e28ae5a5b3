// The reading and writing of the classes of account_records.h, compiled here once for every file that uses them.
#include "protocol/catalogue/account_records.h"

LOGICSER_ACCOUNT_RECORDS(SERIALIZER_COMPILE_HERE)
