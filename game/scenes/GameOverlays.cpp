#include "game/scenes/GameOverlays.h"

#include "game/dialogue/DialogueBoxView.h"
#include "game/dialogue/DialogueManager.h"
#include "game/menu/MenuViews.h"
#include "game/tutorial/TutorialViews.h"

void BuildGameOverlays(engine::Transform& canvas) {
    DialogueBoxView::Build<DialogueManager>(canvas, "DialogueBox");
    TutorialViews::BuildGuide(canvas);
    TutorialViews::BuildTips(canvas);
    MenuViews::BuildPauseMenu(canvas);
}
