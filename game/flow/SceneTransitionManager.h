#pragma once
// Every scene change after start-up goes through here: the curtain closes, the game is saved
// (with a backup copy on the day transition), the next scene loads in the background and the
// curtain opens. A request while a transition runs is refused with a warning; callers that spend
// something before a scene change check IsLoading() first.
#include <string>
#include <string_view>

#include "game/core/SingletonMultiScene.h"

class SceneTransitionManager : public SingletonMultiScene<SceneTransitionManager> {
public:
    static void LoadScene(std::string_view sceneName, bool isNewDay = false);
    static bool IsLoading() { return _isLoading; }
    static bool IsNewDay() { return _isNewDay; }
    static const std::string& LastScene() { return _lastScene; }
    static std::string CurrentScene();
    static void ResetStatics();

    const char* TypeName() const override { return "SceneTransitionManager"; }

private:
    static inline std::string _lastScene;
    static inline bool _isLoading = false;
    static inline bool _isNewDay = false;
};
