// The kind of machine the program runs on, for the few places where a desktop and a phone differ.
#pragma once

#include <SDL.h>

#include <string_view>

namespace engine {

enum class PlatformKind { WindowsDesktop, LinuxDesktop, MacDesktop, Android, Ios, Other };

inline PlatformKind CurrentPlatformKind() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Windows") return PlatformKind::WindowsDesktop;
    if (name == "Linux") return PlatformKind::LinuxDesktop;
    if (name == "Mac OS X") return PlatformKind::MacDesktop;
    if (name == "Android") return PlatformKind::Android;
    if (name == "iOS") return PlatformKind::Ios;
    return PlatformKind::Other;
}

// A desktop has a mouse; elsewhere the pointer is the first touch.
constexpr bool IsDesktop(PlatformKind kind) {
    return kind == PlatformKind::WindowsDesktop || kind == PlatformKind::LinuxDesktop ||
           kind == PlatformKind::MacDesktop;
}

}  // namespace engine
