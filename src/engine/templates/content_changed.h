// Tells every set of templates that the content it reads from has changed: the styles and templates read so far are
// dropped and read again, from what is held then, when next asked for. Copies already made stay as they are.
#pragma once

namespace engine {

void TemplatesContentChanged();

}  // namespace engine
