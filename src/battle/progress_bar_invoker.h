// The bar of the combat screens (HP bars, the stage bar, the revival bar): a label and a fill that can run over a
// time and then start an action.
#pragma once

#include <functional>
#include <string>

#include "engine/controls/slider.h"
#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class ProgressBarInvoker final : public engine::ComponentOf<ProgressBarInvoker> {
  public:
    // Sets the label and stops the running fill. With a time, the fill runs there and the end action comes after the
    // whole time on a timer of its own, so a later Show cannot cut it short; the running fill is returned. With no
    // time, the fill is set and the end action runs at once.
    engine::Tween Show(const std::string& label, float fill, float seconds, std::function<void()> end = {});
    void SetSize(float fill);
    void SetLine(const std::string& label);

    float Fill() const;
    std::string Label() const;

    void Start() override { FindChildren(); }
    void RemapRefs(const engine::RefRemap& remap) override {
        remap(valeOfText);
        remap(barOfProgress);
    }

  private:
    void FindChildren();

    engine::Ref<engine::Text> valeOfText;
    engine::Ref<engine::Scrollbar> barOfProgress;
    bool init = false;
    engine::Tween lastAnimtion;
};
