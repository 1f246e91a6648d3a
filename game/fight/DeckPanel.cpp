/*
 * Fills the panel's ready-made rows from a bug list and fires the animator's triggers, leaving the
 * opening and closing themselves to the animation.
 */
#include "game/fight/DeckPanel.h"

#include "engine/core/GameObject.h"
#include "game/fight/BugCardsDisplay.h"

void DeckPanel::Initialize() { gameObject().SetActive(true); }

void DeckPanel::Refresh(const std::vector<BugDataPtr>& bugs) {
    for (std::size_t i = 0; i < _bugCardsDisplays.size(); ++i) {
        BugCardsDisplay* row = _bugCardsDisplays[i].Get();
        if (!row) continue;
        // A null bug hides its row too, without moving later bugs up.
        const bool shown = i < bugs.size() && bugs[i];
        row->gameObject().SetActive(shown);
        if (shown) row->Refresh(bugs[i]);
    }
}

void DeckPanel::Open() {
    if (_animator) _animator->SetTrigger(TRIGGER_OPEN);
}

void DeckPanel::Close() {
    if (_animator) _animator->SetTrigger(TRIGGER_CLOSE);
}
