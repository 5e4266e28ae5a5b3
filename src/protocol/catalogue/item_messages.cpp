// The reading and writing of the classes of item_messages.h, compiled here once for every file that uses them.
#include "protocol/catalogue/item_messages.h"

LOGICSER_ITEM_MESSAGES(SERIALIZER_COMPILE_HERE)
