/*
 * Builds an offer's shelf card and its popup, and drives the popup through one animator bool that
 * is set together with _isOpen. Subclasses call BuildCard and BuildPopup while building their
 * views and supply Refresh. A click on the card leads to OpenInfo; Update or OnDisable leads to
 * CloseInfo.
 */
#include "game/shop/ShopPopupOffer.h"

#include "engine/input/Input.h"
#include "engine/ui/LineLayout.h"
#include "game/audio/SoundsManager.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/Clickable.h"

namespace {

// Where the popups sit, in the shop's own units (its centre is the screen's).
constexpr engine::Vec2 kPopupCentre = {0, -40};

}  // namespace

// The x values are measured from the popup's middle: two buttons with spacing 40 fill 560 units,
// so their centres are -150 and 150.
std::vector<float> ShopPopupOffer::ButtonColumns(float width, float spacing, int count) {
    const auto row = engine::LineLayout::Row({0, 0}, {width, kButtonSize.y})
                         .Spacing(spacing)
                         .Justify(engine::LineLayout::Align::Center);
    std::vector<float> xs;
    for (const auto& slot : row.Repeat(count, kButtonSize)) xs.push_back(slot.centre.x);
    return xs;
}

engine::Image* ShopPopupOffer::BuildCard(engine::Transform& root, engine::Vec2 size) {
    engine::Image* card = UIKit::Panel("Card", root, {0, 0}, size, UIStyle::Parchment);
    auto* clickable = card->gameObject().AddComponent<Clickable>();
    clickable->_hoverSound = ESoundName::ShopHover1;
    _clickable = clickable;
    return card;
}

// The popup hangs under the offer's root, so subtracting offerCentre cancels the root's own place:
// for an offer at {-660, -280} the panel's local centre is {660, 240}.
engine::Image* ShopPopupOffer::BuildPopup(engine::Transform& root, engine::Vec2 offerCentre, engine::Vec2 size) {
    engine::GameObject* layer = UIKit::Layer("Info", root, UIStyle::LayerPopup);
    // A light veil over the shelf; a press on it closes the popup like any press outside.
    UIKit::Block("Veil", layer->transform(), -offerCentre, {1920, 1080},
                 engine::Color{UIStyle::Veil.r, UIStyle::Veil.g, UIStyle::Veil.b, 0.35f});
    engine::Image* popup = UIKit::Panel("Popup", layer->transform(), kPopupCentre - offerCentre, size);
    _infoRect = &UIKit::Rect(popup->gameObject());
    // The animator sits on the root because the layer it switches is inactive while closed;
    // unscaled time lets it run when game time is paused.
    auto* animator = root.gameObject().AddComponent<engine::Animator>();
    animator->updateUnscaled = true;
    animator->SetController(InfoPopupController());
    _animator = animator;
    layer->SetActive(false);
    return popup;
}

void ShopPopupOffer::OnEnable() {
    if (!_clickable) return;
    engine::Ref<ShopPopupOffer> self(this);
    _listener = _clickable->OnClickEvent.Add([self] {
        if (self) self->OpenInfo();
    });
}

void ShopPopupOffer::OnDisable() {
    if (_clickable) _clickable->OnClickEvent.Remove(_listener);
    _listener = 0;
    // Leaves no popup marked open for the next enable.
    CloseInfo();
}

void ShopPopupOffer::OpenInfo() {
    // New values go in before the popup is shown.
    Refresh();
    if (_animator) _animator->SetBool(ANIMATOR_BOOL_INFO_OPEN, true);
    _isOpen = true;
    SoundsManager::PlaySound(ESoundName::ClicHigh);
}

void ShopPopupOffer::CloseInfo() {
    if (_animator) _animator->SetBool(ANIMATOR_BOOL_INFO_OPEN, false);
    _isOpen = false;
}

void ShopPopupOffer::Update() {
    if (!_isOpen || !engine::Input::GetMouseButtonDown(0)) return;
    if (_infoRect && !_infoRect->ContainsScreenPoint(engine::Input::mousePosition())) CloseInfo();
}

engine::AnimatorControllerRef InfoPopupController() {
    using engine::AnimationClip;
    // Closing has no scaling of its own: this state hides the layer at once.
    auto closed = std::make_shared<AnimationClip>("Closed", 1.0f, true);
    closed->Active("Info", {{0.0f, false}});
    auto open = std::make_shared<AnimationClip>("Open", 0.18f);
    open->Active("Info", {{0.0f, true}});
    // Paths start at the animator's root, so these names must match the "Info" layer and "Popup"
    // panel made in BuildPopup.
    open->Scale("Info/Popup", {{0.0f, {0.85f, 0.85f, 1}}, {0.18f, {1, 1, 1}}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters = {{ShopPopupOffer::ANIMATOR_BOOL_INFO_OPEN, engine::AnimatorParameterType::Bool}};
    c->states = {{"Closed", closed}, {"Open", open}};
    c->defaultState = "Closed";
    c->transitions = {{"Closed", "Open", {{engine::ConditionMode::If, ShopPopupOffer::ANIMATOR_BOOL_INFO_OPEN}}},
                      {"Open", "Closed", {{engine::ConditionMode::IfNot, ShopPopupOffer::ANIMATOR_BOOL_INFO_OPEN}}}};
    return c;
}
