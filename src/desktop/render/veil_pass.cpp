/*
 * Lays blended shapes over the scene by collecting their corners in one shared list, which Flush
 * draws with a single picture and then empties. Whatever needs another picture or surfacing must
 * therefore be flushed on its own: floors go one by one, while blobs and particles each go in one
 * batch. Floor shade is baked once for each floor and kept, and Prepare does this ahead of time so
 * that no baking falls into the first drawing.
 */
#include "desktop/render/veil_pass.h"

#include "desktop/render/atmosphere.h"
#include "engine/graphics/drawing/patterns.h"
#include "engine/graphics/gizmo.h"
#include "engine/graphics/live_list.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/shaded_floor.h"
#include "engine/graphics/viewpoint.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"

#include <algorithm>

namespace {

constexpr Color blobColor{0.07f, 0.1f, 0.13f, 0.5f};
/// A blob fades as its thing rises, and is gone at this height. Anything wider than the second has none.
constexpr float blobFadeHeight = 7;
constexpr float widestBlob = 9;
/// Shade floats this far above its surface, so that the two do not fight.
constexpr float shadeLift = 0.05f;

// The colour is multiplied by its alpha here, and glow then lowers only the alpha that is passed
// on. At a glow of 1 the colour stays whole while the alpha is 0. Fog thins both alike.
const char* const vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 place;
layout(location = 2) in vec4 color;
layout(location = 3) in float glow;
out vec2 inPicture;
out vec4 tint;

void main() {
    inPicture = place;
    tint = vec4(color.rgb, 1.0 - glow) * color.a * Fog(position).a;
    gl_Position = worldToClip * vec4(position, 1.0);
}
)";

const char* const fragmentShader = R"(
uniform sampler2D picture;
in vec2 inPicture;
in vec4 tint;
out vec4 pixel;

void main() {
    vec4 texel = texture(picture, inPicture);
    pixel = tint * vec4(texel.rgb, 1.0) * texel.a;
}
)";

// The ray starts 0.6 above the object's position, so footing slightly higher than its feet is
// still found, and it ends 6.4 below. The result is empty when nothing is hit.
std::optional<RayHit> FootingOf(const SceneObject& object)
{
    const LayerMask footing = LayerMask::Of({"Terrain", "Floor"});
    constexpr float stepUp = 0.6f;
    // A climber's shade lies on the trunk it clings to.
    const Vec3 up = object.Up();
    return Physics::Raycast(object.Position() + up * stepUp, -up, blobFadeHeight, footing);
}

} // namespace

VeilPass::VeilPass()
    : program(Atmosphere::shaderSource + vertexShader, fragmentShader)
    , shapes(Patterns::ParticleShapes())
    , shapeCount(static_cast<float>(EnumValues<ParticleShape>().size()))
{
}

void VeilPass::Prepare()
{
    std::erase_if(floors, [](const Floor& floor) { return !floor.source; });
    SetSurfacing(Surfacing::Veil, Sides::Both);
    const auto rehearse = [this](const Texture& picture) {
        // A quad without size puts all its corners at one point. It shows nothing, but still takes
        // the program, the picture and the mesh through a real drawing.
        AddQuad({}, {}, {}, {}, Color());
        Flush(picture);
    };
    rehearse(shapes);
    // Inactive floors are included, so one that is switched on later has its shade ready.
    for (ShadedFloor* source : Scenes::FindComponents<ShadedFloor>(Inactive::Include))
        rehearse(ShadeOf(*source));
}

const Texture& VeilPass::ShadeOf(ShadedFloor& source)
{
    // The reference returned is good only until another floor is added, which may move the stored
    // ones. Both callers use it at once.
    auto floor = std::ranges::find(floors, &source, [](const Floor& each) { return each.source.Get(); });
    if (floor == floors.end())
        floor = floors.insert(floor, {source, Texture(source.Bake())});
    return floor->shade;
}

void VeilPass::DrawFloorShade(const Viewpoint& view)
{
    SetSurfacing(Surfacing::Veil, Sides::Both);
    for (ShadedFloor* source : LiveList<ShadedFloor>::All()) {
        const Vec3 center = source->Position() + worldUp * shadeLift;
        const Vec3 half(source->size.x / 2, 0, source->size.y / 2);
        // Floor shade is seen only from above, so an eye below it skips the floor.
        if (view.eye.y < center.y || !view.SeesBox(center - half, center + half))
            continue;
        AddQuad(center, worldRight * half.x, worldForward * half.z, {0, 1}, Color());
        Flush(ShadeOf(*source));
    }
}

