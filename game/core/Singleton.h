#pragma once
// A manager placed in one scene. The first copy to wake up becomes the instance; any later copy
// destroys its own object. The instance goes with its scene: afterwards the reference reads as
// absent until the next scene's copy wakes up.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/InstanceAccess.h"

template <class T>
class Singleton : public engine::Component, public InstanceAccess<T> {
public:
    static T* Instance() { return _instance.Get(); }
    static bool HasInstance() { return static_cast<bool>(_instance); }

protected:
    // Derived managers that override this call it first.
    void Awake() override {
        if (!_instance) {
            _instance = static_cast<T*>(this);
        } else if (_instance.Get() != this) {
            engine::Destroy(&gameObject());
        }
    }

    static inline engine::Ref<T> _instance;
};
