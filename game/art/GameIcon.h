#pragma once
// The game's icon, painted by the game's own drawing code: a seven-spot ladybird on a meadow-green
// rounded tile under a summer sun. The build writes it at the desktops' sizes (tools/make_icon);
// the window shows it in its title bar and task switcher.
#include "engine/render/Sprite.h"

namespace GameIcon {

// The icon as a square picture of `size` pixels (transparent around the tile).
engine::Bitmap PaintIcon(int size);

}  // namespace GameIcon
