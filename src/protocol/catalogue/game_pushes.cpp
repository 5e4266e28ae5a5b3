// The reading and writing of the classes of game_pushes.h, compiled here once for every file that uses them.
#include "protocol/catalogue/game_pushes.h"

LOGICSER_GAME_PUSHES(SERIALIZER_COMPILE_HERE)