void VeilPass::DrawBlobs(const std::vector<const ModelRenderer*>& movers)
{
    for (const ModelRenderer* mover : movers) {
        const SceneObject& object = mover->Object();
        const Vec3 size = mover->GetModel()->Extent().Size() * glm::abs(object.World().scale);
        const auto hit = mover->CastsShadow() && size.x < widestBlob ? FootingOf(object) : std::nullopt;
        if (!hit)
            continue;
        // A tail makes a creature long, but throws next to no shade.
        const float length = std::min(size.z, size.x * 1.5f);
        // At right angles to both the surface's normal and the object's heading, so the blob lies
        // flat on a slope and still turns with its object.
        const Vec3 across = Normalized(glm::cross(hit->normal, object.Forward()));
        // The distance counts from the ray's start, so a thing standing on its footing has 1 - 0.6
        // / 7, about 0.91, and a blob alpha near 0.46. At a distance of 3.5 the strength is half.
        const float strength = (1 - hit->distance / blobFadeHeight) * mover->ShownTint().a;
        // Lifted by twice the shade's height, so that a blob also clears the shade of a floor.
        AddQuad(hit->point + hit->normal * 2.0f * shadeLift, across * size.x * 0.8f,
                glm::cross(across, hit->normal) * length * 0.8f, StripOf(ParticleShape::Puff),
                blobColor.WithAlpha(blobColor.a * strength));
    }
    SetSurfacing(Surfacing::Veil, Sides::Both);
    Flush(shapes);
}

void VeilPass::DrawParticles(const Viewpoint& view)
{
    std::vector<Particle> particles;
    for (const Particles* source : LiveList<Particles>::All())
        source->Gather(view.eye, particles);
    std::erase_if(particles, [&](const Particle& each) { return !view.Sees(each.position, each.size); });
    // The furthest come first, because blended particles must be painted from back to front.
    std::ranges::sort(particles, std::greater(),
                      [&](const Particle& each) { return Distance(each.position, view.eye); });

    for (const auto& [position, size, color, angle, glow, shape] : particles) {
        const Quat facing = view.rotation * AngleAxis(angle, worldForward);
        AddQuad(position, facing * worldRight * (size / 2), facing * worldUp * (size / 2), StripOf(shape), color, glow);
    }
    SetSurfacing(Surfacing::Veil, Sides::Both);
    Flush(shapes);
}

void VeilPass::DrawGizmos(const GizmoLines& lines)
{
    const Vec2 strip = StripOf(ParticleShape::Dot);
    // Both ends of a line read the same point in the middle of the dot, so the picture does not
    // vary along the line and the shared program can draw it.
    for (const auto& [position, color] : lines.ends)
        corners.push_back({position, {(strip.x + strip.y) / 2, 0.5f}, color, 0});
    SetSurfacing(Surfacing::OnTop);
    glLineWidth(2);
    Flush(shapes, GL_LINES);
}

void VeilPass::AddQuad(Vec3 center, Vec3 across, Vec3 along, Vec2 strip, Color color, float glow)
{
    // Two triangles that share a diagonal, written out as six corners because they are drawn
    // without indices. Each 0 or 1 becomes -1 or 1, so `across` and `along` are half the sides.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec3 position = center + across * (2 * corner.x - 1) + along * (2 * corner.y - 1);
        corners.push_back({position, {Lerp(strip.x, strip.y, corner.x), corner.y}, color, glow});
    }
}

Vec2 VeilPass::StripOf(ParticleShape shape) const
{
    // The shapes stand side by side in equal strips, in the order of their values from 0. With
    // four shapes, number 2 would have the strip from 0.5 to 0.75.
    return (Vec2(0, 1) + static_cast<float>(shape)) / shapeCount;
}

void VeilPass::Flush(const Texture& picture, GLenum mode)
{
    program.Use();
    picture.Bind();
    // The corners go out as raw bytes, so the fields of Corner must keep the order and sizes given
    // to the mesh: 3, 2, 4 and 1 floats.
    mesh.Fill(std::as_bytes(std::span(corners)));
    mesh.DrawVertices(mode, static_cast<int>(corners.size()));
    corners.clear();
}
