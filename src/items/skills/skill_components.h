// Registers the skill pages' components by name, for the templates that carry them.
#pragma once

namespace skills {

void RegisterComponents();

}  // namespace skills
