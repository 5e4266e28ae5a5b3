// The reading and writing of the classes of shop_mail_messages.h, compiled here once for every file that uses them.
#include "protocol/catalogue/shop_mail_messages.h"

LOGICSER_SHOP_MAIL_MESSAGES(SERIALIZER_COMPILE_HERE)
