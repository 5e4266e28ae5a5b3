/*
 * Binds each page class to a text name in the engine's component registry, so that a page can be
 * asked for by name alone.
 */
#include "items/bag/bag_components.h"

#include "engine/templates/templates.h"
#include "items/bag/package_page.h"
#include "items/bag/role_attribute_page.h"
#include "items/bag/role_equip_page.h"

namespace bag {

void RegisterComponents() {
    engine::ComponentRegistry::Register<PackagePage>("PackagePage");
    engine::ComponentRegistry::Register<RoleEquipPage>("RoleEquipPage");
    engine::ComponentRegistry::Register<RoleAttributePage>("RoleAttributePage");
}

}  // namespace bag
