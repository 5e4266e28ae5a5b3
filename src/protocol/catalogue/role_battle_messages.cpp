// The reading and writing of the classes of role_battle_messages.h, compiled here once for every file that uses them.
#include "protocol/catalogue/role_battle_messages.h"

LOGICSER_ROLE_BATTLE_MESSAGES(SERIALIZER_COMPILE_HERE)
