/*
 * Polls the save manager on every update and turns its trouble state into a strip that is shown,
 * reworded or hidden. Place creates an object with its own canvas that survives scene changes, but
 * the strip itself is built only when the first trouble is shown. After that, showing and closing
 * merely switch the strip on and off.
 */
#include "game/persistence/SaveTroubleBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/persistence/SaveManager.h"
#include "game/uikit/UIKit.h"
#include "game/uikit/UIStyle.h"

void SaveTroubleBanner::Place() {
    if (engine::FindObjectOfType<SaveTroubleBanner>() != nullptr) return;
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("SaveTroubleBanner");
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = UIStyle::LayerCurtain + 10;  // above every screen, curtains included
    go->AddComponent<SaveTroubleBanner>();
}

void SaveTroubleBanner::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void SaveTroubleBanner::Build() {
    // Show calls this each time, so an existing strip is kept and its label only gets a new key.
    if (_strip) return;
    engine::Transform& root = gameObject().transform();
    engine::Image* strip = UIKit::Panel("Strip", root, {0, 470}, {1500, 120}, UIStyle::Cream);
    _strip = &strip->gameObject();
    _text = UIKit::LocalLabel("Text", strip->transform(), {-110, 0}, {1200, 100}, "ui_save_failing_other",
                              UIStyle::FontSmall);
    // The callback holds a checked reference instead of a bare this, so a press after the banner
    // is gone does nothing.
    engine::Ref<SaveTroubleBanner> self(this);
    UIKit::Button("ButtonClose", strip->transform(), {630, 0}, {200, 80}, "ui_confirm", [self] {
        if (self) self->Close();
    });
    // Only the child strip is switched off. The object carrying this component stays active, so
    // Update can go on watching for trouble.
    _strip->SetActive(false);
}

void SaveTroubleBanner::Show(ESaveTrouble trouble) {
    Build();
    if (_text) UIKit::SetKey(*_text, SaveTroubleKey(trouble));
    if (_strip) _strip->SetActive(true);
    engine::Log::Info(std::string("SaveTroubleBanner: ") + SaveTroubleKey(trouble));
}

void SaveTroubleBanner::Close() {
    if (_strip) _strip->SetActive(false);
}

bool SaveTroubleBanner::IsShown() const { return _strip && _strip->activeSelf(); }

void SaveTroubleBanner::Update() {
    const ESaveTrouble trouble = SaveManager::SaveTrouble();
    if (trouble == ESaveTrouble::None) {
        // Uses up a notice whose trouble has already passed, so it cannot bring the strip up
        // later.
        SaveManager::TakeSaveTroubleNotice();
        if (IsShown()) Close();
        return;
    }
    // Taking the notice makes it count once: after the player closes the strip, the same lasting
    // trouble does not reopen it on the next update.
    if (SaveManager::TakeSaveTroubleNotice()) Show(trouble);
}
