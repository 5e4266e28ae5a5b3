// The system clipboard, through the window system: it is reachable only while the video subsystem is up.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Puts the text on the clipboard; false when no video subsystem is running or the window system refused.
bool SetClipboardText(std::string_view text);
// The clipboard's text; empty when it holds none or no video subsystem is running.
std::string ClipboardText();

}  // namespace platform
