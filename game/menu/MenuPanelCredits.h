#pragma once
// The credits: the people behind the game, and link buttons that open their pages in the
// system browser. Only http and https addresses are opened.
#include <string>
#include <vector>

#include "game/menu/MenuPanel.h"

class MenuPanelCredits : public MenuPanel {
public:
    // The link addresses, one per link button (set in the scene).
    std::vector<std::string> _links;

    void Open() override { MenuPanel::Open(); }
    // Opens link `index`; false (and a warning) for a missing or non-web address.
    bool OnButtonLinkClicked(int index);
    static bool IsWebAddress(const std::string& url);

};
