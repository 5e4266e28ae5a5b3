#include "ui/path_img_random.h"

#include "boot/assets/resources_loader.h"
#include "engine/controls/image.h"
#include "engine/scene/node.h"
#include "toolkit/conversion.h"

bool PathImgRandom::SetField(std::string_view name, const engine::FieldValue& value) {
    if (name == "path") {
        path = value.text;
        return true;
    }
    if (name == "nativeSize") {
        nativeSize = value.Bool();
        return true;
    }
    return Component::SetField(name, value);
}

void PathImgRandom::Awake() {
    auto* image = GetNode().GetComponent<engine::Image>();
    if (!image) return;
    // Only the picture drawn is decoded: the whole folder of backgrounds would hold up the frame that builds the panel.
    const auto drawn = HotfixHost::ResourcesLoader::LoadOneOf(kFolder + path, [](size_t count) {
        return static_cast<size_t>(UtilsExtend::RandomRange(0, static_cast<int32_t>(count)));
    });
    if (!drawn) return;
    image->sprite = *drawn;
    if (nativeSize) image->SetNativeSize();
}
