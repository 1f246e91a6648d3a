#pragma once
// The interface picture of a bug, wherever a bug is drawn in menus: collection tiles, the bug
// panel, the catch show, the fight setup, the terrarium and the scene-transition curtain. It holds
// a ground shadow and two bodies, the species' normal and shiny figure; it shows the shiny one for
// a shiny bug. A moving picture bobs gently (by unscaled time, so it moves while the game is
// paused); a still one stands. It works with or without a bug instance: the curtain shows a
// species with no bug behind it.
//
//     UIBug* picture = UIBug::Create("Bug", parent, {0, 0}, 200, species);
//     picture->Initialize(bug, /*isStill=*/true, /*shouldShowShadow=*/true, /*isScale=*/false);
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/bugs/BugData.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine
class TerrariumClickable;

class UIBug : public engine::Component {
public:
    engine::Ref<engine::Image> shadow;
    engine::Ref<engine::Image> normalBody;
    engine::Ref<engine::Image> shinyBody;
    engine::Ref<TerrariumClickable> clickable;  // the pet target, on in the terrarium only
    engine::Color _terrariumShadowColor = engine::Color::Black();

    // Builds the picture of a species (none: an empty picture) centred at `centre`, `size` units
    // square, under `parent`. The bodies are the children "Body" and "ShinyBody".
    static UIBug* Create(std::string_view name, engine::Transform& parent, engine::Vec2 centre, float size,
                         const BugDataObject* species);
    // The same for a bug: its species' figure.
    static UIBug* Create(std::string_view name, engine::Transform& parent, engine::Vec2 centre, float size,
                         const BugDataPtr& bug);

    // Shows the bug (none: the normal body). isStill: no movement; isScale: 1.5 times larger.
    void Initialize(const BugDataPtr& bug, bool isStill, bool shouldShowShadow, bool isScale);
    // A terrarium resident: moving, shadowed, pettable; animation 1 walks, 2 hovers (ground bugs
    // keep in step), 3 rests; the walk and hover start at a random point of their cycle.
    void TerrariumInitialize(const BugDataPtr& bug, int animationNumber);
    void SetScale();
    // Puts the pictures of another species in place (the curtain's random bug, a reused tile).
    void SetSpecies(const BugDataObject* species);

    const BugDataPtr& Bug() const { return _bug; }
    bool IsStill() const { return _still; }
    bool ShowsShiny() const;
    int TerrariumAnimation() const { return _terrariumAnimation; }
    float Offset() const { return _offset; }

    void DumpState(nlohmann::json& out) const override;

protected:
    void Update() override;

private:
    BugDataPtr _bug;
    bool _still = false;
    int _terrariumAnimation = 0;
    float _offset = 0;
    float _clock = 0;
};
