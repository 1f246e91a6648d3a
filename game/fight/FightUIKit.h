#pragma once
// Small builders for the fight's screen parts (rectangles, coloured panels, labels, fill bars),
// shared by the fight scene, the card views and the deck panel.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class FightUIKit {
public:
    static engine::RectTransform& Rect(engine::GameObject& go) { return static_cast<engine::RectTransform&>(go.transform()); }
    static engine::GameObject* UI(const char* name, engine::Transform* parent, engine::Vec2 position, engine::Vec2 size);
    static engine::Image* Panel(const char* name, engine::Transform* parent, engine::Vec2 position, engine::Vec2 size,
                                const char* colour);
    static engine::Text* Label(const char* name, engine::Transform* parent, engine::Vec2 position, engine::Vec2 size,
                               std::string text, int fontSize);
    // A horizontally filled bar.
    static engine::Image* Fill(const char* name, engine::Transform* parent, engine::Vec2 position, engine::Vec2 size,
                               const char* colour);
};
