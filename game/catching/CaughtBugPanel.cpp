/*
 * Fills a panel with one caught bug and tells its owner when the player is finished with it. Open
 * writes to the widgets that are set; keep and sell both end in Close, which hands control back
 * through onClose.
 */
#include "game/catching/CaughtBugPanel.h"
#include "game/collection/CollectionWidgets.h"
#include "game/uikit/UIKit.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "game/catching/CaptureBugArt.h"
#include "game/catching/CatchManager.h"
#include "game/collection/CollectionManager.h"
#include "game/localization/LocalInit.h"

void CaughtBugPanel::Open(const BugDataPtr& bug, bool hasLeft, bool hasRight) {
    _bug = bug;
    gameObject().SetActive(true);
    if (!bug) return;
    if (_picture) _picture->sprite = CaptureBugArt::Picture(*bug);
    if (_name) _name->SetText(bug->DataObject() ? bug->DataObject()->DefaultName() : std::string());
    if (_rarity) _rarity->SetText(CatchManager::RarityText(bug->Rarity()));
    if (_details) {
        _details->SetText(UIKit::Format("ui_level_n", {std::to_string(bug->Level())}) + "    " + LocalInit::Get("ui_size") +
                          " " + CollectionText::SizeText(bug->Size()));
    }
    if (_newTag) _newTag->SetActive(bug->IsNewSpecies());
    if (_shinyTag) _shinyTag->SetActive(bug->IsShiny());
    if (_left) _left->SetActive(hasLeft);
    if (_right) _right->SetActive(hasRight);
}

void CaughtBugPanel::Close() {
    // The panel is hidden before onClose runs, because CaughtManager's handler may open it again
    // at once for the next bug; in the other order that bug would be hidden.
    gameObject().SetActive(false);
    if (onClose) onClose();
}

bool CaughtBugPanel::IsOpen() const { return gameObject().activeSelf(); }

void CaughtBugPanel::OnKeepClicked() { Close(); }

void CaughtBugPanel::OnSellClicked() {
    if (_bug && CollectionManager::HasBug(_bug)) CollectionManager::SellBug(_bug, 1);
    Close();
}
