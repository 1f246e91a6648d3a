/*
 * Creates the objects a scene needs before its own. SharedHolders adds only the holders that have
 * no instance yet, so it can be called again, while Basics makes a new cursor manager, event
 * system and camera at each call and belongs once in a scene. ScreenCanvas makes a separate root
 * object for the interface.
 */
#include "game/uikit/SceneSetup.h"

#include "engine/scene2d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtParams.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundsManager.h"
#include "game/sound/AudioSetup.h"
#include "game/widgets/CursorManager.h"
#include "game/widgets/OtherParams.h"
#include "game/widgets/SpriteParams.h"
#include "game/widgets/UIParams.h"

void SceneSetup::SharedHolders() {
    // One Params object carries whatever is missing. If only OtherParams has no instance, the
    // object gets that component alone; if all three exist, no object is created.
    if (!UIParams::HasInstance() || !SpriteParams::HasInstance() || !OtherParams::HasInstance()) {
        engine::GameObject* params = engine::GameObject::Create("Params");
        if (!UIParams::HasInstance()) ArtParams::Fill(*params->AddComponent<UIParams>());
        if (!SpriteParams::HasInstance()) ArtParams::Fill(*params->AddComponent<SpriteParams>());
        if (!OtherParams::HasInstance()) params->AddComponent<OtherParams>();
    }
    if (!MusicManager::HasInstance()) AudioSetup::CreateMusicManager();
    if (!SoundsManager::HasInstance()) AudioSetup::CreateSoundsManager();
}

engine::GameObject* SceneSetup::Basics(engine::Color cameraColour) {
    SharedHolders();
    engine::GameObject::Create("CursorManager")->AddComponent<CursorManager>();
    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // The keyboard's focus ring in the look's colours: sun yellow, outlined in ink.
    events->navigation().ringColor = UIStyle::Sun;
    events->navigation().ringOutline = UIStyle::Ink;
    events->navigation().hintColor = UIStyle::LeafDark;
    events->navigation().hintTextColor = UIStyle::InkLight;
    engine::GameObject* cameraGo = engine::GameObject::Create("Main Camera");
    cameraGo->tag = "MainCamera";
    cameraGo->AddComponent<engine::Camera>()->backgroundColor = cameraColour;
    return cameraGo;
}

engine::GameObject* SceneSetup::ScreenCanvas(const char* name) {
    // Created with a RectTransform, because UIKit::Rect casts the transform without a check.
    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>(name);
    canvas->AddComponent<engine::Canvas>();
    return canvas;
}
