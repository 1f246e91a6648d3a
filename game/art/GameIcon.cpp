#include "game/art/GameIcon.h"

#include "engine/core/Math.h"
#include "game/art/BugFigures.h"
#include "game/art/Painter.h"

namespace GameIcon {

engine::Bitmap PaintIcon(int size) {
    engine::Bitmap b;
    b.width = b.height = size;
    b.rgba.assign(static_cast<std::size_t>(size) * size * 4, 0);
    Painter p(b, 0, 0, size, size);
    const float s = static_cast<float>(size);
    const float margin = s / 16.0f;
    // The tile: meadow, its lower part the deeper grass, with the sun in the upper right.
    p.RoundRect(margin, margin, s - margin, s - margin, s * 0.2f, engine::Color::FromHex("#8DBF7E"));
    p.RoundRect(margin, margin, s - margin, s * 0.62f, s * 0.2f, engine::Color::FromHex("#BFD9B4"));
    p.Rect(margin, s * 0.4f, s - margin, s * 0.62f, engine::Color::FromHex("#BFD9B4"));
    p.Circle(s * 0.73f, s * 0.27f, s * 0.13f, engine::Color::FromHex("#F6D55C"));
    // The ladybird fills most of the tile; below 32 pixels it grows so its spots still read.
    const float figure = size < 32 ? s * 0.92f : s * 0.8f;
    const int x = static_cast<int>((s - figure) / 2), y = static_cast<int>(s - figure - margin * 0.5f);
    Painter bug(b, x, y, static_cast<int>(figure), static_cast<int>(figure));
    const int ladybird = BugFigures::IndexOf("SevenSpotLadybird");
    if (ladybird >= 0) BugFigures::Draw(bug, static_cast<std::size_t>(ladybird), false);
    return b;
}

}  // namespace GameIcon
