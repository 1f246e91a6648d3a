#include "game/scenes/LoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/art/ArtParams.h"
#include "game/boot/StartLoading.h"
#include "game/localization/LocalInit.h"
#include "game/sound/AudioSetup.h"
#include "game/widgets/OtherParams.h"
#include "game/widgets/SpriteParams.h"
#include "game/widgets/UIParams.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

RectTransform& Rect(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

GameObject* Panel(const char* name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 position,
                  const char* colour) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    Rect(*go).SetSizeDelta(size);
    Rect(*go).SetAnchoredPosition(position);
    go->AddComponent<engine::Image>()->color = engine::Color::FromHex(colour);
    return go;
}

engine::Text* Label(const char* name, engine::Transform* parent, std::string text, int fontSize, engine::Vec2 size,
                    engine::Vec2 position) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    Rect(*go).SetSizeDelta(size);
    Rect(*go).SetAnchoredPosition(position);
    auto* label = go->AddComponent<engine::Text>();
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->SetText(std::move(text));
    return label;
}

// The bar: a dark track with a fill stretched from the left up to the value.
engine::Slider* ProgressBar(engine::Transform* parent) {
    GameObject* bar = Panel("ProgressSlider", parent, {1200, 48}, {0, -300}, "#2B3A2E");
    GameObject* fillArea = GameObject::Create<RectTransform>("Fill Area", &bar->transform());
    Rect(*fillArea).Stretch();
    GameObject* fill = GameObject::Create<RectTransform>("Fill", &fillArea->transform());
    Rect(*fill).Stretch();
    fill->AddComponent<engine::Image>()->color = engine::Color::FromHex("#F2C14E");
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = &Rect(*fill);
    slider->interactable = false;
    slider->SetValueWithoutNotify(0);
    return slider;
}

// The holders of shared pictures, colours and prices and the two audio managers live for the whole
// run: placed here, the first scene, they become the instances every later scene talks to. A
// scene that places its own copies (so it also runs on its own) loses them to these.
void ProcessWideManagers() {
    GameObject* params = GameObject::Create("Params");
    ArtParams::Fill(*params->AddComponent<UIParams>());
    ArtParams::Fill(*params->AddComponent<SpriteParams>());
    params->AddComponent<OtherParams>();
    AudioSetup::CreateMusicManager();
    AudioSetup::CreateSoundsManager();
}

}  // namespace

void BuildLoadingScene(engine::Scene&) {
    // The localisation manager wakes first, so it is in place when the start step asks for it.
    GameObject::Create("LocalInit")->AddComponent<LocalInit>();
    ProcessWideManagers();

    GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* screen = Panel("LoadingScreen", &canvas->transform(), {1920, 1080}, {0, 0}, "#7FB069");
    Rect(*screen).Stretch();
    Label("Title", &screen->transform(), "Bug Summer", 96, {1400, 160}, {0, 150});
    engine::Slider* slider = ProgressBar(&screen->transform());
    engine::Text* error = Label("ErrorText", &screen->transform(), "", 32, {1600, 200}, {0, -300});
    error->color = engine::Color::FromHex("#8B1E1E");
    error->gameObject().SetActive(false);

    // The start object is a root of its own: it carries the start component and the
    // configuration manager, and survives the scene change.
    auto* start = GameObject::Create("StartLoading")->AddComponent<StartLoading>();
    start->progressSlider = slider;
    start->errorText = error;
}
