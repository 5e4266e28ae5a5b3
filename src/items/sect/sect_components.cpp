/*
 * Ties each page and dialog class of the sect to the name by which the templates ask for it. The
 * strings are lookup keys, so each must keep the templates' spelling, and registration has to come
 * before such a lookup.
 */
#include "items/sect/sect_components.h"

#include "engine/templates/templates.h"
#include "items/sect/drug_page.h"
#include "items/sect/shi_men.h"
#include "items/sect/shi_men_option.h"
#include "items/sect/welfare_dialogs.h"
#include "items/sect/zhen_bao_ge.h"

namespace sect {

void RegisterComponents() {
    engine::ComponentRegistry::Register<ShiMen>("ShiMen");
    engine::ComponentRegistry::Register<ShiMenOption>("ShiMenOption");
    engine::ComponentRegistry::Register<DrugPage>("DrugPage");
    engine::ComponentRegistry::Register<ZhenBaoGe>("ZhenBaoGe");
    engine::ComponentRegistry::Register<GetWelfareDialog>("GetWelfareDialog");
    engine::ComponentRegistry::Register<DonateDialog>("DonateDialog");
}

}  // namespace sect
