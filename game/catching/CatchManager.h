#pragma once
// The catch of one bug: the player stops the cursor of the timing bar; a catch zone catches the
// bug, an approach zone takes the player one step closer (a new bar with the next distance's
// zones), outside every zone the bug gets away unless the player retries through a rewarded
// video. Honey slows the cursor for the rest of the bug's catch; the net widens the zones and,
// at its top level, pays candies for catches from afar. A catch ends with the bug's show and its
// size gauge. Scene-local: one per capture scene.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Animator.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catching/CatchBar.h"
#include "game/catching/CatchDistanceDisplay.h"
#include "game/bugs/EBugRarity.h"
#include "game/catching/ECatchStatus.h"
#include "game/core/Singleton.h"

class CatchManager : public Singleton<CatchManager> {
public:
    // ---- editor values ---------------------------------------------------------------------
    float _walkTime = 1;
    std::vector<float> _distanceRootScales = {0.8f, 0.95f, 1.1f, 1.25f};
    float _sizeCursorSpeed = 0.5f;
    float _sizeCursorMargins = 5;
    float _netMoveRange = 0.1f;
    // Canvas units per unit of the catch view, in which the net swings.
    float _viewUnit = 1000;
    engine::Button* _honeyButton = nullptr;
    engine::Text* _honeyCountText = nullptr;
    engine::Text* _nameText = nullptr;
    engine::GameObject* _newTag = nullptr;
    std::vector<engine::GameObject*> _shinyTags;
    engine::Image* _showBugHolder = nullptr;
    engine::RectTransform* _cursorTransform = nullptr;   // the size gauge's cursor
    engine::RectTransform* _sizeBarTransform = nullptr;  // the size gauge
    engine::Text* _sizeText = nullptr;
    engine::AudioSource* _sizeBarFillAudio = nullptr;
    engine::RectTransform* _netTransform = nullptr;
    engine::Image* _bugHolder = nullptr;  // the bug being caught
    CatchBar* _catchBar = nullptr;
    CatchDistanceDisplay* _distanceDisplay = nullptr;
    engine::Transform* _distanceRoot = nullptr;
    engine::Animator* _animator = nullptr;
    engine::GameObject* _cathcButton = nullptr;
    engine::Text* _rarityText1 = nullptr;
    engine::Text* _rarityText2 = nullptr;
    engine::GameObject* _cathAlert = nullptr;
    engine::GameObject* _retryButton = nullptr;   // the miss prompt's video retry, its mark
    engine::GameObject* _retryAdIcon = nullptr;
    engine::GameObject* _giveUpButton = nullptr;
    // The catch view (shown from the start of a catch to its end) and the catch show's panel.
    engine::GameObject* _catchView = nullptr;
    engine::GameObject* _showPanel = nullptr;

    // ---- class-wide entry points (act on the scene's instance) -------------------------------
    static void Initialize();
    static void StartCatch();
    static bool IsHoneyActive();
    static CatchBar* Bar();

    void MoveNet(float cursorValue);
    static std::string RarityText(EBugRarity rarity);
    void ShowGuidCatch();
    void GuideGoToCatch();

    // Buttons.
    void OnCatchButtonClicked();
    void OnHoneyButtonClicked();
    void OnShowEndButtonClicked();
    void OnCathcRefuseButtonClick();
    void OnCathcAgainButtonClick();
    // Animation events of the scene animator.
    void OnAnimationMissEnd();
    void OnAnimationWalkEnd();
    void OnAnimatorShowStart();
    void OnAnimatorShowEnd();

    // Reads for tools and tests.
    bool IsCatching() const { return _isCatching; }
    int DistanceIndex() const { return _distanceIndex; }
    bool IsWalking() const { return _walkTimer > 0; }
    bool IsSizeFilling() const { return _sizeFilling; }
    float SizeCurrent() const { return _sizeCurrent; }
    float SizeTarget() const { return _sizeTarget; }
    ECatchStatus LastStatus() const { return _lastStatus; }
    bool IsMissPromptShown() const;

    void DumpState(nlohmann::json& out) const override;

protected:
    void Update() override;

private:
    void InitializeInstance();
    void StartCatchInstance();
    void StartDistanceCatch();
    void ShowMissPrompt();
    void StartMoveForward(bool advance);
    void PrepareShow();
    void RefreshHoneyButton();
    void PlaceSizeCursor();
    void FinishSizeGauge();
    void EndCatch();
    float RootScale(int standPoint) const;

    bool _isCatching = false;
    bool _isHoneyActive = false;
    int _distanceIndex = 0;
    engine::Vec2 _netDefaultPosition;
    float _walkTimer = 0;
    int _walkStart = 0, _walkEnd = 0;
    float _sizeCurrent = 0, _sizeTarget = 0;
    bool _sizeFilling = false;
    bool _guideStoppedTime = false;
    bool _guideShown = false;
    ECatchStatus _lastStatus = ECatchStatus::Miss;
};
