#pragma once
// Draws simple anti-aliased shapes into a region of a bitmap (the art atlas). Coordinates are
// pixels inside the region, origin top-left, as the bitmap's rows run.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

class Painter {
public:
    Painter(engine::Bitmap& target, int x, int y, int width, int height)
        : _b(target), _x(x), _y(y), _w(width), _h(height) {}

    int width() const { return _w; }
    int height() const { return _h; }

    void Clear(engine::Color c);
    void Rect(float x0, float y0, float x1, float y1, engine::Color c);
    void RoundRect(float x0, float y0, float x1, float y1, float radius, engine::Color c);
    void Circle(float cx, float cy, float r, engine::Color c);
    void Ring(float cx, float cy, float r, float thickness, engine::Color c);
    void Ellipse(float cx, float cy, float rx, float ry, engine::Color c);
    void Line(float x0, float y0, float x1, float y1, float thickness, engine::Color c);
    void Triangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Color colour);
    // A five-pointed star.
    void Star(float cx, float cy, float outer, float inner, engine::Color c);
    // An ellipse turned by `angle` radians (clockwise on screen, as the rows run down).
    void Ellipse(float cx, float cy, float rx, float ry, float angle, engine::Color c);
    // A four-pointed glint: two thin crossing diamonds.
    void Sparkle(float cx, float cy, float r, engine::Color c);

private:
    // Blends colour c with coverage 0..1 over the pixel.
    void Blend(int px, int py, engine::Color c, float coverage);
    template <class Coverage>
    void Shape(float x0, float y0, float x1, float y1, engine::Color c, Coverage coverage);

    engine::Bitmap& _b;
    int _x, _y, _w, _h;
};
