/*
 * Builds the game's interface out of engine components, with one look for all screens. Box and
 * Stretched make the bare objects, Picture and Label put an image or a text on them, and the
 * larger controls are put together from these. The Make functions return a control's parts, while
 * their shorter counterparts return a single piece. Texts given by key pass through SetKey, which
 * ties the label to the language table; texts already written out go straight to Label. Positions
 * are centres measured from the parent's centre, so offsets to the left and downwards are
 * negative.
 */
#include "game/uikit/UIKit.h"

#include "game/uikit/ButtonPress.h"

#include <memory>
#include <utility>

#include "game/art/GameArt.h"
#include "game/audio/ClickedAudio.h"
#include "game/localization/LocalInit.h"
#include "game/localization/LocalTxt.h"
#include "game/widgets/ButtonToggle.h"
#include "game/widgets/ClickBlocker.h"
#include "game/widgets/Clickable.h"
#include "game/widgets/DropdownAutoscroller.h"
#include "game/widgets/SettingBars.h"
#include "engine/core/AnimatorController.h"

namespace UIKit {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;

// The cast is unchecked, so the object must have been created with a RectTransform, as Box and
// Stretched do. A plain Transform here is undefined behaviour.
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
    // Tests the image's own sprite, since the parameter has been moved from by now. A sprite with
    // a border is sliced, so its edges keep their size when the box is larger.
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
    // Keeps the text from catching the pointer in place of the button or row it lies on.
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
    // A second call on the same label reuses its LocalTxt, so the label keeps one component with
    // the newest key.
    if (!local) local = label.gameObject().AddComponent<LocalTxt>();
    local->key = std::string(key);
    // A key missing from the language table shows as itself, so the gap is seen rather than blank.
    label.SetText(std::string(key));
    // Comes after the raw key was written: in the other order the key would cover the translated
    // text.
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
    // An empty function is not registered, since calling one would throw when the button is
    // clicked.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    auto* clicked = go.AddComponent<ClickedAudio>();
    clicked->_button = button;
    clicked->_clickSound = clickSound;
    go.AddComponent<Clickable>()->_hoverSound = ESoundName::ShopHover1;
    // ButtonPress treats a missing control as not pressed, so without this line the button would
    // not shrink under the finger.
    go.AddComponent<ButtonPress>()->_control = button;
    return button;
}

}  // namespace

ButtonParts MakeButton(std::string_view name, Transform& parent, Vec2 centre, Vec2 size, std::string_view key,
                       std::function<void()> onClick, ButtonKind kind, ESoundName clickSound) {
    ButtonParts parts;
    parts.button = ButtonFrame(name, parent, centre, size, std::move(onClick), kind, clickSound);
    if (!key.empty()) {
        const engine::Color ink = kind == ButtonKind::Plain ? UIStyle::Ink : UIStyle::InkLight;
        const int font = size.y < 64 ? UIStyle::FontSmall : UIStyle::FontBody;
        parts.caption = LocalLabel("Text", parts.button->transform(), {0, 2}, {size.x - 16, size.y - 8}, key, font,
                                   engine::TextAnchor::MiddleCenter, ink);
    }
    return parts;
}

engine::Button* Button(std::string_view name, Transform& parent, Vec2 centre, Vec2 size, std::string_view key,
                       std::function<void()> onClick, ButtonKind kind, ESoundName clickSound) {
    return MakeButton(name, parent, centre, size, key, std::move(onClick), kind, clickSound).button;
}

IconButtonParts MakeIconButton(std::string_view name, Transform& parent, Vec2 centre, Vec2 size, engine::SpriteRef icon,
                               std::function<void()> onClick, ButtonKind kind, ESoundName clickSound) {
    IconButtonParts parts;
    parts.button = ButtonFrame(name, parent, centre, size, std::move(onClick), kind, clickSound);
    // The icon is a square of 0.7 times the shorter side: a button of 100 by 60 holds one of 42.
    const float side = (size.x < size.y ? size.x : size.y) * 0.7f;
    parts.icon = Picture("Icon", parts.button->transform(), {0, 2}, {side, side}, std::move(icon));
    parts.icon->raycastTarget = false;
    return parts;
}

engine::Button* IconButton(std::string_view name, Transform& parent, Vec2 centre, Vec2 size, engine::SpriteRef icon,
                           std::function<void()> onClick, ButtonKind kind, ESoundName clickSound) {
    return MakeIconButton(name, parent, centre, size, std::move(icon), std::move(onClick), kind, clickSound).button;
}

