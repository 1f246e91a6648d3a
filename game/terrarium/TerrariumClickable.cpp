/*
 * Answers a click on a terrarium bug by adding a short-lived heart picture as its child, playing a
 * sound, and raising both the achievement statistic and the component's own counter.
 */
#include "game/terrarium/TerrariumClickable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/achievements/AchievementsManager.h"
#include "game/art/GameArt.h"
#include "game/audio/SoundsManager.h"
#include "game/uikit/UIKit.h"

namespace {

// A heart that rises and fades over the petted bug, then removes itself.
class TerrariumHeart : public engine::Component {
public:
    engine::Image* image = nullptr;

protected:
    void Update() override {
        _age += engine::Time::unscaledDeltaTime();
        auto& rect = UIKit::Rect(gameObject());
        rect.SetAnchoredPosition(rect.anchoredPosition() + engine::Vec2{0, 60.0f * engine::Time::unscaledDeltaTime()});
        // Alpha is 1.2 minus the age, clamped: opaque for the first 0.2 s, then fading to 0 at 1.2
        // s, when the next line removes the object.
        if (image) image->color.a = engine::Mathf::Clamp01(1.2f - _age);
        if (_age > 1.2f) engine::Destroy(&gameObject());
    }

private:
    float _age = 0;
};

}  // namespace

void TerrariumClickable::OnPointerClick(engine::PointerEventData&) {
    if (enabled()) Pet();
}

void TerrariumClickable::Pet() {
    engine::Image* heart = UIKit::Picture("Heart", transform(), {0, 60}, {64, 64}, GameArt::Get().heart);
    // The heart must not take pointer hits, or it could catch the next click meant for the bug.
    heart->raycastTarget = false;
    heart->gameObject().AddComponent<TerrariumHeart>()->image = heart;
    SoundsManager::PlaySound(ESoundName::TerrariumLove);
    AchievementsManager::AddStatPets();
    ++_pets;
    engine::Log::Info("Petted a bug in the terrarium");
}
