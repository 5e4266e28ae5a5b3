// Registers the pages' components by the names their templates give them.
#pragma once

namespace pages {

void RegisterComponents();

}  // namespace pages