CounterParts MakeCounter(std::string_view name, Transform& parent, Vec2 centre, engine::SpriteRef icon,
                         std::string amount, float width, int fontSize) {
    const float height = UIStyle::IconSize + 12;
    CounterParts parts;
    parts.back = Panel(name, parent, centre, {width, height}, UIStyle::Parchment);
    parts.back->raycastTarget = false;
    Transform& root = parts.back->transform();
    // Works from the left edge inwards. With a width of 200 and an IconSize of 48 the icon's
    // centre is at -100 + 24 + 8 = -68, the text begins at -68 + 24 + 8 = -36 and is 100 + 36 - 12
    // = 124 wide, so its centre is at 26. The width must exceed IconSize + 28, or nothing is left
    // for the text.
    const float iconX = -width / 2 + UIStyle::IconSize / 2 + 8;
    parts.icon = Picture("Icon", root, {iconX, 0}, {UIStyle::IconSize, UIStyle::IconSize}, std::move(icon));
    parts.icon->raycastTarget = false;
    const float textLeft = iconX + UIStyle::IconSize / 2 + 8;
    const float textWidth = width / 2 - textLeft - 12;
    parts.amount = Label("Amount", root, {textLeft + textWidth / 2, 0}, {textWidth, height}, std::move(amount), fontSize,
                         engine::TextAnchor::MiddleLeft);
    return parts;
}

engine::Text* Counter(std::string_view name, Transform& parent, Vec2 centre, engine::SpriteRef icon, std::string amount,
                      float width, int fontSize) {
    return MakeCounter(name, parent, centre, std::move(icon), std::move(amount), width, fontSize).amount;
}

engine::Image* ProgressBar(std::string_view name, Transform& parent, Vec2 centre, Vec2 size, engine::Color fill) {
    const GameArt& art = GameArt::Get();
    engine::Image* track = Picture(name, parent, centre, size, art.barTrack);
    // The fill has the size of the whole track and is cut off by the fill amount, from the left.
    // The caller gets the fill, not the track, and finds the track as its parent.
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
    // The whole row, label included, takes the press (the box alone is small on a phone).
    go->AddComponent<engine::Image>()->color = engine::Color::Clear();
    auto* toggle = go->AddComponent<engine::Toggle>();
    engine::Image* box = Picture("Background", go->transform(), {-width / 2 + kBox / 2, 0}, {kBox, kBox}, art.button);
    toggle->targetGraphic = box;
    toggle->graphic = Picture("Checkmark", box->transform(), {0, 2}, {kBox - 10, kBox - 10}, art.checkmark, UIStyle::Grass);
    // The label fills the rest of the row. For a width of 400 the box ends at -200 + 56 = -144,
    // and the label runs from one Gap past that to the right edge at 200.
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
    // Made before the panel so that it lies behind it. The zero size does not matter, as Stretch
    // fits the veil to the layer.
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
    // A dialog is returned hidden, so the caller can fill it first and then activates root to show
    // it.
    dialog.root->SetActive(false);
    return dialog;
}

// Replaces {0} with the first argument, {1} with the second and so on, wherever they occur: "{0}
// of {1}" with 3 and 10 gives "3 of 10". Marks without an argument stay in the text.
std::string FormatText(std::string pattern, std::initializer_list<std::string> args) {
    int index = 0;
    for (const std::string& arg : args) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        // The search goes on behind the text just put in. Starting over at the same place would
        // never end for an argument that contains its own mark.
        for (std::size_t at = pattern.find(mark); at != std::string::npos; at = pattern.find(mark, at + arg.size()))
            pattern.replace(at, mark.size(), arg);
    }
    return pattern;
}

std::string Format(std::string_view key, std::initializer_list<std::string> args) {
    return FormatText(LocalInit::Get(key), args);
}

namespace {

// Calls its action on each language change while its object is active.
class LanguageRefresh : public engine::Component {
public:
    std::function<void()> apply;

protected:
    // Registers anew each time the object becomes active; OnDisable takes the registration back,
    // so an inactive object misses language changes made in the meantime.
    void OnEnable() override {
        LocalInit::With([this](auto& local) {
            // The stored callback holds a Ref rather than the bare pointer, and checks it, so that
            // a call after the component is gone does nothing.
            engine::Ref<LanguageRefresh> self(this);
            _id = local.AddRefresh([self] {
                if (self && self->apply) self->apply();
            });
        });
    }
    void OnDisable() override {
        LocalInit::With([this](auto& local) {
            if (_id != 0) local.RemoveRefresh(_id);
        });
        _id = 0;
    }

private:
    int _id = 0;
};

}  // namespace

