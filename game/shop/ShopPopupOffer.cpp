#include "game/shop/ShopPopupOffer.h"

#include "engine/input/Input.h"
#include "game/audio/SoundsManager.h"
#include "game/widgets/Clickable.h"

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
    CloseInfo();
}

void ShopPopupOffer::OpenInfo() {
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
    auto closed = std::make_shared<AnimationClip>("Closed", 1.0f, true);
    closed->Active("Info", {{0.0f, false}});
    auto open = std::make_shared<AnimationClip>("Open", 0.18f);
    open->Active("Info", {{0.0f, true}});
    open->Scale("Info/Popup", {{0.0f, {0.85f, 0.85f, 1}}, {0.18f, {1, 1, 1}}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters = {{ShopPopupOffer::ANIMATOR_BOOL_INFO_OPEN, engine::AnimatorParameterType::Bool}};
    c->states = {{"Closed", closed}, {"Open", open}};
    c->defaultState = "Closed";
    c->transitions = {{"Closed", "Open", {{engine::ConditionMode::If, ShopPopupOffer::ANIMATOR_BOOL_INFO_OPEN}}},
                      {"Open", "Closed", {{engine::ConditionMode::IfNot, ShopPopupOffer::ANIMATOR_BOOL_INFO_OPEN}}}};
    return c;
}
