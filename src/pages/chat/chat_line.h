// How one world-chat line reads: the green world tag, where the speaker comes from and the speaker's name, then what
// was said. Names are drawn literally and a speaker's markup ends with the line; free of the scene.
#pragma once

#include <string>
#include <string_view>

#include "protocol/protocol.h"

namespace ChatLine {

inline constexpr const char* kTag = "[世界]";

// The line as the chat row shows it.
std::string Format(const Chat::ResChat& line);
// The text with every "size" taken out, also those that taking one out brings together.
std::string WithoutSize(std::string_view text);
// The text printed as it stands: none of its "<" can open a tag.
std::string Literal(std::string_view text);
// The text with a closing tag for every colour it left open.
std::string Closed(std::string_view text);

}  // namespace ChatLine
