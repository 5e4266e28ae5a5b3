/*
 * Gives the node's image one picture from a folder when the component wakes. The fields have to be
 * set before that, since Awake reads them once.
 */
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
    // Only the picture drawn is decoded: a folder of backgrounds holds a dozen screens' worth.
    const auto pictures = HotfixHost::ResourcesLoader::LoadFrames(kFolder + path);
    // These frames belong to pictures, which has to stay alive until the sprite is taken.
    const auto& frames = pictures->frames;
    if (frames.empty()) return;
    auto* image = GetNode().GetComponent<engine::Image>();
    if (!image) return;
    // The index must stay below the frame count, so the range's upper end has to be exclusive: 12
    // frames give 0 to 11.
    image->sprite =
        frames[static_cast<size_t>(UtilsExtend::RandomRange(0, static_cast<int32_t>(frames.size())))].Sprite();
    if (nativeSize) image->SetNativeSize();
}
