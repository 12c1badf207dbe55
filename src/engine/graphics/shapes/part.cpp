/*
 * Turns one map of a model's description into a mesh. The constructor reads the map once; each
 * build then goes through Place, which asks IsWanted, forms the shape, adds the covering, copies
 * the result to its places and mirrors the lot. Groups and coverings hold parts of their own, so
 * the same path runs again inside Form and Cover, with a Workshop adjusted on the way down.
 */
#include "engine/graphics/shapes/part.h"

#include "engine/graphics/shapes/reading.h"

#include <algorithm>

namespace {

// Runs before any other key is read, since `name` is the first member and its initialiser passes
// the node through here.
const Node& Checked(const Node& part)
{
    // clang-format off
    part.AllowKeys({
        "ball", "box", "tube", "lathe", "cylinder", "cone", "torus", "slab", "leaf", "blend", "group", "model",
        "sides", "steps", "bevel", "curved", "radius", "ends", "flatten", "thickness", "widest", "fold", "melt",
        "triangles", "palette",
        "color", "along", "paint", "mottle", "glow",
        "taper", "bend", "rough", "inside", "faceted", "cover", "count", "facing", "spread",
        "scale", "turn", "at", "row", "ring", "scatter", "copies", "vary", "seed", "mirror",
        "joint", "name", "when", "unless", "detail"});
    // clang-format on
    return part;
}

std::string TextOf(const Node& part, std::string_view key)
{
    return part.Find(key) ? part[key].Text() : "";
}

/// Gives every triangle corners of its own, and so a flat look.
void Facet(Mesh& mesh)
{
    // The new vertices no longer line up with the surface's `along` values, so faceting has to
    // come after painting.
    Mesh facets;
    for (std::uint32_t index : mesh.indices) {
        facets.indices.push_back(static_cast<std::uint32_t>(facets.vertices.size()));
        facets.vertices.push_back(mesh.vertices[index]);
    }
    facets.SmoothNormals();
    mesh = std::move(facets);
}

} // namespace

Part::Part(const Node& node, const Vocabulary& vocabulary)
    : name(TextOf(Checked(node), "name"))
    , when(TextOf(node, "when"))
    , unless(TextOf(node, "unless"))
    , shape(ReadShape(node, vocabulary))
    , paint(node, vocabulary.palette)
    , warp(node)
    , copies(node)
    , inside(FlagOr(node, "inside", false))
    , faceted(FlagOr(node, "faceted", false))
{
    for (const Node* part : OneOrMany(node, "cover"))
        covering.emplace_back(*part, vocabulary);
    for (const Node* joint : OneOrMany(node, "joint"))
        chain.push_back(vocabulary.skeleton.Require(*joint));
    for (const Node* axis : OneOrMany(node, "mirror"))
        mirrors.push_back(ReadAxis(*axis));
    // Detail 0 is the finest, so `detail: 1` keeps the part at 0 and 1 and drops it at 2.
    if (const Node* detail = node.Find("detail"))
        lastDetail = detail->Int();
}

bool Part::IsWanted(const Workshop& workshop) const
{
    return workshop.detail <= lastDetail.value_or(workshop.detail) && (when.empty() || workshop.material.contains(when))
        && !workshop.material.contains(unless);
}

Mesh Part::Form(const Workshop& workshop) const
{
    Surface surface = shape->Build(workshop);
    if (inside)
        surface.mesh.TurnInsideOut();
    paint.Apply(surface, workshop);
    warp.Apply(surface.mesh);
    if (faceted)
        Facet(surface.mesh);
    return std::move(surface.mesh);
}

void Part::Cover(Mesh& mesh, const Workshop& workshop) const
{
    // The finest form carries the covering at every detail, so that it does not jump about as the camera comes near.
    const Mesh host = workshop.detail == 0 ? mesh : Form({workshop.palette, workshop.material, workshop.skeleton});
    // Each covering is spread over the bare host, not over the coverings added before it.
    for (const Part& part : covering)
        mesh.Append(part.Place(part.copies.Over(host), workshop));
}

Mesh Part::Place(const std::vector<Copy>& places, const Workshop& workshop) const
{
    if (!IsWanted(workshop))
        return {};
    Workshop inner = workshop;
    // The form is measured before its copies are scaled, so the limit is scaled the other way: 0.1
    // becomes 0.05 for a scale of 2. A part with its own `detail` is not dropped for its size.
    inner.smallest = lastDetail ? 0 : workshop.smallest / copies.Scale();
    Mesh form = Form(inner);
    if (form.Extent().Radius() < inner.smallest)
        return {};
    if (!covering.empty())
        Cover(form, inner);

    Mesh mesh;
    for (const Copy& place : places) {
        Mesh copy = form;
        copy.Transform(place.matrix);
        // Vertices that an inner part has already tied to joints keep them; two zeros count as
        // untied.
        for (Vertex& vertex : copy.vertices) {
            vertex.color *= place.tint;
            if (!chain.empty() && vertex.joints[0] == 0 && vertex.joints[1] == 0)
                workshop.skeleton.Bind(vertex, chain);
        }
        mesh.Append(copy);
    }
    Mirror(mesh, workshop.skeleton);
    return mesh;
}

void Part::Mirror(Mesh& mesh, const Skeleton& skeleton) const
{
    // Each axis doubles what is there so far, so two axes give four.
    for (int axis : mirrors) {
        Mat4 flip(1);
        flip[axis][axis] = -1;
        Mesh reflection = mesh;
        reflection.Transform(flip);
        // Only a reflection in x swaps left and right, so only there does each joint give way to
        // its twin.
        if (axis == 0)
            for (Vertex& vertex : reflection.vertices)
                for (std::uint8_t& joint : vertex.joints)
                    joint = static_cast<std::uint8_t>(skeleton.joints[joint].twin);
        mesh.Append(reflection);
    }
}
