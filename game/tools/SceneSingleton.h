#pragma once
// The utility package's single-scene instance: a second copy destroys its object without calling
// the derived hook; the instance clears itself when its object is destroyed.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/InstanceAccess.h"

namespace TarrowmillGame::Tools {

template <class T>
class SceneSingleton : public engine::Component, public InstanceAccess<T> {
public:
    static T* Instance() { return _instance.Get(); }

protected:
    void Awake() override {
        if (_instance && _instance.Get() != this) {
            engine::Destroy(&gameObject());
            return;
        }
        _instance = static_cast<T*>(this);
        OnAwake();
    }
    virtual void OnAwake() {}
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
        OnOnDestroy();
    }
    virtual void OnOnDestroy() {}

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace TarrowmillGame::Tools
