#pragma once

#include "engine/graphics/shapes/copies.h"
#include "engine/graphics/shapes/paint.h"
#include "engine/graphics/shapes/warp.h"

/// One line of a model: a shape that is painted, warped, covered, placed, tied to joints and mirrored, in that order.
class Part {
public:
    Part(const Node& node, const Vocabulary& vocabulary);

    const std::string& Name() const { return name; }
    Mesh Build(const Workshop& workshop) const { return Place(copies.InPlace(), workshop); }

private:
    bool IsWanted(const Workshop& workshop) const;
    Mesh Form(const Workshop& workshop) const;
    void Cover(Mesh& mesh, const Workshop& workshop) const;
    Mesh Place(const std::vector<Copy>& places, const Workshop& workshop) const;
    void Mirror(Mesh& mesh, const Skeleton& skeleton) const;

    std::string name, when, unless;
    std::unique_ptr<Shape> shape;
    Paint paint;
    Warp warp;
    Copies copies;
    std::vector<Part> covering;
    std::vector<int> chain;
    std::vector<int> mirrors;
    bool inside, faceted;
    std::optional<int> lastDetail;
};
