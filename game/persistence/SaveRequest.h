#pragma once
// How a change of the game state asks to be saved: it marks the state dirty and goes on. The
// save manager takes one snapshot at the end of the frame however many changes marked it (a
// shop click that changes coins and candies is one snapshot), and at the save points (a scene
// change, the quit, an end signal, a lost display) it takes one at once.
//
// A leaf: the model and the managers include this, not SaveManager.h.

enum class ESaveUrgency {
    // A change worth keeping that gains or spends nothing (a seen flag, a favourite, a team,
    // the settings): saved with the frame's snapshot.
    Change,
    // Progress the player made (a purchase, a catch, a reward, a level, a fight's result): saved
    // with the frame's snapshot too, and the snapshot counts as a durable save, whose finished
    // write is announced (SaveManager::SetDurableSaveWritten).
    Durable,
};

namespace SaveRequest {
// Marks the game state changed; the strongest urgency since the last snapshot is kept.
void MarkDirty(ESaveUrgency urgency = ESaveUrgency::Change);
// Whether a change waits for its snapshot.
bool IsDirty();
}  // namespace SaveRequest
