/*
 * Swaps the picture of one image by a step number counted from zero; an unset image is skipped
 * silently.
 */
#include "game/widgets/SettingBars.h"

#include "engine/core/Log.h"

void SettingBars::SetBars(int index) {
    if (index >= 0 && index < static_cast<int>(_barSprites.size())) {
        if (_image) _image->sprite = _barSprites[static_cast<std::size_t>(index)];
        return;
    }
    engine::Log::Error("No bar sprite for this setting value");
}
