// The head start of a role made with --veteran: far along the main line with every system open, strong enough for
// every page's gates, and holding worn and spare gear, goods, skills, letters, money, a sect seat and shared storage,
// all drawn from the design tables, so that every page has something to show.
#pragma once

#include <cstdint>

namespace sandbox {

class World;
struct AccountRecord;
struct RoleRecord;

inline constexpr int32_t kVeteranLevel = 150;
inline constexpr int32_t kVeteranStagesPassed = 24;

void MakeVeteran(World& world, AccountRecord& account, RoleRecord& role);

}  // namespace sandbox
