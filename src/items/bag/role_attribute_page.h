// The character panel's attribute page: every attribute the role has, in the rows of the detail window, in the role
// form (speed as an attack interval). It redraws when it is shown and, while it shows, when the server replaces the
// attributes.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

class RoleAttributePage final : public engine::ComponentOf<RoleAttributePage> {
  public:
    void FlashAttribute();

    void Awake() override;
    void OnEnable() override { FlashAttribute(); }
    void RemapRefs(const engine::RefRemap& remap) override { remap(rows); }

  private:
    void AttributeChanged();

    engine::Ref<engine::Node> rows;
};
