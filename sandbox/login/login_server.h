// The stand-in login server: sign-up, sign-in, password change, the bulletin, and the server choice that hands out
// a game login token with the game and chat servers' addresses.
#pragma once

#include "wire/service.h"

namespace sandbox {

const HandlerTable& LoginHandlers();

}  // namespace sandbox
