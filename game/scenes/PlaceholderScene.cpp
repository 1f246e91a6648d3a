/*
 * Makes scene builders out of two strings, a title and the name of a scene to go back to. Builder
 * only packs the strings into a function; the objects are created later, when that function is run
 * for a scene. The back button's handler then carries its own copy of the target name and hands it
 * to the SceneManager on a click.
 */
#include "game/scenes/PlaceholderScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

// Unchecked cast: valid only for objects created with a RectTransform, as the canvas children here
// are.
RectTransform& Rect(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

// Sets neither size nor position, so each caller sizes the label through the returned Text.
engine::Text* Label(const char* name, engine::Transform* parent, std::string text, int fontSize) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    auto* label = go->AddComponent<engine::Text>();
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->SetText(std::move(text));
    return label;
}

}  // namespace

engine::SceneBuilder PlaceholderScene::Builder(std::string title, std::string backScene) {
    // The strings are moved into the closure, which owns them, so the function stays usable after
    // Builder has returned. Running it does not use them up: the title is copied into the label
    // each time, and the same function can build the scene again.
    return [title = std::move(title), backScene = std::move(backScene)](engine::Scene&) {
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();

        engine::Text* heading = Label("Title", &canvas->transform(), title, 64);
        Rect(heading->gameObject()).SetSizeDelta({1200, 120});
        Rect(heading->gameObject()).SetAnchoredPosition({0, 200});

        GameObject* back = GameObject::Create<RectTransform>("ButtonBack", &canvas->transform());
        Rect(*back).SetSizeDelta({360, 100});
        Rect(*back).SetAnchoredPosition({0, -200});
        back->AddComponent<engine::Image>()->color = engine::Color::FromHex("#3C6E47");
        auto* button = back->AddComponent<engine::Button>();
        Rect(Label("Text", &back->transform(), "Back", 40)->gameObject()).SetSizeDelta({360, 100});
        // Captures the name by value, because the click comes long after this build call has
        // ended.
        button->onClick.AddListener([backScene] { engine::SceneManager::LoadScene(backScene); });
    };
}
