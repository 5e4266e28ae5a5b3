// Names for the people of the world who are not players, drawn with the world's seeded draws.
#pragma once

#include <string>

#include "platform/random.h"

namespace sandbox {

std::string DrawName(platform::Random& draws);

}  // namespace sandbox
