#pragma once

#include "engine/widgets/geometry.h"

#include <cstdint>
#include <span>
#include <vector>

struct Sprite;

/// The triangles of a frame's widgets, back to front, in as few batches as their textures allow.
class DrawList {
public:
    struct Point {
        Vec2 position{0};
        Vec2 uv{0};
        Vec4 color{0}; ///< Multiplied by its alpha.
    };

    /// What a batch is coloured from. A plain shape can also join a batch of the atlas, whose corner is white.
    struct Source {
        enum Kind { Plain, Atlas, Picture } kind = Plain;
        const Sprite* sprite = nullptr;
        int pixels = 0; ///< The size at which the sprite is shown.

        bool operator==(const Source&) const = default;
    };

    struct Batch {
        Source source;
        size_t indexCount = 0;
    };

    /// What one call of `Add` put in, and where on the screen it lies.
    struct Shape {
        Source source;
        uint32_t firstPoint = 0, pointCount = 0;
        size_t firstIndex = 0, indexCount = 0;
        Box2 bounds;
    };

    /// Some of the shapes, with indices and batches of their own.
    struct Selection {
        std::vector<uint32_t> indices;
        std::vector<Batch> batches;
    };

    /// The side of two lines through `apex` to which both normals point; a half-plane when they are equal.
    struct Wedge {
        Vec2 apex, firstNormal, secondNormal;
    };

    struct Shading {
        float opacity = 1;
        float brightness = 1;
        float saturation = 1;
    };

    void Clear();
    /// Adds triangles given in the widget's own units.
    void Add(Source source, std::span<const Point> shape, std::span<const uint32_t> triangles);
    void AddQuad(Source source, Box2 box, Box2 uv, Color color);

    static Vec4 Premultiplied(Color color) { return {color.Rgb() * color.a, color.a}; }

    /// Where on the screen this list shows something other than `before` did: the bounds of each shape that is new,
    /// gone or changed. Empty when the two agree.
    std::vector<Box2> ChangedSince(const DrawList& before) const;
    /// The shapes that reach into an area, back to front.
    Selection Within(Box2 area) const;

    Affine toScreen;
    Shading shading;
    /// When not empty, only what lies in one of these is added.
    std::vector<Wedge> clip;

    std::vector<Point> points;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Shape> shapes;

private:
    bool IsSame(const Shape& shape, const DrawList& other, const Shape& otherShape) const;
    void AddPoints(std::span<const Point> shape);
    void AddClipped(std::vector<Point> polygon, const Wedge& wedge);
};
