#pragma once
// The utility package's lazy process-wide instance: found in a loaded scene or created on first
// use, named "(TM-Singleton)" + the type's full name, and kept across scene changes. Once the
// application quits or the instance is destroyed, Instance() gives none for the rest of the run.
#include <mutex>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/InstanceAccess.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeName.h"

namespace TarrowmillGame::Tools {

template <class T>
class Singleton : public engine::Component, public InstanceAccess<T> {
public:
    static T* Instance() {
        RegisterReset();
        if (m_ShuttingDown) return nullptr;
        // Recursive, like the monitor it stands for: T's Awake may ask for Instance again.
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        if (!m_Instance) {
            T* found = engine::FindObjectOfType<T>();
            if (!found) {
                engine::GameObject* go = engine::GameObject::Create("");
                found = go->AddComponent<T>();
            }
            m_Instance = found;
            if (T* instance = m_Instance.Get()) {
                instance->gameObject().SetName("(TM-Singleton)" + engine::TypeNameOf<T>());
                engine::DontDestroyOnLoad(&instance->gameObject());
            }
        }
        return m_Instance.Get();
    }

    // Tests only: forget the shutdown of a previous run (Engine::Init calls it too).
    static void ResetForTests() {
        m_ShuttingDown = false;
        m_Instance.Reset();
    }

protected:
    void OnApplicationQuit() override {
        RegisterReset();
        m_ShuttingDown = true;
    }
    void OnDestroy() override {
        RegisterReset();
        m_ShuttingDown = true;
    }

private:
    static void RegisterReset() {
        static const bool registered = [] {
            engine::Engine::AddResetHandler([] { ResetForTests(); });
            return true;
        }();
        (void)registered;
    }

    static inline bool m_ShuttingDown = false;
    static inline std::recursive_mutex m_Lock;
    static inline engine::Ref<T> m_Instance;
};

}  // namespace TarrowmillGame::Tools
