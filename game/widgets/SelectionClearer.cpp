/*
 * Drops an unwanted UI selection by waiting in a coroutine on the owner until the frame ends.
 */
#include "game/widgets/SelectionClearer.h"

#include "engine/core/Coroutine.h"
#include "engine/ui/EventSystem.h"

void SelectionClearer::Check(engine::Component& owner, const engine::GameObject* selected) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (_pending || !events || !selected || events->currentSelectedGameObject() != selected) return;
    _pending = true;
    owner.StartCoroutine(ClearAtEndOfFrame(selected));
}

engine::Coroutine SelectionClearer::ClearAtEndOfFrame(const engine::GameObject* selected) {
    co_await engine::EndOfFrame{};
    _pending = false;
    engine::EventSystem* events = engine::EventSystem::current();
    // The selection may have moved during the wait, so it is compared again. The pointer is only
    // compared, never followed.
    if (events && events->currentSelectedGameObject() == selected) events->SetSelectedGameObject(nullptr);
}
