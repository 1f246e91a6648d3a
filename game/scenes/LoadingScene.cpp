#include "game/scenes/LoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boot/StartLoading.h"
#include "game/flow/FlowWarmup.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/localization/LocalInit.h"
#include "game/uikit/SceneSetup.h"
#include "game/uikit/UIKit.h"


void BuildLoadingScene(engine::Scene&) {
    using engine::GameObject;
    // The localisation manager wakes first, so it is in place when the start step asks for it.
    // The holders placed here, in the first scene, are the ones every later scene talks to.
    GameObject::Create("LocalInit")->AddComponent<LocalInit>();
    SceneSetup::SharedHolders();
    // Every scene change after this one goes through the curtain of this run-long manager.
    GameObject::Create("SceneTransitionManager")->AddComponent<SceneTransitionManager>();
    GameObject::Create("FlowWarmup")->AddComponent<FlowWarmup>();

    GameObject* canvas = SceneSetup::ScreenCanvas();
    engine::Image* screen = UIKit::Background(canvas->transform(), UIStyle::Meadow, "LoadingScreen");
    // The language table is not read yet: the title is the one text drawn in both languages.
    UIKit::Label("Title", screen->transform(), {0, 190}, {1400, 140}, "Bug Summer", UIStyle::FontTitle);
    UIKit::Label("TitleCN", screen->transform(), {0, 60}, {1400, 100}, "虫虫夏日", UIStyle::FontHeading,
                 engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    engine::Slider* slider = UIKit::ProgressSlider("ProgressSlider", screen->transform(), {0, -300}, {1200, 48});
    engine::Text* error = UIKit::Label("ErrorText", screen->transform(), {0, -300}, {1600, 200}, "", UIStyle::FontBody,
                                       engine::TextAnchor::MiddleCenter, UIStyle::Berry);
    error->gameObject().SetActive(false);

    // The start object is a root of its own: it carries the start component and the
    // configuration manager, and survives the scene change.
    auto* start = GameObject::Create("StartLoading")->AddComponent<StartLoading>();
    start->progressSlider = slider;
    start->errorText = error;
}
