#pragma once
// The rules of taking one bug over from the demo's save: the demo's plain JSON file is read once
// when the main menu opens; while no bug was imported, the player may browse the demo's bugs and
// pick one, which joins the collection at level 1, caught on day 1. A damaged or unreadable demo
// file logs the reason and offers nothing; the file is never written.
#include <optional>
#include <string>
#include <string_view>

#include "game/bugs/BugData.h"
#include "game/persistence/DemoSaveData.h"

class DemoBugImport {
public:
    static constexpr std::string_view DEMO_SAVE_FILE = "DEMO12mainsavedata.json";

    // Clears the selection and goes back to the first bug.
    void Initialize();
    // Reads the demo's save unless a bug was already imported or the file is missing. True when
    // it holds bugs to offer (the panel opens); the first offer is the bug at the current index.
    bool CheckDemoSave();

    int BugCount() const;
    int BugIndex() const { return _bugIndex; }
    bool HasSelectedBug() const { return _hasSelectedBug; }
    // The bug being shown, built afresh from the demo's record at the index.
    const BugDataPtr& CurrentBugData() const { return _currentBugData; }

    // What the panel shows for the current bug.
    std::string NameText() const;  // the record's display name ("" when none)
    std::string SizeText() const;   // "{0:F1} cm"
    bool ShowFavoriteStar() const;
    bool ShowShinyStar() const;
    bool ShowLeftButton() const { return _bugIndex > 0; }
    bool ShowRightButton() const { return _bugIndex < BugCount() - 1; }

    // Arrows: one step within the list, then the bug is shown afresh. Ignored once a bug was
    // selected. True when the shown bug changed.
    bool MoveLeft();
    bool MoveRight();
    // The OK button: the shown bug joins the collection (level 1, caught day 1), its species is
    // discovered and the player data remembers the import. Only once; true when it happened.
    bool SelectBug();

    // Builds the bug shown at the current index.
    void Refresh();

private:
    std::optional<DemoSaveData> _demoSaveData;
    bool _hasSelectedBug = false;
    int _bugIndex = 0;
    BugDataPtr _currentBugData;
};
