// Registers the workshop's components by the names its template gives them.
#pragma once

namespace workshop {

void RegisterComponents();

}  // namespace workshop
