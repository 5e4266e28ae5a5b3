// Makes the toolkit's widgets known to templates by their class names.
#pragma once

namespace toolkit {

// Idempotent; the start-up code and the tests call it before the first template is built.
void RegisterComponents();

}  // namespace toolkit
