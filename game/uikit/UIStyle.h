#pragma once
// The game's one look: a warm summer palette on cream, rounded panels and buttons, a handful of
// font sizes and spacings. Every screen takes its colours and sizes from here, so the loading
// screen, the menus, the map table, the capture and the fight read as one game.
//
// Sizes are in units of the 1920x1080 design canvas. The smallest font is chosen so that no text
// falls under 12 pixels on a 1280x720 window (18 canvas units there).
#include "engine/core/Math.h"

namespace UIStyle {

using engine::Color;

// ---- palette ------------------------------------------------------------------------------
// Backgrounds: a meadow green behind everything, a deeper green for the world behind screens.
inline const Color Meadow = Color::FromHex("#BFD9B4");
inline const Color MeadowDeep = Color::FromHex("#8DBF7E");
inline const Color Sky = Color::FromHex("#CFE3C8");
// Panels: cream for the main panels, a darker parchment for panels on panels.
inline const Color Cream = Color::FromHex("#FFF8E7");
inline const Color Parchment = Color::FromHex("#F3EBDD");
inline const Color Sand = Color::FromHex("#E6D5B8");
// Ink: the text colour on cream, its soft variant for hints and placeholders, white on buttons.
inline const Color Ink = Color::FromHex("#3A2E25");
inline const Color InkSoft = Color::FromHex("#8C7B6B");
inline const Color InkLight = Color::FromHex("#FFFFFF");
// Buttons and accents.
inline const Color Leaf = Color::FromHex("#7BC67E");       // primary button
inline const Color LeafDark = Color::FromHex("#4E9A52");   // pressed / selected
inline const Color Wood = Color::FromHex("#B5835A");       // secondary button
inline const Color Sun = Color::FromHex("#F6D55C");        // highlights, progress, gold
inline const Color Berry = Color::FromHex("#D8433A");      // danger, defeat, refusals
inline const Color Grass = Color::FromHex("#3E9B4F");      // success, victory
inline const Color Water = Color::FromHex("#5BA4CF");      // information, the player's side
inline const Color Disabled = Color::FromHex("#C9C1B4");
// The map's table: a lighter wood than the buttons', so the menu buttons stand out on it; its rim
// and grain are darker strokes of the same wood. Bark: the track under every bar (progress,
// settings, the catch bar).
inline const Color TableWood = Color::FromHex("#C08A5A");
inline const Color TableRim = Color::FromHex("#A8764C");
inline const Color TableGrain = Color::FromHex("#B07A4C");
inline const Color Bark = Color::FromHex("#5B4A3A");
// The outro's summer night: the sky, and the grass under it.
inline const Color NightSky = Color::FromHex("#28304A");
inline const Color NightGrass = Color::FromHex("#35603F");
// The dark veil behind dialogs, curtains and guides.
inline const Color Veil = Color::FromHex("#1E1A16B4");
// The light haze over a world blurred behind a screen on top of it (the capture's backdrop).
inline const Color Haze = Color::FromHex("#FFFFFF73");
// The dark tooltip and tip bubbles.
inline const Color Bubble = Color::FromHex("#3A2E25F0");

// Rarity colours, Common .. Legendary.
inline const Color RarityColours[5] = {Color::FromHex("#9AA39A"), Color::FromHex("#5DBB63"),
                                       Color::FromHex("#3D8EE0"), Color::FromHex("#9B59B6"),
                                       Color::FromHex("#F2A83C")};

// ---- shapes -------------------------------------------------------------------------------
// The corner radii the panel and button pictures are painted with (atlas pixels; the pictures
// are nine-sliced, so the corners keep this size at any panel size).
inline constexpr int PanelRadius = 14;
inline constexpr int ButtonRadius = 14;

// ---- type ---------------------------------------------------------------------------------
inline constexpr int FontTitle = 96;    // the game's name
inline constexpr int FontHeading = 56;  // screen titles
inline constexpr int FontSubheading = 40;
inline constexpr int FontBody = 30;
inline constexpr int FontSmall = 24;
inline constexpr int FontMin = 20;      // the smallest text of the game (above the 18 floor)

// ---- spacing ------------------------------------------------------------------------------
inline constexpr float Gap = 16;        // between neighbouring controls
inline constexpr float Padding = 32;    // inside panels, from the edge to the content
inline constexpr float ButtonHeight = 80;
inline constexpr float ButtonWidth = 280;
inline constexpr float IconSize = 56;   // currency and ticket icons beside their counters

// ---- drawing layers -----------------------------------------------------------------------
// Sorting orders of the layers that must cover a screen: its own popups, the game's dialogs,
// the tip bubbles, the pause menu, the scene curtain.
inline constexpr int LayerScreen = 0;
inline constexpr int LayerPopup = 20;
inline constexpr int LayerDialog = 40;
inline constexpr int LayerGuide = 60;
inline constexpr int LayerTip = 70;
inline constexpr int LayerPause = 80;
inline constexpr int LayerCurtain = 100;

}  // namespace UIStyle
