/*
 * Scrolls two neighbouring images left by moving the left one and placing the right one a width
 * behind it. Start finds the children and measures the width once; Update then either moves the
 * pair or, when the left image is out, sends it to the back and swaps the references.
 */
#include "toolkit/seamless_move.h"

#include <utility>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "platform/log.h"

void SeamlessMove::Start() {
    engine::Node* left = GetNode().Find("Image01");
    engine::Node* right = GetNode().Find("Image02");
    if (!left || !right) {
        platform::log::Warning("{}: a seamless background needs the children Image01 and Image02", GetNode().Path());
        // The references stay null, so Update returns early and NextFrameDue asks for no frames.
        return;
    }
    _imageLeft = left->GetComponent<engine::Image>();
    _imageRight = right->GetComponent<engine::Image>();
    leftPosition = left;
    rightPosition = right;
    _imageWidth = static_cast<int>(left->Size().x);
}

void SeamlessMove::Update() {
    engine::Node* left = leftPosition.Get();
    engine::Node* right = rightPosition.Get();
    if (!left || !right) return;
    const engine::Vec2 p = left->anchoredPosition;
    if (p.x >= static_cast<float>(-_imageWidth)) {
        _new_x = p.x - static_cast<float>(engine::Engine::Current().GetTime().DeltaTime()) * static_cast<float>(Speed);
        left->anchoredPosition = {_new_x, 0};
        // Placed from the left image rather than moved by its own step, so rounding cannot open a
        // gap between them.
        right->anchoredPosition = {_new_x + static_cast<float>(_imageWidth), 0};
    } else {
        // The left image has scrolled out: it goes behind the right one, and the two swap roles.
        _new_x = right->anchoredPosition.x + static_cast<float>(_imageWidth);
        // With a width of 1000 and the right image at -2, the left one goes to 998; after the swap
        // the pair stands at -2 and 998.
        left->anchoredPosition = {_new_x, 0};
        std::swap(_imageLeft, _imageRight);
        std::swap(leftPosition, rightPosition);
    }
}

bool SeamlessMove::SetField(std::string_view name, const engine::FieldValue& value) {
    if (name == "Speed") return Speed = value.Int(), true;
    return false;
}
