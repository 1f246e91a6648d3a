#pragma once
// The dialogue box's look, shared by both boxes: a layer over the screen with a catcher that
// takes every press, and a cream panel at the bottom with the portrait, the name, the line and
// the continue marker. Returns the box component it placed on the layer.
#include <string_view>

#include "engine/core/Transform.h"
#include "game/uikit/UIStyle.h"

class DialogueBox;

namespace DialogueBoxView {

template <class Box>
Box* Build(engine::Transform& canvas, std::string_view name, int sortingOrder = UIStyle::LayerDialog);

// Fills the pieces of `box` under `layer` (a layer object made by the kit).
void Fill(DialogueBox& box, engine::GameObject& layer);

}  // namespace DialogueBoxView

#include "engine/core/GameObject.h"
#include "game/uikit/UIKit.h"

template <class Box>
Box* DialogueBoxView::Build(engine::Transform& canvas, std::string_view name, int sortingOrder) {
    engine::GameObject* layer = UIKit::Layer(name, canvas, sortingOrder);
    Box* box = layer->AddComponent<Box>();
    Fill(*box, *layer);
    return box;
}
