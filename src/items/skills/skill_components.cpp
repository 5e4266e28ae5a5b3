/*
 * Each name is a separate string, so renaming a class leaves its template name untouched, while
 * changing a string here breaks the match with templates using it.
 */
#include "items/skills/skill_components.h"

#include "engine/templates/templates.h"
#include "items/skills/gong_fa.h"
#include "items/skills/skill_level_up_page.h"
#include "items/skills/skill_page.h"
#include "items/skills/skill_slot.h"

namespace skills {

void RegisterComponents() {
    engine::ComponentRegistry::Register<SkillSlot>("SkillSlot");
    engine::ComponentRegistry::Register<SkillPage>("SkillPage");
    engine::ComponentRegistry::Register<SkillLevelUpPage>("SkillLevelUpPage");
    engine::ComponentRegistry::Register<GongFa>("GongFa");
}

}  // namespace skills
