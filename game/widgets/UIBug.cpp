/*
 * Builds and animates a bug picture made of a shadow and two bodies, of which one shows at a time.
 * Create makes the parts and gives them a species; Initialize or TerrariumInitialize then binds a
 * bug, picks the normal or shiny body and sets the motion. Update turns the running clock into a
 * position and a scale for the bodies, while the shadow stays on the ground.
 */
#include "game/widgets/UIBug.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtParams.h"
#include "game/art/GameArt.h"
#include "game/terrarium/TerrariumClickable.h"
#include "game/uikit/UIKit.h"

namespace {
constexpr float kScaled = 1.5f;
}  // namespace

UIBug* UIBug::Create(std::string_view name, engine::Transform& parent, engine::Vec2 centre, float size,
                     const BugDataObject* species) {
    engine::GameObject* root = UIKit::Box(name, parent, centre, {size, size});
    auto* picture = root->AddComponent<UIBug>();
    // The figures stand on their shadow drawn in the picture; the separate shadow darkens the
    // ground under them, so a terrarium can tint it.
    picture->shadow = UIKit::Picture("Shadow", root->transform(), {0, -size * 0.39f}, {size * 0.7f, size * 0.1f},
                                     GameArt::Get().shadow, engine::Color{0, 0, 0, 0.25f});
    picture->normalBody = UIKit::Picture("Body", root->transform(), {0, 0}, {size, size}, nullptr);
    picture->shinyBody = UIKit::Picture("ShinyBody", root->transform(), {0, 0}, {size, size}, nullptr);
    // The bodies take the pointer (a terrarium bug is petted by clicking it); the shadow does not.
    picture->shadow->raycastTarget = false;
    auto* clickable = root->AddComponent<TerrariumClickable>();
    // Clicks stay off until TerrariumInitialize turns them on; a plain Initialize turns them off
    // again.
    clickable->SetEnabled(false);
    picture->clickable = clickable;
    // Has to come after the bodies are assigned, because SetSpecies writes their sprites and skips
    // a missing body.
    picture->SetSpecies(species);
    picture->shinyBody->gameObject().SetActive(false);
    return picture;
}

UIBug* UIBug::Create(std::string_view name, engine::Transform& parent, engine::Vec2 centre, float size,
                     const BugDataPtr& bug) {
    return Create(name, parent, centre, size, bug ? bug->DataObject().get() : nullptr);
}

void UIBug::SetSpecies(const BugDataObject* species) {
    const GameArt& art = GameArt::Get();
    if (normalBody) {
        normalBody->sprite = ArtParams::GetBugSprite(species);
        // A body without a sprite is made fully transparent, so no blank square shows; white
        // leaves the picture's own colours.
        normalBody->color = normalBody->sprite ? engine::Color::White() : engine::Color::Clear();
    }
    if (shinyBody) {
        shinyBody->sprite = species ? art.SpeciesPicture(*species, true) : nullptr;
        shinyBody->color = shinyBody->sprite ? engine::Color::White() : engine::Color::Clear();
    }
}

void UIBug::Initialize(const BugDataPtr& bug, bool isStill, bool shouldShowShadow, bool isScale) {
    _bug = bug;
    // Without a bug the pictures set earlier stay, such as those of the species given to Create.
    if (bug) SetSpecies(bug->DataObject().get());
    if (shadow) shadow->gameObject().SetActive(shouldShowShadow);
    _still = isStill;
    _terrariumAnimation = 0;
    const bool shiny = bug && bug->IsShiny();
    if (shinyBody) shinyBody->gameObject().SetActive(shiny);
    if (normalBody) normalBody->gameObject().SetActive(!shiny);
    if (clickable) clickable->SetEnabled(false);
    if (isScale) SetScale();
    // The clock restarts and Update runs at once, so the new pose is in place before the next
    // frame.
    _clock = 0;
    Update();
}

void UIBug::TerrariumInitialize(const BugDataPtr& bug, int animationNumber) {
    // Must come first: Initialize resets the animation to 0 and disables the clickable, both of
    // which are set again below.
    Initialize(bug, false, true, false);
    if (clickable) clickable->SetEnabled(true);
    if (shadow) shadow->color = engine::Color{_terrariumShadowColor.r, _terrariumShadowColor.g, _terrariumShadowColor.b, 0.35f};
    const BugDataObject* species = bug ? bug->DataObject().get() : nullptr;
    // A number other than 1, 2 or 3 leaves the animation at 0, the light bob.
    switch (animationNumber) {
        case 3: _terrariumAnimation = 3; break;
        case 2:
            _terrariumAnimation = 2;
            // The random offset keeps bugs from moving in step. A ground species gets none here;
            // an unknown species is treated like one off the ground.
            if (!species || species->TerrariumSpotType() != ETerrariumSpotType::Ground) _offset = engine::Random::value();
            break;
        case 1:
            _terrariumAnimation = 1;
            _offset = engine::Random::value();
            break;
        default: break;
    }
}

void UIBug::SetScale() { transform().localScale = {kScaled, kScaled, kScaled}; }

bool UIBug::ShowsShiny() const { return shinyBody && shinyBody->gameObject().activeSelf(); }

void UIBug::Update() {
    if (_still) {
        _clock = 0;
    } else {
        _clock += engine::Time::unscaledDeltaTime();
    }
    // The phase grows by pi each second, so the default bob, an absolute sine, repeats every
    // second. An offset of 0.5 puts a bug one second ahead.
    const float phase = (_clock + _offset * 2.0f) * engine::Mathf::PI;
    engine::Vec2 at{0, 0};
    float breathe = 1;
    // -1 stands for a still bug and leaves position 0 and scale 1, which also undoes the pose of
    // an earlier animation.
    switch (_still ? -1 : _terrariumAnimation) {
        case -1: break;
        // Sways 40 units to each side in 8 seconds, with a hop of up to 4 units every half second.
        case 1: at = {std::sin(phase * 0.25f) * 40.0f, std::fabs(std::sin(phase * 2.0f)) * 4.0f}; break;  // a stroll
        // Drifts 12 units to each side in 4 seconds and floats between 0 and 20 units up, so it
        // never sinks below its base.
        case 2: at = {std::sin(phase * 0.5f) * 12.0f, 10.0f + std::sin(phase) * 10.0f}; break;           // hovering
        // The size swings between 0.97 and 1.03 every 2.5 seconds, without moving the bug.
        case 3: breathe = 1 + 0.03f * std::sin(phase * 0.8f); break;                                      // resting
        default: at = {0, std::fabs(std::sin(phase)) * 6.0f}; break;                                      // a light bob
    }
    // Both bodies get the pose, the hidden one too. Only their own scale is written, so the 1.5
    // that SetScale puts on the root is kept.
    for (engine::Image* body : {normalBody.Get(), shinyBody.Get()}) {
        if (!body) continue;
        UIKit::Rect(body->gameObject()).SetAnchoredPosition(at);
        body->transform().localScale = {breathe, breathe, 1};
    }
}

void UIBug::DumpState(nlohmann::json& out) const {
    out["still"] = _still;
    out["shiny"] = ShowsShiny();
    out["shadow"] = shadow && shadow->gameObject().activeSelf();
    out["scaled"] = transform().localScale.x > 1.01f;
    out["terrariumAnimation"] = _terrariumAnimation;
    // Read from the bound bug, so a species given only to Create is reported as an empty string.
    out["species"] = _bug && _bug->DataObject() ? _bug->DataObject()->BugSpeciesID() : std::string();
}
