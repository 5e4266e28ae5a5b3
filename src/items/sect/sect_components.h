// The sect's pages by name, for the templates.
#pragma once

namespace sect {

void RegisterComponents();

}  // namespace sect
