// The sect options dialog of the hall: leaving the sect, after a question.
#pragma once

#include "engine/scene/component.h"

class ShiMenOption final : public engine::ComponentOf<ShiMenOption> {
  public:
    static constexpr const char* kTemplate = "UI/Dialog/ShiMenOptionPage";
    static constexpr const char* kQuestion = "离经叛道乃人生一大乐事，少侠可要尝试？";

    void Start() override;
};
