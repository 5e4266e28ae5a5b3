// The update screen: runs the content update, shows finished packages and the speed, offers OK (repeat the failed
// request) or Cancel (quit) after every failure, and loads the game scene when every package is in place.
#pragma once

#include <memory>
#include <string>

#include "boot/host/module_interface.h"
#include "boot/update/package_update.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace HotfixHost {

class HotUpdate final : public LogicObject {
  public:
    void Start() override;
    // The speed line for bytes a second.
    static std::string Convert(int64_t bytesPerSecond);

    std::unique_ptr<PackageUpdate> packageUpdate;
    bool tryContinue = false;
    bool end = false;

  private:
    engine::Routine UpdateRun();
    engine::Routine SpeedDisplay();
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Node> dialog;
    engine::Ref<engine::Text> dialogText;
    std::string networkMessage;
};

}  // namespace HotfixHost