// Each call adds a component of its own, so one owner can carry several actions. The action is
// kept as long as that component lives, and whatever it captures by reference must last as long.
void OnLanguageChange(engine::GameObject& owner, std::function<void()> apply) {
    // The registration reads the action when the language changes, so it may be set after the
    // component woke.
    auto* refresh = owner.AddComponent<LanguageRefresh>();
    refresh->apply = std::move(apply);
}

engine::Dropdown* Dropdown(std::string_view name, Transform& parent, Vec2 centre, Vec2 size) {
    engine::Image* image = Picture(name, parent, centre, size, GameArt::Get().button, UIStyle::Parchment);
    auto* dropdown = image->gameObject().AddComponent<engine::Dropdown>();
    dropdown->targetGraphic = image;
    dropdown->itemHeight = size.y;
    dropdown->captionText = Label("Label", image->transform(), {0, 0}, {size.x - 24, size.y}, "", UIStyle::FontBody);
    // The open list in the game's look: sand rows (apart from a cream panel under them) with the
    // body font, a thin rim between them, the chosen one in sun.
    engine::Ref<engine::Dropdown> owner(dropdown);
    // The dropdown keeps this function after Dropdown has returned, hence the copies of owner and
    // size. A row compares its index with the value when it is built, so the colour marks the
    // choice at that moment.
    dropdown->itemBuilder = [owner, size](Transform& item, int index, const engine::Dropdown::OptionData& option) {
        const bool chosen = owner && owner->value() == index;
        engine::Image* row = Block("Row", item, {0, 0}, {0, 0}, chosen ? UIStyle::Sun : UIStyle::Sand);
        Rect(row->gameObject()).Stretch();
        row->raycastTarget = false;
        Block("Rim", item, {0, -size.y / 2 + 1}, {size.x, 2}, UIStyle::TableRim)->raycastTarget = false;
        engine::Text* label = Label("Item Label", item, {0, 0}, {size.x - 24, size.y}, option.text, UIStyle::FontBody);
        Rect(label->gameObject()).Stretch();
        label->raycastTarget = false;
    };
    image->gameObject().AddComponent<DropdownAutoscroller>()->_dropdown = dropdown;
    auto* audio = image->gameObject().AddComponent<ClickedAudio>();
    audio->_dropdown = dropdown;
    return dropdown;
}

Stepper StepBars(std::string_view name, Transform& parent, Vec2 centre, float width, std::function<void()> onDown,
                 std::function<void()> onUp) {
    const GameArt& art = GameArt::Get();
    constexpr float kButton = 64;
    Stepper stepper;
    stepper.root = Box(name, parent, centre, {width, kButton});
    Transform& root = stepper.root->transform();
    // The buttons sit flush with both ends: for a width of 400 their centres are at -168 and 168.
    // The bars get what is left between them, less a Gap at each side.
    stepper.down = Button("ButtonDown", root, {-width / 2 + kButton / 2, 0}, {kButton, kButton}, "ui_step_down",
                          std::move(onDown), ButtonKind::Secondary);
    stepper.up = Button("ButtonUp", root, {width / 2 - kButton / 2, 0}, {kButton, kButton}, "ui_step_up",
                        std::move(onUp), ButtonKind::Secondary);
    const float barsWidth = width - 2 * kButton - 2 * UIStyle::Gap;
    // front() must not be called on an empty list, so the white sprite steps in when there are no
    // bar pictures.
    engine::Image* image = Picture("Bars", root, {0, 0}, {barsWidth, kButton * 0.7f},
                                   art.settingBars.empty() ? art.white : art.settingBars.front());
    image->raycastTarget = false;
    stepper.bars = image->gameObject().AddComponent<SettingBars>();
    stepper.bars->_image = image;
    stepper.bars->_barSprites = art.settingBars;
    return stepper;
}

engine::Slider* ProgressSlider(std::string_view name, Transform& parent, Vec2 centre, Vec2 size, engine::Color fill) {
    engine::Image* bar = ProgressBar(name, parent, centre, size, fill);
    // ProgressBar returns the fill, so the track has to be taken from its parent before the fill
    // moves; afterwards its parent is the Fill Area.
    GameObject& track = bar->transform().parent()->gameObject();
    // The slider works on the fill's rectangle, through fillRect, and no longer on its fill
    // amount.
    bar->type = engine::Image::Type::Sliced;
    GameObject* fillArea = Stretched("Fill Area", track.transform());
    bar->transform().SetParent(&fillArea->transform(), false);
    Rect(bar->gameObject()).Stretch();
    auto* slider = track.AddComponent<engine::Slider>();
    slider->fillRect = &Rect(bar->gameObject());
    slider->interactable = false;
    slider->SetValueWithoutNotify(0);
    return slider;
}

