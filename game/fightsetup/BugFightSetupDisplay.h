#pragma once
// One team slot of the fight setup screens: the bug's picture, name, level and shiny marks, or
// nothing (the opponent) or an add button (the player) for an empty slot.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/bugs/BugData.h"

class BugFightSetupDisplay : public engine::Component {
public:
    // Set in the screen.
    engine::Ref<engine::GameObject> _bugGroup;
    engine::Ref<engine::Transform> _pictureHolder;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _levelText;
    std::array<engine::Ref<engine::GameObject>, 3> _shinyMarks;

    virtual void Refresh(const BugDataPtr& bug);
    const BugDataPtr& Bug() const { return _bug; }
    // How many shiny marks a bug earns: its shiny level + 1 when shiny, else none.
    static int ShinyMarks(const BugData* bug);


protected:
    BugDataPtr _bug;
};

class BugFightSetupDisplayOpponent : public BugFightSetupDisplay {
public:
};

class BugFightSetupDisplayPlayer : public BugFightSetupDisplay {
public:
    engine::Ref<engine::GameObject> _emptyGroup;

    void Refresh(const BugDataPtr& bug) override;
    // A bug of the team: open its panel; an empty slot: go and add one in the collection.
    void OnClicked();
    void OnAddClicked();

};
