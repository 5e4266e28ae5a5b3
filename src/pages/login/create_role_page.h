// The role creation page: gender, a starting character of the design table, a random name, and the request.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "protocol/catalogue/account_records.h"
#include "tables/records/growth.h"

class CreateRolePage final : public engine::ComponentOf<CreateRolePage> {
  public:
    static constexpr const char* kConfirm = "确定创建角色吗？";

    std::function<void(const Shared<LogicSer::AccountInfo>& info)> CreateFinish;
    std::function<void()> CreateCancel;

    void Start() override;

    // 0 man, 1 woman.
    int32_t Gender() const { return gender; }
    const PlanTable::CreateRole* Current() const;
    void ChooseGender(int32_t value);
    void Step(int delta);

  private:
    const std::vector<const PlanTable::CreateRole*>& List() const { return gender == 0 ? men : women; }
    int& Index() { return gender == 0 ? manIndex : womanIndex; }
    void RefreshHead();
    void RefreshName();
    void RefreshArrows();
    void RefreshInfo();
    void Create();
    void SlideAway(const std::function<void()>& then);

    std::vector<const PlanTable::CreateRole*> men, women;
    int32_t gender = 0;
    int manIndex = 0, womanIndex = 0;
};

// The creation page's texts of a starting character.
std::string OriginText(const PlanTable::CreateRole& role);
std::string GrowthText(const PlanTable::CreateRole& role);
