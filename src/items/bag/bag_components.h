// The bag and the character panel's components by name, for their templates.
#pragma once

namespace bag {

// Registers PackagePage, RoleEquipPage and RoleAttributePage.
void RegisterComponents();

}  // namespace bag
