#pragma once
// The end of a visit: the bugs caught stand in a row, the rarest first, each can be looked at in
// the bug panel and kept or sold; skip or done ends the visit. Scene-local: one per capture scene.
#include <functional>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bugs/BugData.h"
#include "game/catching/CaughtBugPanel.h"
#include "game/core/Singleton.h"

class CaughtManager : public Singleton<CaughtManager> {
public:
    // ---- editor parts --------------------------------------------------------------------------
    std::vector<engine::Image*> _showBugHoldersOdd;   // at least 5 places
    std::vector<engine::Image*> _showBugHoldersEven;  // at least 4 places
    std::function<engine::GameObject*(engine::Transform*)> _uncoFX, _rareFX;
    CaughtBugPanel* _bugPanel = nullptr;
    engine::Text* _textMoney = nullptr;
    engine::Text* _textCandies = nullptr;
    engine::Animator* _animator = nullptr;  // "Show", "Nothing", "ShowEnd"

    bool HasLeftBug() const { return _bugIndex > 0; }
    bool HasRightBug() const { return _bugIndex < static_cast<int>(_rarityOrderedBugs.size()) - 1; }
    static void Initialize();
    void RefreshUI();
    static void StartShow();

    void OnButtonShowClicked();
    void OnButtonSkipClicked();
    void OnButtonDoneClicked();
    // The bug panel's events.
    void OnBugPanelClosed();
    void OnBugPanelLeft();
    void OnBugPanelRight();

    const std::vector<BugDataPtr>& RarityOrderedBugs() const { return _rarityOrderedBugs; }
    int BugIndex() const { return _bugIndex; }
    const std::string& LastTrigger() const { return _lastTrigger; }

    void DumpState(nlohmann::json& out) const override;

protected:
    void OnDestroy() override;

private:
    void InitializeInstance();
    void StartShowInstance();
    void Trigger(const char* name);
    void Subscribe(bool status);
    void ShowCurrentBug();

    std::vector<BugDataPtr> _rarityOrderedBugs;
    int _bugIndex = 0;
    std::string _lastTrigger;
    int _moneyListener = -1, _candiesListener = -1;
    // The amounts the counters last showed (-1: none yet): a rise rolls up with a coin's sound.
    int _shownMoney = -1, _shownCandies = -1;
};
