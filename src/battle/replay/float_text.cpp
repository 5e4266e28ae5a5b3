/*
 * Builds short-lived rows of sprites from template nodes and lets them rise and remove themselves.
 * Start finds the templates and loads the digit sprites, so a request made before it has run draws
 * nothing. A request takes a row from NewRow, fills it through AddPiece or AddDigits and hands it
 * to Rise, which destroys it at the end. If building throws, the row is destroyed at once, since
 * no tween would do it.
 */
#include "battle/replay/float_text.h"

#include <string>

#include "battle/replay/battle_assets.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "platform/log.h"

namespace {

constexpr float kRise = 100;
constexpr double kNumberSeconds = 1.5;
constexpr double kStateSeconds = 2;

}  // namespace

void FloatText::Awake() {
    instance = this;
    GetNode().GetScene().KeepAcrossScenes(GetNode());
}

void FloatText::Start() {
    group = GetNode().Find("numberList");
    img = GetNode().Find("img");
    fuhao = GetNode().Find("fuhao");
    font = GetNode().Find("textSize");
    for (int d = 0; d < 10; ++d) {
        increaseImg[d] = BattleAssets::AtlasSprite(kDigitAtlas, "heal" + std::to_string(d));
        criticalImg[d] = BattleAssets::AtlasSprite(kDigitAtlas, "crit" + std::to_string(d));
        descImg[d] = BattleAssets::AtlasSprite(kDigitAtlas, "dmg" + std::to_string(d));
    }
    desc = BattleAssets::AtlasSprite(kDigitAtlas, "minus");
    incr = BattleAssets::AtlasSprite(kDigitAtlas, "plus");
    miss = BattleAssets::AtlasSprite(kDigitAtlas, "miss");
    mabi = BattleAssets::AtlasSprite(kDigitAtlas, "mabi");
}

int32_t FloatText::GetIndex(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

// Gives null while the numberList template is not set, and callers then drop the request.
engine::Node* FloatText::NewRow(engine::Vec2 position) {
    if (!group) return nullptr;
    engine::Node* row = group->Clone(&GetNode());
    row->SetActive(true);
    row->SetWorldPosition(position);
    return row;
}

void FloatText::AddPiece(engine::Node& row, const engine::Ref<engine::Node>& model, const SpritePtr& sprite) {
    engine::Node* piece = model->Clone(&row);
    piece->SetActive(true);
    if (auto* image = piece->GetComponent<engine::Image>()) {
        image->sprite = sprite;
        // Without a sprite there is no native size to take, so the piece keeps the size of its
        // template.
        if (sprite) image->SetNativeSize();
    }
}

// The minus sign of a negative value has no digit index and is skipped: -120 draws 1, 2 and 0. The
// sign shown comes from the separate fuhao piece.
void FloatText::AddDigits(engine::Node& row, int64_t value, const std::array<SpritePtr, 10>& digits) {
    for (const char c : std::to_string(value))
        if (const int32_t d = GetIndex(c); d >= 0) AddPiece(row, img, digits[size_t(d)]);
}

// The target is taken from the row's present position, so the row must be placed before this call.
// The Ref is tested at the end because the row may be gone by then.
void FloatText::Rise(engine::Node& row, double seconds, bool linear) {
    const engine::Ref<engine::Node> rising = &row;
    auto tween = engine::TweenLocalPosition(row, row.LocalPosition() + engine::Vec2(0, kRise), seconds);
    if (linear) tween.SetEase(engine::Ease::Linear);
    tween.OnComplete([rising] {
        if (rising) rising->Destroy();
    });
}

void FloatText::NewCureFloat(int32_t cure, engine::Vec2 position) {
    engine::Node* row = NewRow(position);
    if (!row) return;
    try {
        AddPiece(*row, fuhao, incr);
        AddDigits(*row, cure, increaseImg);
        Rise(*row, kNumberSeconds, true);
    } catch (const std::exception& e) {
        // A half-built number shows nothing rather than a fragment.
        platform::log::Debug("floating number: {}", e.what());
        row->Destroy();
    }
}

// A dmg of 35 draws the minus, then 3 and 5 in critical or plain digits. At 0 the critical flag
// has no effect.
void FloatText::NewDmgFloat(int32_t dmg, bool critical, engine::Vec2 position) {
    engine::Node* row = NewRow(position);
    if (!row) return;
    try {
        if (dmg != 0) {
            AddPiece(*row, fuhao, desc);
            AddDigits(*row, dmg, critical ? criticalImg : descImg);
        } else {
            AddPiece(*row, font, miss);
        }
        Rise(*row, kNumberSeconds, false);
    } catch (const std::exception& e) {
        platform::log::Debug("floating number: {}", e.what());
        row->Destroy();
    }
}

void FloatText::SetStateText(int32_t state, engine::Vec2 position) {
    engine::Node* row = NewRow(position);
    if (!row) return;
    try {
        // Other states add no word, but their row still rises and is destroyed.
        if (state == kParalysed) AddPiece(*row, font, mabi);
        Rise(*row, kStateSeconds, false);
    } catch (const std::exception& e) {
        platform::log::Debug("floating state: {}", e.what());
        row->Destroy();
    }
}