// Builds the four-state controller for a popup whose visible part is at contentPath below root.
// The Open trigger switches the content on and grows it from 0.85 to 1 in 0.2 seconds, then Opened
// holds it; the Close trigger shrinks it in 0.15 seconds and ends in Closed, where the content is
// off. The animator sits on root, so switching the content off does not stop it.
engine::Animator* PopupAnimator(GameObject& root, const std::string& contentPath) {
    using engine::AnimationClip;
    using engine::ConditionMode;
    auto closed = std::make_shared<AnimationClip>("Closed", 1.0f, true);
    closed->Active(contentPath, {{0.0f, false}});
    auto open = std::make_shared<AnimationClip>("Open", 0.2f);
    open->Active(contentPath, {{0.0f, true}}).Scale(contentPath, {{0.0f, {0.85f, 0.85f, 1}}, {0.2f, {1, 1, 1}}});
    auto opened = std::make_shared<AnimationClip>("Opened", 1.0f, true);
    opened->Active(contentPath, {{0.0f, true}});
    auto close = std::make_shared<AnimationClip>("Close", 0.15f);
    // The content goes off at 0.149, just inside the clip's end at 0.15, when the shrinking is all
    // but done.
    close->Scale(contentPath, {{0.0f, {1, 1, 1}}, {0.15f, {0.85f, 0.85f, 1}}})
        .Active(contentPath, {{0.0f, true}, {0.149f, false}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"Open", engine::AnimatorParameterType::Trigger},
                              {"Close", engine::AnimatorParameterType::Trigger}};
    controller->states = {{"Closed", closed}, {"Open", open}, {"Opened", opened}, {"Close", close}};
    controller->defaultState = "Closed";
    // The two triggers name no source state, so Close need not wait until Opened is reached.
    controller->transitions = {{"", "Open", {{ConditionMode::If, "Open"}}},
                               {"", "Close", {{ConditionMode::If, "Close"}}},
                               {"Open", "Opened", {}, true},
                               {"Close", "Closed", {}, true}};
    auto* animator = root.AddComponent<engine::Animator>();
    // Popups open over a paused game too.
    animator->updateUnscaled = true;
    animator->SetController(controller);
    return animator;
}

// ---- added for the fight and its setup screens ----------------------------------------------

engine::Text* CaptionCounter(std::string_view name, Transform& parent, Vec2 centre, engine::SpriteRef icon,
                             std::string_view key, std::string amount, float width) {
    constexpr float kHeight = 88;
    engine::Image* back = Panel(name, parent, centre, {width, kHeight}, UIStyle::Parchment);
    back->raycastTarget = false;
    Transform& root = back->transform();
    // The same layout as in MakeCounter with other margins: for a width of 200 and an IconSize of
    // 48 the icon's centre is at -64, and the text starts at -30 and is 120 wide. The width must
    // exceed IconSize + 32.
    const float iconX = -width / 2 + UIStyle::IconSize / 2 + 12;
    Picture("Icon", root, {iconX, 0}, {UIStyle::IconSize, UIStyle::IconSize}, std::move(icon))->raycastTarget = false;
    const float textLeft = iconX + UIStyle::IconSize / 2 + 10;
    const float textWidth = width / 2 - textLeft - 10;
    const float textX = textLeft + textWidth / 2;
    // Caption and amount are stacked inside the half height of 44: the caption's box spans 4 to 36
    // above the middle, the amount's reaches from -38 to 6.
    LocalLabel("Caption", root, {textX, 20}, {textWidth, 32}, key, UIStyle::FontMin, engine::TextAnchor::MiddleLeft,
               UIStyle::InkSoft);
    return Label("Amount", root, {textX, -16}, {textWidth, 44}, std::move(amount), UIStyle::FontBody,
                 engine::TextAnchor::MiddleLeft);
}

}  // namespace UIKit

namespace UIKit {

// Tries sizes from the largest down in steps of 2 until the text fits the label's width. If
// nothing fits, FontMin stands and the text stays wider than the label. The text and the width
// must be set before the call.
void FitToWidth(engine::Text& label, int largest) {
    const float width = Rect(label.gameObject()).rect().width;
    int size = largest < UIStyle::FontMin ? UIStyle::FontMin : largest;
    for (;; size -= 2) {
        // Set before measuring, since preferredWidth depends on the font size in force.
        label.fontSize = size;
        if (size <= UIStyle::FontMin || label.preferredWidth() <= width) break;
    }
    // Steps of 2 can jump over the minimum: from 31 with a FontMin of 24 the sizes run 31, 29, 27,
    // 25, 23, and 23 is raised to 24.
    if (label.fontSize < UIStyle::FontMin) label.fontSize = UIStyle::FontMin;
}

}  // namespace UIKit
