/*
 * Destroys the whole game object, not just this component.
 */
#include "game/widgets/SelfDestroyer.h"

#include "engine/core/GameObject.h"

void SelfDestroyer::DestroySelf() { engine::Destroy(&gameObject()); }
