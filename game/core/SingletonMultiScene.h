#pragma once
// A process-wide manager. Every scene that needs it may hold a copy; the first one to wake up
// during the run survives scene changes, later copies destroy their own object when their scene
// loads, and all code keeps talking to the first.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/InstanceAccess.h"

template <class T>
class SingletonMultiScene : public engine::Component, public InstanceAccess<T> {
public:
    static T* Instance() { return _instance.Get(); }
    static bool HasInstance() { return static_cast<bool>(_instance); }

protected:
    // Derived managers that override this call it first.
    void Awake() override {
        if (!_instance) {
            _instance = static_cast<T*>(this);
            engine::DontDestroyOnLoad(&gameObject());
        } else if (_instance.Get() != this) {
            engine::Destroy(&gameObject());
        } else {
            engine::DontDestroyOnLoad(&gameObject());
        }
    }

    static inline engine::Ref<T> _instance;
};
