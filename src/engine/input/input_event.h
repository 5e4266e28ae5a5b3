// What a surface reports of the player: pointers, wheel, typed and composed text, keys, and the window's state.
#pragma once

#include <string>

#include "engine/geometry.h"

namespace engine {

enum class Key { Other, Back, Enter, Backspace, Delete, Left, Right, Home, End, Paste, Tab };

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerUp,
        PointerMove,
        Wheel,
        Text,     // committed text
        Editing,  // the input method's composition, not yet committed
        KeyDown,
        KeyUp,
        Resized,
        Exposed,
        Minimised,
        Restored,
        FocusGained,
        FocusLost,
        Quit,
    };
    Kind kind = Kind::PointerMove;
    int pointer = 0;  // 0 the mouse, touches from 1
    Vec2 pixel;       // window pixels, y down
    Vec2 wheel;       // notches, y up
    std::string text;
    Key key = Key::Other;
};

}  // namespace engine
