// The reading and writing of the classes of login_messages.h, compiled here once for every file that uses them.
#include "protocol/catalogue/login_messages.h"

LOGINSER_MESSAGES(SERIALIZER_COMPILE_HERE)
