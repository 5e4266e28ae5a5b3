// The stand-in chat server: a role that is in the game joins the world chat, receives its recent lines and every
// new one, and speaks; voice clips are kept for the lines that carry them.
#pragma once

#include "wire/service.h"

namespace sandbox {

const HandlerTable& ChatHandlers();

}  // namespace sandbox
