/*
 * Builds screen parts in layers: UI creates a placed and sized object, Panel and Label each add
 * one component to it, and Fill turns a Panel into a bar. Each returns a raw pointer to what it
 * made, so the caller can go on setting it up.
 */
#include "game/fight/FightUIKit.h"

engine::GameObject* FightUIKit::UI(const char* name, engine::Transform* parent, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    // Rect casts without a check; it is valid here because the object was just created with a
    // RectTransform.
    Rect(*go).SetSizeDelta(size);
    Rect(*go).SetAnchoredPosition(position);
    return go;
}

engine::Image* FightUIKit::Panel(const char* name, engine::Transform* parent, engine::Vec2 position, engine::Vec2 size,
                                 const char* colour) {
    auto* image = UI(name, parent, position, size)->AddComponent<engine::Image>();
    image->color = engine::Color::FromHex(colour);
    return image;
}

engine::Text* FightUIKit::Label(const char* name, engine::Transform* parent, engine::Vec2 position, engine::Vec2 size,
                                std::string text, int fontSize) {
    auto* label = UI(name, parent, position, size)->AddComponent<engine::Text>();
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->SetText(std::move(text));
    return label;
}

engine::Image* FightUIKit::Fill(const char* name, engine::Transform* parent, engine::Vec2 position, engine::Vec2 size,
                                const char* colour) {
    engine::Image* image = Panel(name, parent, position, size, colour);
    // The type and the fill method together make the bar shrink sideways; without them it would be
    // a plain panel.
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Horizontal;
    return image;
}
