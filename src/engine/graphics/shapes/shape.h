#pragma once

#include "engine/graphics/model.h"
#include "engine/graphics/shapes/surfaces.h"

/// The names that a model's parts may use.
struct Vocabulary {
    const Palette& palette;
    const Skeleton& skeleton;
};

/// What one build of a model is made with.
struct Workshop {
    const Palette& palette;
    const Palette& material; ///< The colours that came from outside the model; `palette` has them too.
    const Skeleton& skeleton;
    int detail = 0;
    float smallest = 0; ///< Parts of a smaller radius are left out.

    /// How many of `count` cuts along one direction this detail keeps.
    int Cuts(int count, int least) const;
};

/// The form of a part, before it is painted and put in place.
class Shape {
public:
    virtual ~Shape() = default;
    virtual Surface Build(const Workshop& workshop) const = 0;
};

/// A shape that knows how far any point is from it, and so can melt into others and mark out a patch of paint.
class Solid : public Shape {
public:
    /// Negative inside.
    virtual float DistanceTo(Vec3 point) const = 0;
    virtual MeshBounds Extent() const = 0;
};

/// The ball, box or tube that a map describes, or null.
std::unique_ptr<Solid> ReadSolid(const Node& part);
std::unique_ptr<Shape> ReadShape(const Node& part, const Vocabulary& vocabulary);

/// A solid moved by its `at` and `turn`, with its reflection if it has `mirror`.
class PlacedSolid {
public:
    explicit PlacedSolid(const Node& node);

    explicit operator bool() const { return solid != nullptr; }
    float DistanceTo(Vec3 point) const;
    MeshBounds Extent() const;
    bool IsMirrored() const { return mirrored; }

private:
    std::unique_ptr<Solid> solid;
    Vec3 at;
    Quat turnBack;
    bool mirrored;
};
