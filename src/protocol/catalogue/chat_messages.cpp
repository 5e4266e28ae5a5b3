// The reading and writing of the classes of chat_messages.h, compiled here once for every file that uses them.
#include "protocol/catalogue/chat_messages.h"

CHAT_MESSAGES(SERIALIZER_COMPILE_HERE)
