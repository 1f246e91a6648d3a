#pragma once
// The choice on the map table between the normal tournament and the season ladder.
#include "game/core/InstanceAccess.h"
#include "game/hud/TableScreen.h"

class FightModeUIManager : public TableScreen, public InstanceAccess<FightModeUIManager> {
public:
    FightModeUIManager() { panel = ETablePanel::FightModeChooser; }

    static FightModeUIManager* Instance();
    static void Open();
    static void Close();
    static void OnNormalModeClicked();
    static void OnSeasonModeClicked();
    static void OnExitFightClicked();

    void OpenScreen() override { Open(); }
    void CloseScreen() override { Close(); }


protected:
    void Awake() override;
};
