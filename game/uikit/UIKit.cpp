#include "game/uikit/UIKit.h"

#include <utility>

#include "game/art/GameArt.h"
#include "game/audio/ClickedAudio.h"
#include "game/localization/LocalInit.h"
#include "game/localization/LocalTxt.h"
#include "game/widgets/ButtonToggle.h"
#include "game/widgets/ClickBlocker.h"
#include "game/widgets/Clickable.h"

namespace UIKit {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;

engine::RectTransform& Rect(GameObject& go) { return static_cast<engine::RectTransform&>(go.transform()); }

GameObject* Box(std::string_view name, Transform& parent, Vec2 centre, Vec2 size) {
    GameObject* go = GameObject::Create<engine::RectTransform>(std::string(name), &parent);
    Rect(*go).SetSizeDelta(size);
    Rect(*go).SetAnchoredPosition(centre);
    return go;
}

GameObject* Stretched(std::string_view name, Transform& parent) {
    GameObject* go = GameObject::Create<engine::RectTransform>(std::string(name), &parent);
    Rect(*go).Stretch();
    return go;
}

engine::Image* Picture(std::string_view name, Transform& parent, Vec2 centre, Vec2 size, engine::SpriteRef sprite,
                       engine::Color tint) {
    auto* image = Box(name, parent, centre, size)->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = tint;
    if (image->sprite && image->sprite->hasBorder()) image->type = engine::Image::Type::Sliced;
    return image;
}

engine::Image* Block(std::string_view name, Transform& parent, Vec2 centre, Vec2 size, engine::Color colour) {
    return Picture(name, parent, centre, size, GameArt::Get().white, colour);
}

engine::Image* Panel(std::string_view name, Transform& parent, Vec2 centre, Vec2 size, engine::Color colour) {
    return Picture(name, parent, centre, size, GameArt::Get().panel, colour);
}

engine::Image* Background(Transform& canvas, engine::Color colour, std::string_view name) {
    GameObject* go = Stretched(name, canvas);
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = GameArt::Get().white;
    image->color = colour;
    return image;
}

engine::Text* Label(std::string_view name, Transform& parent, Vec2 centre, Vec2 size, std::string text, int fontSize,
                    engine::TextAnchor anchor, engine::Color colour) {
    auto* label = Box(name, parent, centre, size)->AddComponent<engine::Text>();
    label->fontSize = fontSize < UIStyle::FontMin ? UIStyle::FontMin : fontSize;
    label->alignment = anchor;
    label->color = colour;
    label->raycastTarget = false;
    label->SetText(std::move(text));
    return label;
}

engine::Text* LocalLabel(std::string_view name, Transform& parent, Vec2 centre, Vec2 size, std::string_view key,
                         int fontSize, engine::TextAnchor anchor, engine::Color colour) {
    engine::Text* label = Label(name, parent, centre, size, "", fontSize, anchor, colour);
    SetKey(*label, key);
    return label;
}

void SetKey(engine::Text& label, std::string_view key) {
    auto* local = label.gameObject().GetComponent<LocalTxt>();
    if (!local) local = label.gameObject().AddComponent<LocalTxt>();
    local->key = std::string(key);
    // A key missing from the language table shows as itself, so the gap is seen rather than blank.
    label.SetText(std::string(key));
    local->Apply();
}

engine::Color ButtonColour(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary: return UIStyle::Leaf;
        case ButtonKind::Secondary: return UIStyle::Wood;
        case ButtonKind::Danger: return UIStyle::Berry;
        case ButtonKind::Plain: return UIStyle::Cream;
    }
    return UIStyle::Leaf;
}

namespace {

engine::Button* ButtonFrame(std::string_view name, Transform& parent, Vec2 centre, Vec2 size,
                            std::function<void()> onClick, ButtonKind kind, ESoundName clickSound) {
    engine::Image* image = Picture(name, parent, centre, size, GameArt::Get().button, ButtonColour(kind));
    GameObject& go = image->gameObject();
    auto* button = go.AddComponent<engine::Button>();
    button->targetGraphic = image;
    if (onClick) button->onClick.AddListener(std::move(onClick));
    auto* clicked = go.AddComponent<ClickedAudio>();
    clicked->_button = button;
    clicked->_clickSound = clickSound;
    go.AddComponent<Clickable>()->_hoverSound = ESoundName::ShopHover1;
    return button;
}

}  // namespace

engine::Button* Button(std::string_view name, Transform& parent, Vec2 centre, Vec2 size, std::string_view key,
                       std::function<void()> onClick, ButtonKind kind, ESoundName clickSound) {
    engine::Button* button = ButtonFrame(name, parent, centre, size, std::move(onClick), kind, clickSound);
    if (!key.empty()) {
        const engine::Color ink = kind == ButtonKind::Plain ? UIStyle::Ink : UIStyle::InkLight;
        const int font = size.y < 64 ? UIStyle::FontSmall : UIStyle::FontBody;
        LocalLabel("Text", button->transform(), {0, 2}, {size.x - 16, size.y - 8}, key, font,
                   engine::TextAnchor::MiddleCenter, ink);
    }
    return button;
}

