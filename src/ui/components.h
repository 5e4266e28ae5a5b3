// Makes the shell's components known to templates by their class names.
#pragma once

namespace ui {

// Idempotent; the start-up code and the tests call it before the first template is built.
void RegisterComponents();

}  // namespace ui
