// The reading and writing of the classes of skill_sect_messages.h, compiled here once for every file that uses them.
#include "protocol/catalogue/skill_sect_messages.h"

LOGICSER_SKILL_SECT_MESSAGES(SERIALIZER_COMPILE_HERE)
