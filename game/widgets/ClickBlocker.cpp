/*
 * Uses up the click even when there is no EventSystem to take the selection in.
 */
#include "game/widgets/ClickBlocker.h"

#include "engine/ui/EventSystem.h"

void ClickBlocker::OnPointerClick(engine::PointerEventData& e) {
    e.Use();
    if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(&gameObject());
}
