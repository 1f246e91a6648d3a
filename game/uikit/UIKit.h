#pragma once
// The scene-building kit: every screen of the game is put together from these pieces, so they
// all share one look (UIStyle) and one way of being built. A piece is placed by its centre
// relative to its parent's centre, in design-canvas units.
//
// Texts: `LocalLabel` and `Button` take a language-table key and follow a language switch at
// once; `Label` shows a text as given (numbers, names, already translated text).
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/audio/ESoundName.h"
#include "game/uikit/UIStyle.h"

class SettingBars;

namespace UIKit {

enum class ButtonKind { Primary, Secondary, Danger, Plain };

engine::RectTransform& Rect(engine::GameObject& go);

// An empty rect.
engine::GameObject* Box(std::string_view name, engine::Transform& parent, engine::Vec2 centre, engine::Vec2 size);
// A rect stretched over its whole parent.
engine::GameObject* Stretched(std::string_view name, engine::Transform& parent);

// A picture; nine-sliced when the sprite has borders.
engine::Image* Picture(std::string_view name, engine::Transform& parent, engine::Vec2 centre, engine::Vec2 size,
                       engine::SpriteRef sprite, engine::Color tint = engine::Color::White());
// A flat colour area (drawn from the atlas's white square, so it batches with the pictures).
engine::Image* Block(std::string_view name, engine::Transform& parent, engine::Vec2 centre, engine::Vec2 size,
                     engine::Color colour);
// A rounded panel.
engine::Image* Panel(std::string_view name, engine::Transform& parent, engine::Vec2 centre, engine::Vec2 size,
                     engine::Color colour = UIStyle::Cream);
// A full-screen background of the scene's canvas.
engine::Image* Background(engine::Transform& canvas, engine::Color colour = UIStyle::Meadow,
                          std::string_view name = "Background");

// A text as given. Text ignores the pointer.
engine::Text* Label(std::string_view name, engine::Transform& parent, engine::Vec2 centre, engine::Vec2 size,
                    std::string text, int fontSize = UIStyle::FontBody,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter, engine::Color colour = UIStyle::Ink);
// A language-table text by key.
engine::Text* LocalLabel(std::string_view name, engine::Transform& parent, engine::Vec2 centre, engine::Vec2 size,
                         std::string_view key, int fontSize = UIStyle::FontBody,
                         engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter,
                         engine::Color colour = UIStyle::Ink);
// Sets a label that was built with a key to another key.
void SetKey(engine::Text& label, std::string_view key);

// A rounded button with a language-table caption (empty key: no caption), a click sound and a
// hover sound. The caption is the child "Text".
engine::Button* Button(std::string_view name, engine::Transform& parent, engine::Vec2 centre, engine::Vec2 size,
                       std::string_view key, std::function<void()> onClick, ButtonKind kind = ButtonKind::Primary,
                       ESoundName clickSound = ESoundName::ClicMid);
// A button that shows a picture (the child "Icon") instead of a caption.
engine::Button* IconButton(std::string_view name, engine::Transform& parent, engine::Vec2 centre, engine::Vec2 size,
                           engine::SpriteRef icon, std::function<void()> onClick,
                           ButtonKind kind = ButtonKind::Secondary, ESoundName clickSound = ESoundName::ClicMid);
engine::Color ButtonColour(ButtonKind kind);

// The same pieces with the children the kit made for them, for a caller that changes one after
// building (a caption's key, an icon's picture or mirror): no caller looks a kit child up by name.
struct ButtonParts {
    engine::Button* button = nullptr;
    engine::Text* caption = nullptr;  // none when built without a key
};
ButtonParts MakeButton(std::string_view name, engine::Transform& parent, engine::Vec2 centre, engine::Vec2 size,
                       std::string_view key, std::function<void()> onClick, ButtonKind kind = ButtonKind::Primary,
                       ESoundName clickSound = ESoundName::ClicMid);
struct IconButtonParts {
    engine::Button* button = nullptr;
    engine::Image* icon = nullptr;
};
IconButtonParts MakeIconButton(std::string_view name, engine::Transform& parent, engine::Vec2 centre,
                               engine::Vec2 size, engine::SpriteRef icon, std::function<void()> onClick,
                               ButtonKind kind = ButtonKind::Secondary, ESoundName clickSound = ESoundName::ClicMid);

// An icon with its amount on the right: coins, candies, honey, tickets. Returns the amount label
// (child "Amount"); the icon is the child "Icon".
engine::Text* Counter(std::string_view name, engine::Transform& parent, engine::Vec2 centre, engine::SpriteRef icon,
                      std::string amount, float width = 200, int fontSize = UIStyle::FontBody);
// The counter with its pieces: the panel behind (the object to move or hide), the icon and the
// amount.
struct CounterParts {
    engine::Image* back = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* amount = nullptr;
};
CounterParts MakeCounter(std::string_view name, engine::Transform& parent, engine::Vec2 centre, engine::SpriteRef icon,
                         std::string amount, float width = 200, int fontSize = UIStyle::FontBody);

// A track with a fill from the left; returns the fill (SetFillAmount drives it).
engine::Image* ProgressBar(std::string_view name, engine::Transform& parent, engine::Vec2 centre, engine::Vec2 size,
                           engine::Color fill = UIStyle::Sun);

// A check box with a language-table caption on its right.
engine::Toggle* Toggle(std::string_view name, engine::Transform& parent, engine::Vec2 centre, float width,
                       std::string_view key);

// A layer drawn above the rest of its canvas at `sortingOrder` (UIStyle::Layer...).
engine::GameObject* Layer(std::string_view name, engine::Transform& parent, int sortingOrder);

// A modal dialog: a layer with a veil that swallows clicks, a panel in the middle and its title.
// The root starts hidden; SetActive(true) shows it. Put the dialog's content under `body`.
struct Dialog {
    engine::GameObject* root = nullptr;
    engine::Image* panel = nullptr;
    engine::Text* title = nullptr;
    engine::Transform* body = nullptr;
};
Dialog MakeDialog(std::string_view name, engine::Transform& parent, engine::Vec2 size, std::string_view titleKey,
                  int sortingOrder = UIStyle::LayerDialog);

// The language-table text of `key` with "{0}", "{1}", ... replaced by `args`.
std::string Format(std::string_view key, std::initializer_list<std::string> args);
// The same for a pattern given directly.
std::string FormatText(std::string pattern, std::initializer_list<std::string> args);

// Runs `apply` whenever the game's language changes while `owner` is active (labels built from
// formatted texts: amounts, counts, "{0}" patterns). Does not run it at once.
void OnLanguageChange(engine::GameObject& owner, std::function<void()> apply);
// A drop-down list on a light button; its caption is the child "Label".
engine::Dropdown* Dropdown(std::string_view name, engine::Transform& parent, engine::Vec2 centre, engine::Vec2 size);

// A settings value shown as a row of lit bars between a down button ("ButtonDown") and an up
// button ("ButtonUp"). Returns the object carrying the SettingBars component (child "Bars").
struct Stepper {
    engine::GameObject* root = nullptr;
    ::SettingBars* bars = nullptr;
    engine::Button* down = nullptr;
    engine::Button* up = nullptr;
};
Stepper StepBars(std::string_view name, engine::Transform& parent, engine::Vec2 centre, float width,
                 std::function<void()> onDown, std::function<void()> onUp);

// A progress bar driven by a slider (value 0..1; not for the player to drag).
engine::Slider* ProgressSlider(std::string_view name, engine::Transform& parent, engine::Vec2 centre,
                               engine::Vec2 size, engine::Color fill = UIStyle::Sun);

// An animator on `root` with the triggers "Open" and "Close": "Open" shows the child at
// `contentPath` with a short grow, "Close" shrinks and hides it. The content starts hidden.
engine::Animator* PopupAnimator(engine::GameObject& root, const std::string& contentPath);
// ---- added for the fight and its setup screens ----------------------------------------------
// A counter with a caption: the icon on the left, the language-table caption `key` small above
// the amount on its right (energy, deck size, entry fee). Returns the amount label (child
// "Amount"); the caption is the child "Caption", the icon "Icon".
engine::Text* CaptionCounter(std::string_view name, engine::Transform& parent, engine::Vec2 centre,
                             engine::SpriteRef icon, std::string_view key, std::string amount, float width = 240);

}  // namespace UIKit

namespace UIKit {

// Shrinks a label's font, from `largest` down to UIStyle::FontMin, until its text fits its
// rect's width on one line (names of any length in a fixed box); at FontMin it wraps.
void FitToWidth(engine::Text& label, int largest);

}  // namespace UIKit
