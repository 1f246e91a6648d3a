#pragma once
// A small UI world for tests: a fresh engine, a root canvas and an EventSystem, and frames that
// feed the pointer the way the platform would.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

class UiTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Init();
        canvasGo = GameObject::Create<RectTransform>("Canvas");
        canvas = canvasGo->AddComponent<Canvas>();
        GameObject* esGo = GameObject::Create("EventSystem");
        eventSystem = esGo->AddComponent<EventSystem>();
    }
    void TearDown() override { Engine::Shutdown(); }

    static RectTransform& RT(GameObject* go) { return static_cast<RectTransform&>(go->transform()); }

    // A rect under parent (the canvas by default) placed by its centre in parent space.
    GameObject* Box(const std::string& name, Vec2 center, Vec2 size, Transform* parent = nullptr, bool image = true) {
        GameObject* go = GameObject::Create<RectTransform>(name, parent ? parent : &canvasGo->transform());
        RT(go).SetSizeDelta(size);
        RT(go).SetAnchoredPosition(center);
        if (image) go->AddComponent<Image>();
        return go;
    }
    // Canvas centre is (960, 540); boxes are placed relative to it.
    static Vec2 Screen(Vec2 fromCentre) { return Vec2{960, 540} + fromCentre; }

    void Frame(Vec2 mouse, bool down) {
        Input::BeginFrame();
        Input::SetMousePosition(mouse);
        Input::SetMouseButton(0, down);
        Engine::RunFrame(1.0 / 60.0);
    }
    void Frame() { Engine::RunFrame(1.0 / 60.0); }
    // Press and release at a point over three frames (move there, down, up).
    void ClickAt(Vec2 p) {
        Frame(p, false);
        Frame(p, true);
        Frame(p, false);
    }

    GameObject* canvasGo = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* eventSystem = nullptr;
};

}  // namespace engine::testing
