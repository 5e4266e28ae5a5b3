#include "items/bag/role_attribute_page.h"

#include "items/widgets/attribute_rows.h"
#include "net/server_data.h"
#include "toolkit/event_manager.h"

void RoleAttributePage::Awake() {
    rows = GetNode().Find("attribute/view/Viewport/tent");
    // The page lives for the run, and so does its listener.
    EventManager::Add(ServerData::AttributeChange, this, &RoleAttributePage::AttributeChanged);
}

void RoleAttributePage::AttributeChanged() {
    // A hidden page redraws when it is next shown.
    if (GetNode().ActiveInHierarchy()) FlashAttribute();
}

void RoleAttributePage::FlashAttribute() {
    if (!rows) return;
    extend_equipShow::PutAttributeContent(*ServerData::GetRoleAttribute(), *rows, nullptr, false);
}
