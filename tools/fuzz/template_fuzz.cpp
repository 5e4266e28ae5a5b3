// libFuzzer target over the template reader: a template as a content package may carry it, built under the scene
// with the game's own styles, laid out and drawn, then destroyed.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "engine/asset_source.h"
#include "engine/engine.h"
#include "engine/render/offscreen_surface.h"
#include "engine/templates/templates.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace {

struct World {
    platform::ManualClock clock;
    engine::OffscreenSurface surface{180, 320};
    engine::MemoryAssetSource assets;
    std::unique_ptr<engine::Engine> engine;
};
World* world = nullptr;

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The engine keeps every glyph it drew, at every size, for the run: a game shows few sizes, a fuzzer thousands. A
// fresh engine every few hundred inputs keeps that from reading as a leak.
constexpr int kInputsPerEngine = 256;
int inputs = 0;

void StartEngine() {
    world->engine.reset();
    engine::EngineOptions options;
    options.audio = false;
    world->engine = std::make_unique<engine::Engine>(world->surface, world->assets, world->clock, options);
    world->engine->Frame();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::log::SetConsoleLevel(platform::log::Level::Error);
    world = new World;
    const auto font = ReadFile(DORVAN_FUZZ_FONT);
    world->assets.Put("font_p/lxgwwenkai-regular", font, "ttf");
    world->assets.Put("prefab_p/styles", ReadFile(DORVAN_FUZZ_STYLES), "xml");
    world->assets.Put("prefab_p/leaf", R"(<node name="leaf"><text name="Text" text="叶"/></node>)", "xml");
    StartEngine();
    return 0;
}

// The input is also the template "prefab_p/fuzz", so that it may use itself. Templates are read afresh for each
// input, as a new package would be.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (++inputs % kInputsPerEngine == 0) StartEngine();
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    world->assets.Put("prefab_p/fuzz", xml, "xml");
    engine::Templates templates(world->engine->GetAssets());
    auto& root = world->engine->GetScene().Root();
    engine::Node* built = nullptr;
    try {
        built = templates.BuildFromText(xml, "fuzz.xml", &root);
    } catch (const engine::TemplateError&) {
    }
    if (built) {
        world->clock.Advance(1.0 / 60);
        world->engine->Frame();
        built->Destroy();
    }
    world->clock.Advance(1.0 / 60);
    world->engine->Frame();
    return 0;
}
