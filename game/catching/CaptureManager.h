#pragma once
// One visit to a destination: the destination's backdrop with its spots, a fixed number of
// searches, each revealing the next bug of the visit's pre-drawn species list, which the player
// then tries to catch; at the end the show of the bugs caught, and back to the map. Scene-local:
// one per capture scene.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/bugs/BugData.h"
#include "game/bugs/BugDataObject.h"
#include "game/core/Singleton.h"
#include "game/economy/EDestinationName.h"

class CaptureScene;
class DestinationDataObject;

class CaptureManager : public Singleton<CaptureManager> {
public:
    // ---- editor values ---------------------------------------------------------------------
    // The destination of a visit started without one (the scene opened on its own).
    std::shared_ptr<DestinationDataObject> _defaultDestinationObject;
    engine::GameObject* _UIObject = nullptr;
    engine::Text* _searchsText = nullptr;
    engine::GameObject* _buttonBack = nullptr;
    // Asks before a visit with searches left ends; its question names how many.
    engine::GameObject* _leaveConfirm = nullptr;
    engine::Text* _leaveQuestion = nullptr;
    engine::Transform* _captureSceneHolder = nullptr;
    // Builds a destination's backdrop (with its spots) under the holder.
    std::function<CaptureScene*(EDestinationName, engine::Transform*)> _backdropTemplate;

    // ---- class-wide --------------------------------------------------------------------------
    static const BugDataPtr& CurrentBug();
    static const std::vector<BugDataPtr>& CaughtBugs();
    static int CurrentBugIndex();
    static void EndCapture();
    static void GoToSearch();
    static void GoToCatch();
    static void GoToCaught();
    static void RemoveSearch();
    static void NextBug();
    static void TryBypassCurrentBug(const BugDataObjectPtr& species);
    static void CatchCurrentBug();
    static void ShowSearchUI(bool status);
    static void GuideGoToCapture();
    static void ForceNextBug(const BugDataObjectPtr& species, int level, std::optional<bool> forceShiny = std::nullopt);
    static int SearchsLeft();
    // The level of the next bug: uniform over the current destination's level range.
    static int DrawLevel();
    static CaptureScene* Backdrop();

    // Instance: the pause and leave buttons.
    void OnButtonPauseMenuClicked();
    void OnButtonBackClicked();
    void OnButtonLeaveConfirmed();
    void OnButtonStayClicked();

    static void ResetStatics();

    void DumpState(nlohmann::json& out) const override;

protected:
    void Start() override;

private:
    void SceneStart();
    void InitializeVisit();
    void StartCapture();
    void RefreshSearchsText();

    CaptureScene* _captureScene = nullptr;
    int _searchsLeft = 0;
};