engine::Button* IconButton(std::string_view name, Transform& parent, Vec2 centre, Vec2 size, engine::SpriteRef icon,
                           std::function<void()> onClick, ButtonKind kind, ESoundName clickSound) {
    engine::Button* button = ButtonFrame(name, parent, centre, size, std::move(onClick), kind, clickSound);
    const float side = (size.x < size.y ? size.x : size.y) * 0.7f;
    Picture("Icon", button->transform(), {0, 2}, {side, side}, std::move(icon))->raycastTarget = false;
    return button;
}

engine::Text* Counter(std::string_view name, Transform& parent, Vec2 centre, engine::SpriteRef icon, std::string amount,
                      float width, int fontSize) {
    const float height = UIStyle::IconSize + 12;
    engine::Image* back = Panel(name, parent, centre, {width, height}, UIStyle::Parchment);
    back->raycastTarget = false;
    Transform& root = back->transform();
    const float iconX = -width / 2 + UIStyle::IconSize / 2 + 8;
    Picture("Icon", root, {iconX, 0}, {UIStyle::IconSize, UIStyle::IconSize}, std::move(icon))->raycastTarget = false;
    const float textLeft = iconX + UIStyle::IconSize / 2 + 8;
    const float textWidth = width / 2 - textLeft - 12;
    return Label("Amount", root, {textLeft + textWidth / 2, 0}, {textWidth, height}, std::move(amount), fontSize,
                 engine::TextAnchor::MiddleLeft);
}

engine::Image* ProgressBar(std::string_view name, Transform& parent, Vec2 centre, Vec2 size, engine::Color fill) {
    const GameArt& art = GameArt::Get();
    engine::Image* track = Picture(name, parent, centre, size, art.barTrack);
    engine::Image* bar = Picture("Fill", track->transform(), {0, 0}, size, art.barFill, fill);
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->fillOrigin = engine::Image::Left;
    bar->SetFillAmount(0);
    return bar;
}

engine::Toggle* Toggle(std::string_view name, Transform& parent, Vec2 centre, float width, std::string_view key) {
    const GameArt& art = GameArt::Get();
    constexpr float kBox = 56;
    GameObject* go = Box(name, parent, centre, {width, kBox + 8});
    auto* toggle = go->AddComponent<engine::Toggle>();
    engine::Image* box = Picture("Background", go->transform(), {-width / 2 + kBox / 2, 0}, {kBox, kBox}, art.button);
    toggle->targetGraphic = box;
    toggle->graphic = Picture("Checkmark", box->transform(), {0, 2}, {kBox - 10, kBox - 10}, art.checkmark, UIStyle::Grass);
    LocalLabel("Label", go->transform(), {kBox / 2 + UIStyle::Gap / 2, 0}, {width - kBox - UIStyle::Gap, kBox + 8}, key,
               UIStyle::FontBody, engine::TextAnchor::MiddleLeft);
    go->AddComponent<ButtonToggle>()->_toggle = toggle;
    auto* audio = go->AddComponent<ClickedAudio>();
    audio->_toggle = toggle;
    audio->_clickOnUntoggle = true;
    return toggle;
}

GameObject* Layer(std::string_view name, Transform& parent, int sortingOrder) {
    GameObject* go = Stretched(name, parent);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    return go;
}

Dialog MakeDialog(std::string_view name, Transform& parent, Vec2 size, std::string_view titleKey, int sortingOrder) {
    Dialog dialog;
    dialog.root = Layer(name, parent, sortingOrder);
    engine::Image* veil = Picture("Veil", dialog.root->transform(), {0, 0}, {0, 0}, GameArt::Get().white, UIStyle::Veil);
    Rect(veil->gameObject()).Stretch();
    veil->gameObject().AddComponent<ClickBlocker>();
    dialog.panel = Panel("Panel", dialog.root->transform(), {0, 0}, size);
    Transform& panel = dialog.panel->transform();
    if (!titleKey.empty()) {
        dialog.title = LocalLabel("Title", panel, {0, size.y / 2 - UIStyle::Padding - 32},
                                  {size.x - 2 * UIStyle::Padding, 72}, titleKey, UIStyle::FontSubheading);
    }
    dialog.body = &panel;
    dialog.root->SetActive(false);
    return dialog;
}

std::string FormatText(std::string pattern, std::initializer_list<std::string> args) {
    int index = 0;
    for (const std::string& arg : args) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        for (std::size_t at = pattern.find(mark); at != std::string::npos; at = pattern.find(mark, at + arg.size()))
            pattern.replace(at, mark.size(), arg);
    }
    return pattern;
}

std::string Format(std::string_view key, std::initializer_list<std::string> args) {
    return FormatText(LocalInit::Get(key), args);
}

}  // namespace UIKit

namespace UIKit {

void FitToWidth(engine::Text& label, int largest) {
    const float width = Rect(label.gameObject()).rect().width;
    int size = largest < UIStyle::FontMin ? UIStyle::FontMin : largest;
    for (;; size -= 2) {
        label.fontSize = size;
        if (size <= UIStyle::FontMin || label.preferredWidth() <= width) break;
    }
    if (label.fontSize < UIStyle::FontMin) label.fontSize = UIStyle::FontMin;
}

}  // namespace UIKit
