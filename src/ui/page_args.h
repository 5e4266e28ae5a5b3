// How an opening frames its page: where Return goes and whether the frame's background stays.
#pragma once

#include <map>
#include <string>

#include "ui/page_type.h"

struct PageArgs {
    ButtonPlace _buttonPlace = ButtonPlace::Left_Top;
    bool _showBack = true;
    // Carried along with the opening; no page reads them yet.
    std::map<std::string, std::string> _appendArgs;
};
