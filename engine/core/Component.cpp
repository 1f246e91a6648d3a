/*
 * Turns changes of a component's enabled flag into lifecycle callbacks, and passes transform and
 * coroutine requests on to the owning object and the scheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The flag is stored by now, but no callback runs for a Transform, a component still queued
    // for Awake or one being destroyed.
    if (!_lifecycle || _pendingAwake || _destroying) return;
    if (enabled) {
        if (_gameObject->activeInHierarchy()) detail::Lifecycle::Activate(*this);
    } else {
        detail::Lifecycle::Disable(*this);
    }
}

void Component::StopAllCoroutines() {
    if (_coroutines > 0) detail::StopCoroutinesOf(*this);
}

}  // namespace engine
