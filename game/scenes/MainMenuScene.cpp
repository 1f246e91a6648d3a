#include "game/scenes/MainMenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boot/GameCheck.h"
#include "game/flow/SceneNames.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

RectTransform& Rect(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

engine::Text* Label(const char* name, engine::Transform* parent, std::string text, int fontSize, engine::Vec2 size) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    Rect(*go).SetSizeDelta(size);
    auto* label = go->AddComponent<engine::Text>();
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->SetText(std::move(text));
    return label;
}

}  // namespace

void BuildMainMenuScene(engine::Scene&) {
    GameObject::Create("GameCheck")->AddComponent<GameCheck>();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();

    engine::Text* title = Label("Title", &canvas->transform(), "Bug Summer", 96, {1400, 160});
    Rect(title->gameObject()).SetAnchoredPosition({0, 200});

    GameObject* play = GameObject::Create<RectTransform>("ButtonPlay", &canvas->transform());
    Rect(*play).SetSizeDelta({360, 100});
    Rect(*play).SetAnchoredPosition({0, -150});
    play->AddComponent<engine::Image>()->color = engine::Color::FromHex("#3C6E47");
    Label("Text", &play->transform(), "Play", 40, {360, 100});
    play->AddComponent<engine::Button>()->onClick.AddListener([] { engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_MAP)); });
}
