/*
 * Fills the game scene with one centred line of text under the logic's own node, then logs the
 * edition name and the number of packages held.
 */
#include "boot/module/game_main.h"

#include "boot/assets/hu_resources.h"
#include "engine/controls/text.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "platform/log.h"

#ifndef DORVAN_MODULE_EDITION
// Used only when the build defines no edition itself; the name appears in the start log.
#define DORVAN_MODULE_EDITION "first"
#endif

namespace HotfixHost {

void GameMain::Start() {
    auto* title = engine::Node::Create("title", &GetNode());
    title->sizeDelta = {600, 60};
    auto* text = title->AddComponent<engine::Text>();
    text->text = "江湖路远，静候开启";
    text->fontSize = 34;
    text->horizontalAlign = engine::HorizontalAlign::Center;
    text->color = engine::Color::Rgb(0x2b2118);
    platform::log::Info("game scene entered with the game logic \"{}\" and {} packages", DORVAN_MODULE_EDITION,
                        HUResources::Backup().size());
}

}  // namespace HotfixHost
