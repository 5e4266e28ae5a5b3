// A plain rectangle image fills like one with a sprite, so a bar can be drawn without art.
#include <gtest/gtest.h>

#include "engine/controls/image.h"
#include "engine/render/draw_list.h"
#include "support/game_driver.h"

namespace {

TEST(ImageFill, APlainFilledImageDrawsOnlyItsPart) {
    driver::GameDriver game;
    auto* node = engine::Node::Create("bar", &game.Scene().Root());
    node->sizeDelta = {400, 20};
    auto* image = node->AddComponent<engine::Image>();
    image->type = engine::Image::Type::Filled;
    auto widthAt = [&](float amount, int origin) -> std::pair<float, float> {
        image->fillAmount = amount;
        image->fillOrigin = origin;
        engine::DrawList list;
        list.transform = engine::CanvasTransform::ForWindow(720, 1280);
        // Only recorded, never drawn: any texture stands for the white pixel.
        list.white = reinterpret_cast<SDL_Texture*>(&list);
        image->Draw(list);
        if (list.commands.empty()) return {0, 0};
        return {list.commands[0].target.w, list.commands[0].target.x};
    };
    const auto [full, left] = widthAt(1, 0);
    ASSERT_GT(full, 0);
    EXPECT_FLOAT_EQ(widthAt(0.25f, 0).first, full / 4);
    EXPECT_FLOAT_EQ(widthAt(0.25f, 0).second, left);
    EXPECT_FLOAT_EQ(widthAt(0.25f, 1).second, left + full * 3 / 4);
    EXPECT_EQ(widthAt(0, 0).first, 0);  // nothing drawn at all
}

}  // namespace
