#pragma once
// Information pages of the demo build, each shown once per run of the program: the start page on
// the first map visit, the new-bugs page on the map on day 15, the fight page on the first fight.
// Game time stands still while a page is open.
// The full game places none of these pages (the demo build did); the demo tests build one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DemoPanel : public engine::Component {
public:
    static constexpr int NEW_BUGS_DAY = 15;

    // The cool button: hides the panel and lets time run again.
    void OnButtonCoolClicked();
    // Opens the players' group page.
    void OnButtonInvitationClicked();

    static bool IsIntroDone();
    static bool IsFightTutoDone();
    static bool IsNewBugsDone();
    // A new run of the program (every engine restart).
    static void ResetStatics();

    // Set in the scene.
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::GameObject> _startPage;
    engine::Ref<engine::GameObject> _fightPage;
    engine::Ref<engine::GameObject> _newBugsPage;
    std::string _groupUrl;  // a setting; empty: the button does nothing


protected:
    void Start() override;

private:
    void Show(const engine::Ref<engine::GameObject>& page);
};
