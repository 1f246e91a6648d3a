#pragma once
// Scenes by name and build index (the order of registration). Loading runs in the background
// over a few frames; a finished load is activated at the end of the frame: every object of the
// old scene is destroyed (objects marked DontDestroyOnLoad survive), the new scene's builder runs
// inside an InstantiateScope, and the new scene becomes the active one.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

struct AsyncOperation {
    float progress = 0;  // 0..0.9 while loading, 1 once activated
    bool isDone = false;
    bool allowSceneActivation = true;
    std::function<void()> completed;
};

class SceneManager {
public:
    static int RegisterScene(std::string name, SceneBuilder builder);
    // Unknown scene: Log::Error and nullptr.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Takes effect at the end of this frame.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static Scene& GetActiveScene();
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static Scene& PersistentScene();  // "DontDestroyOnLoad"
    static int sceneCountInBuildSettings();
    static void SetLoadFrames(int frames);  // background loading length, default 2
    static bool IsLoading();
    // A scene change that is still under way beyond the engine's own load: the game's curtain,
    // say. The game sets the question once; scripts and tests wait for the answer to be no
    // before they use a new scene. Unset: only the engine's loads count.
    static void SetTransitionProbe(std::function<bool()> isTransitioning);
    static bool IsTransitioning();

    // Called after the new scene's objects woke up / after the old scene's objects are gone.
    static Event<Scene&>& sceneLoaded();
    static Event<Scene&>& sceneUnloaded();
};

// Every root of the loaded scenes and of the persistent scene.
std::vector<GameObject*> AllRootObjects();

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* root : AllRootObjects()) {
        auto found = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* root : AllRootObjects())
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Builds a tree under `parent`; run inside an InstantiateScope.
using Prefab = std::function<GameObject*(Transform* parent)>;
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine
