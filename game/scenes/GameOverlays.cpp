#include "game/scenes/GameOverlays.h"

#include "game/dialogue/DialogueBoxView.h"
#include "game/dialogue/DialogueManager.h"
#include "game/menu/MenuViews.h"
#include "game/tutorial/TutorialViews.h"

void BuildGameOverlays(engine::Transform& canvas) {
    // A dialogue shown with the guide takes every press until it ends, so it lies above the
    // guide's veil (which swallows presses outside its hole), under the tips and the pause menu.
    DialogueBoxView::Build<DialogueManager>(canvas, "DialogueBox", UIStyle::LayerGuide + 1);
    TutorialViews::BuildGuide(canvas);
    TutorialViews::BuildTips(canvas);
    MenuViews::BuildPauseMenu(canvas);
}
