/*
 * Ties the workshop's component classes to the string names under which the registry knows them.
 */
#include "items/workshop/workshop_components.h"

#include "engine/templates/templates.h"
#include "items/workshop/duan_da.h"
#include "items/workshop/equip_list.h"
#include "items/workshop/fen_jie.h"
#include "items/workshop/qiang_hua_page.h"
#include "items/workshop/xi_lian.h"
#include "items/workshop/zhu_jian_tai.h"

namespace workshop {

void RegisterComponents() {
    // Each string has to equal the name used in the template, whatever the class is called, so
    // renaming a class must leave its string alone.
    engine::ComponentRegistry::Register<ZhuJianTai>("ZhuJianTai");
    engine::ComponentRegistry::Register<EquipList>("EquipList");
    engine::ComponentRegistry::Register<QiangHuaPage>("QiangHuaPage");
    engine::ComponentRegistry::Register<XiLian>("XiLian");
    engine::ComponentRegistry::Register<FenJie>("FenJie");
    engine::ComponentRegistry::Register<DuanDa>("DuanDa");
}

}  // namespace workshop
