/*
 * Reads a model's palette, skeleton and parts from data and puts them together into meshes by
 * level of detail. Reading ends by working out a matrix for each joint from the proportions, which
 * `Assemble` applies to the joined parts. Meshes and extents are made on first request, once, even
 * if several threads ask together, and may come from the bake. `Build` adds the final colours and
 * occlusion to what `Assemble` gives.
 */
#include "engine/graphics/model.h"

#include "engine/graphics/shapes/occlusion.h"
#include "engine/graphics/shapes/part.h"
#include "engine/graphics/shapes/reading.h"
#include "engine/scene/asset.h"
#include "engine/scene/baked.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace {

/// A part smaller than this share of its model is left out, by detail.
constexpr float smallestShare[Model::detailCount] = {0, 0.02f, 0.06f};
constexpr Baked::Kind bakedShapes{".shape", 1};
constexpr Baked::Kind bakedExtents{".extent", 1};

} // namespace

// The order matters: what is inherited comes first, so that the node's own entries can override
// it, and the palette and skeleton are ready before the parts that refer to them.
Model::Model(const Node& node)
    : origin(node.Place() == "code" ? "" : node.key + "@" + node.Place())
{
    const CircleGuard guard(node);
    node.AllowKeys({"extends", "without", "palette", "joints", "parts", "scale", "proportions", "occlusion"});
    if (node.Find("extends"))
        Inherit(node);
    for (const Node& entry : EntriesOf(node, "palette"))
        palette[entry.key] = Swatch(entry, palette).In(palette);
    if (const Node* joints = node.Find("joints"))
        skeleton.Read(*joints);
    for (const Node& part : ItemsOf(node, "parts"))
        parts.push_back(std::make_shared<Part>(part, Vocabulary{palette, skeleton}));
    occlusion = NumberOr(node, "occlusion", occlusion);

    // The scale of the whole model is kept as the proportion of joint 0.
    if (const Node* scale = node.Find("scale"))
        proportions[0] = ReadSize(*scale);
    for (const Node& entry : EntriesOf(node, "proportions")) {
        const int joint = skeleton.Require(entry.Key());
        // The twin gets the same size, so one entry does for a pair.
        proportions[joint] = proportions[skeleton.joints[joint].twin] = ReadSize(entry);
    }
    Proportion();
}

void Model::Inherit(const Node& node)
{
    const Model& base = *Asset<Model>(node["extends"]);
    palette = base.palette;
    skeleton = base.skeleton;
    // Copies the pointers, so the parts themselves are shared with the base. Leaving some out
    // below affects this model's list alone.
    parts = base.parts;
    occlusion = base.occlusion;
    proportions = base.proportions;
    for (const Node& name : ItemsOf(node, "without"))
        if (std::erase_if(parts, [&](const auto& part) { return part->Name() == name.Text(); }) == 0)
            name.Fail("no part is named '" + name.Text() + "'");
}

// Parents must come before their children in the skeleton, as each matrix builds on its parent's.
// The length of `reshaping` serves as the current joint's index.
void Model::Proportion()
{
    finalJoints = skeleton.joints;
    for (Joint& joint : finalJoints) {
        const auto found = proportions.find(static_cast<int>(reshaping.size()));
        const Vec3 size = found == proportions.end() ? Vec3(1) : found->second;
        // Scales about the joint, which stays where it is: with a joint at 2 and a size of 1.5 the
        // shift is -1, so 2 stays at 2 and 4 goes to 5.
        const Mat4 own = Transform{joint.position * (1.f - size), noRotation, size}.Matrix();
        reshaping.push_back(joint.parent < 0 ? own : reshaping[joint.parent] * own);
        joint.position = reshaping.back() * Vec4(joint.position, 1);
    }
}

const Mesh& Model::MeshAt(int detail) const
{
    // Colliders ask for these as a scene is built, one after another, so the build bakes them.
    std::call_once(builds.at(detail), [&] {
        // The detail is part of the key, so the levels are baked apart.
        const std::uint64_t key = Baked::Mix(Baked::Mix(bakedShapes.version, origin.data(), origin.size()), detail);
        Mesh& mesh = meshes[detail];
        Baked::ReadOrWork(
            origin.empty() ? "" : bakedShapes.KeyedName(key), key,
            [&](std::string_view bytes) { return Baked::Unpack(bytes, mesh.vertices, mesh.indices); },
            [&] {
                mesh = Build(detail, {});
                mesh.vertices.shrink_to_fit();
                mesh.indices.shrink_to_fit();
            },
            [&] { return Baked::Pack(mesh.vertices, mesh.indices); });
    });
    return meshes[detail];
}

const MeshBounds& Model::Extent() const
{
    std::call_once(measuring, [this] { Measure(nullptr); });
    return extent;
}

// Runs only inside `call_once` on `measuring`. With no mesh at hand it assembles the finest one
// itself.
void Model::Measure(const Mesh* finest) const
{
    // Nearly everything asks for it, and it takes putting the finest mesh together, so the build bakes it.
    const std::uint64_t key = Baked::Mix(bakedExtents.version, origin.data(), origin.size());
    const std::string name = origin.empty() ? "" : bakedExtents.KeyedName(key);
    extent =
        Baked::RecordOr<MeshBounds>(name, key, [&] { return finest ? finest->Extent() : Assemble(0, {}).Extent(); });
}

Mesh Model::Build(int detail, const Palette& colors) const
{
    Mesh mesh = Assemble(detail, colors);
    // The finest mesh in its own colours is at hand here, which saves `Extent` from assembling it
    // again.
    if (detail == 0 && colors.empty())
        std::call_once(measuring, [&] { Measure(&mesh); });
    // Colours above 1 are cut off, and vertices that were not painted become white.
    for (Vertex& vertex : mesh.vertices)
        vertex.color = IsPainted(vertex) ? glm::min(vertex.color, 1.f) : Vec3(1);
    BakeOcclusion(mesh, occlusion);
    return mesh;
}

Mesh Model::Assemble(int detail, const Palette& colors) const
{
    Palette merged = colors;
    // Inserting leaves existing entries alone, so the colours passed in win over the model's own.
    merged.insert(palette.begin(), palette.end());
    // Detail 0 must not ask for the extent: `Measure` assembles that detail while the extent is
    // being worked out, and the call would wait for itself. Dividing by the scale compares parts
    // at their size before scaling.
    const float smallest = detail == 0 ? 0 : Extent().Radius() / Scale() * smallestShare[detail];
    const Workshop workshop{merged, colors, skeleton, detail, smallest};

    Mesh mesh;
    for (const auto& part : parts)
        mesh.Append(part->Build(workshop));
    // A plain scale is one matrix for the whole mesh, with no need to go joint by joint.
    if (proportions.size() == 1 && proportions.contains(0))
        mesh.Transform(reshaping[0]);
    else if (!proportions.empty())
        ApplySkin(mesh, reshaping);
    return mesh;
}
