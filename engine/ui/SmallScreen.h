#pragma once
// Sizes for a small screen (a phone held sideways): the design canvas drawn there at a third of
// its size would make its 20-unit texts 7 pixels high and its 56-unit buttons 20 pixels wide.
// The platform sets, in canvas units, the smallest font size a text is drawn at and the smallest
// square a control's pointer target covers; both are 0 (off) unless the screen is small, so a
// desktop window draws and hits exactly as laid out.
//
// A text smaller than the minimum is drawn (and measured by layouts) at the minimum, under its
// parents' scales. A control smaller than the minimum keeps its drawing, and the pointer reaches
// it from around it up to the minimum square: only where nothing else would be hit for real, and
// the nearest such control wins (see EventSystem::Raycast).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class EventSystem;
class GameObject;
class RectTransform;
class Text;

class SmallScreen {
public:
    // Both in canvas units; 0 turns each off.
    static void Set(float minimumFontSize, float minimumTarget);
    static float minimumFontSize() { return _font; }
    static float minimumTarget() { return _target; }
    // Grows with every change (layouts compare it).
    static std::uint64_t revision() { return _revision; }

    // The font size text is drawn at: its own, or the minimum under its parents' scales.
    static int DrawnFontSize(const Text& text);
    // The product of the vertical scales of text and its parents (what a font size is drawn at).
    static float CanvasScale(const Text& text);

    // What the screen shows now, measured in canvas units: the smallest text drawn (font size
    // under its parents' scales, of the active, visible texts with something in them), and the
    // smallest target (for every control the pointer reaches at its centre, the side of the
    // largest square about that centre every point of whose edge reaches it too).
    struct Smallest {
        float size = 0;     // 0: nothing on the screen
        std::string path;   // the object
        std::string text;   // a text's text, a control's first text
    };
    static Smallest SmallestText();
    static Smallest SmallestTarget(const EventSystem& events);

private:
    static inline float _font = 0;
    static inline float _target = 0;
    static inline std::uint64_t _revision = 0;
};

// A row of controls laid out closer than a small screen's minimum target (a fight's speed
// buttons): on a small screen their centres move apart along x, about the row's middle, until
// neighbours are the minimum apart; elsewhere they stay where they were laid out. The members
// may have different parents (none scaled or turned); each is given with its x in one frame of
// reference for the whole row.
class SpreadOnSmallScreen : public Component {
public:
    void Add(RectTransform& member, float rowX);
    // The factor the row is spread by now (1: as laid out).
    float spread() const { return _spread; }

protected:
    void Update() override;

private:
    struct Member {
        Ref<RectTransform> rt;
        float rowX = 0;
        float laidOutX = 0;  // its anchored x as laid out
    };
    std::vector<Member> _members;
    std::uint64_t _revision = ~std::uint64_t{0};
    float _spread = 1;
};

// A rect moved by a fixed offset on a small screen (a grid moved a little away from the small
// controls above it, so theirs can reach the minimum), and grown by a fixed size (a button whose
// text, drawn larger there, needs more room); elsewhere it stays as laid out.
class ShiftOnSmallScreen : public Component {
public:
    Vec2 offset;
    Vec2 grow;
    // Adds one to go.
    static ShiftOnSmallScreen& On(GameObject& go, Vec2 offset, Vec2 grow = {});

protected:
    void Update() override;

private:
    std::uint64_t _revision = ~std::uint64_t{0};
    bool _shifted = false;
};

}  // namespace engine
