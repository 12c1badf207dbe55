#include "desktop/render/renderer.h"

#include "desktop/heap.h"
#include "desktop/render/atmosphere.h"
#include "desktop/render/finish_pass.h"
#include "desktop/render/grass_pass.h"
#include "desktop/render/model_pass.h"
#include "desktop/render/sky_pass.h"
#include "desktop/render/terrain_pass.h"
#include "desktop/render/veil_pass.h"
#include "engine/graphics/drawing/packed_mesh.h"
#include "engine/graphics/drawing/patterns.h"
#include "engine/graphics/gizmo.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/terrain/terrain.h"
#include "engine/graphics/viewpoint.h"
#include "engine/scene/scenes.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

/// A graphics card smooths edges for next to nothing by taking several samples; a processor cannot afford to.
int SamplesPerPixel()
{
    return Renderer::IsSoftware() ? 0 : 4;
}

void Clear(Color color)
{
    SetSurfacing(Surfacing::Solid);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// Pictures up to this side are drawn on targets that are kept, since making one took 2 ms of a window's first frame.
constexpr int largestKeptEasel = 512;

/// While it lives, drawing goes into a square picture. A small one is drawn at twice its size, for smooth edges.
class Easel {
public:
    /// Targets by their side and samples to a pixel.
    using Kept = std::map<std::pair<int, int>, RenderTarget>;

    Easel(int size, Kept& kept)
        : scale(ScaleFor(size))
        , target(Keeps(size) ? KeptFor(size, kept) : alone.emplace(Side(size), Side(size), Samples(size)))
    {
        target.Bind();
    }

    ~Easel() { DrawCount::Current() = screenCount; }

    /// Makes the target for pictures of this size before the first is needed.
    static void MakeAhead(int size, Kept& kept)
    {
        if (Keeps(size))
            KeptFor(size, kept);
    }

    Bitmap Picture() const { return scale == 2 ? target.ReadHalved() : target.Read(); }

private:
    static int ScaleFor(int size) { return size < 512 ? 2 : 1; }
    static int Side(int size) { return size * ScaleFor(size); }
    static int Samples(int size) { return ScaleFor(size) == 1 ? SamplesPerPixel() : 0; }
    static bool Keeps(int size) { return Side(size) <= largestKeptEasel; }

    static RenderTarget& KeptFor(int size, Kept& kept)
    {
        const int side = Side(size);
        return kept.try_emplace({side, Samples(size)}, side, side, Samples(size)).first->second;
    }

    DrawCount screenCount = std::exchange(DrawCount::Current(), {.awaitsPortions = true});
    KeptTarget screen;
    int scale;
    std::optional<RenderTarget> alone;
    RenderTarget& target;
};

/// The nearest creature, which is nearly always the player.
Vec3 WalkerAmong(const std::vector<const ModelRenderer*>& movers)
{
    const auto found = std::ranges::find_if(movers, [](auto* mover) { return !mover->GetModel()->Joints().empty(); });
    return found == movers.end() ? Vec3(-1000) : (*found)->Position();
}

const Material& MaterialOf(const PortraitRequest& request)
{
    static const Material plain;
    return request.material ? *request.material : plain;
}

MeshKind PortraitKind(const PortraitRequest& request)
{
    return {*request.model, MaterialOf(request), request.detail, false};
}

/// The view from the asked direction that the posed model just fills.
Viewpoint Framing(const PortraitRequest& request, const PackedMesh& mesh)
{
    constexpr float fieldOfView = 18, margin = 1.08f;
    const Quat rotation = Euler({request.pitch, request.yaw + 180, 0});
    std::vector<Vec3> points;
    Vec3 low(1e9f), high(-1e9f);
    for (const PackedMesh::Corner& vertex : mesh.corners) {
        const auto moved = [&](int joint) {
            return Vec3(request.pose[vertex.jointsAndWeight[joint]] * Vec4(vertex.position, 1));
        };
        const float weight = vertex.jointsAndWeight.z / 255.0f;
        const Vec3 posed = request.pose.empty() ? vertex.position : Lerp(moved(0), moved(1), weight);
        points.push_back(Inverse(rotation) * posed);
        low = glm::min(low, points.back());
        high = glm::max(high, points.back());
    }
    const Vec3 center = (low + high) / 2.0f;
    float distance = 0.01f;
    for (const Vec3& point : points) {
        const float offCenter = std::max(std::abs(point.x - center.x), std::abs(point.y - center.y));
        distance =
            std::max(distance, offCenter * margin / std::tan(glm::radians(fieldOfView / 2)) + center.z - point.z);
    }
    return Viewpoint::Perspective(rotation * (center - worldForward * distance), rotation, fieldOfView, 1,
                                  distance / 20);
}

} // namespace

struct Renderer::Passes {
    /// What belongs to one terrain, and goes with it.
    struct Outdoors {
        TerrainPass land;
        GrassPass grass;
    };

    Outdoors* ActiveOutdoors(const LightSettings& light);
    void Prepare(const Viewpoint& view, const LightSettings& light);
    void DrawScene(const Viewpoint& view, const LightSettings& light);

    int samples = SamplesPerPixel();
    Atmosphere atmosphere;
    Texture strokes{Patterns::BrushStrokes(), Texture::Edges::Repeat};
    ModelPass models{strokes};
    SkyPass sky;
    VeilPass veils;
    FinishPass finish{samples == 0};
    std::unique_ptr<Outdoors> outdoors;
    std::optional<RenderTarget> scene;
    Easel::Kept easels;
    std::optional<std::string> preparedScene;
};

Renderer::Passes::Outdoors* Renderer::Passes::ActiveOutdoors(const LightSettings& light)
{
    Terrain* terrain = Terrain::Active();
    if (outdoors && (!outdoors->land.Source() || (terrain && outdoors->land.Source() != terrain)))
        outdoors.reset();
    if (terrain && !outdoors)
        outdoors.reset(new Outdoors{TerrainPass(*terrain, light, strokes), GrassPass()});
    return terrain ? outdoors.get() : nullptr;
}

// Does at a scene's first picture all the slow work that would otherwise interrupt play.
void Renderer::Passes::Prepare(const Viewpoint& view, const LightSettings& light)
{
    outdoors.reset();
    Heap::ReturnFreed();
    models.Prepare(MeshKind::AllInScene());
    atmosphere.Set(view, light);
    models.Rehearse();
    // The size of the shop's skins and the help pages' pictures.
    Easel::MakeAhead(512, easels);
    veils.Prepare();
    Heap::ReturnFreed();
    if (const Outdoors* open = ActiveOutdoors(light))
        open->land.Rehearse();
    glFinish();
    Heap::ReturnFreed();
    Heap::KeepFreed();
}

void Renderer::Passes::DrawScene(const Viewpoint& view, const LightSettings& light)
{
    Outdoors* const open = ActiveOutdoors(light);
    const VisibleModels visible(view, open && light.sky ? &open->land.Picture().Shade() : nullptr);
    Clear(light.background);
    atmosphere.Set(view, light);

    // The ground is the dearest thing to colour in, so what stands on it goes first.
    models.DrawSolid(visible, ModelPass::Posing::AtRest);
    if (open && !view.isMap)
        open->grass.Draw(view, *open->land.Source(), open->land.Picture(), WalkerAmong(visible.movers));
    if (open)
        open->land.DrawLand(view, light.viewDistance);
    DrawCount::Current().HandOver();
    if (light.sky && !view.isMap)
        sky.Draw(*light.sky);

    veils.DrawFloorShade(view);
    veils.DrawBlobs(visible.movers);
    // Shade floats a little above the ground, and would stain the paws that stand in it.
    models.DrawSolid(visible, ModelPass::Posing::Posed);
    if (open)
        open->land.DrawWater(view, light.viewDistance);
    models.DrawSeeThrough(visible);
    if (!view.isMap)
        veils.DrawParticles(view);
}

Renderer::Renderer()
    : passes(std::make_unique<Passes>())
{
}

Renderer::~Renderer() = default;

bool Renderer::IsSoftware()
{
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return device.find("llvmpipe") != device.npos || device.find("softpipe") != device.npos;
}

void Renderer::Begin(const std::optional<Viewpoint>& view, glm::ivec2 size, bool withGizmos)
{
    if (!passes->scene || passes->scene->Size() != size)
        passes->scene.emplace(size.x, size.y, passes->samples);
    const KeptTarget screen;
    passes->scene->Bind();
    if (view && std::exchange(passes->preparedScene, Scenes::ActiveName()) != Scenes::ActiveName())
        passes->Prepare(*view, Lighting::Settings());
    DrawCount::Current() = {};
    if (!view)
        return Clear(Lighting::Settings().background);

    passes->DrawScene(*view, Lighting::Settings());
    if (withGizmos)
        passes->veils.DrawGizmos(GizmoLines::OfScene());
    DrawCount::Current().HandOver();
}

void Renderer::Finish(glm::ivec2 size)
{
    const Texture* picture = nullptr;
    {
        const KeptTarget screen;
        picture = &passes->scene->Resolve();
    }
    glViewport(0, 0, size.x, size.y);
    if (size == passes->scene->Size())
        passes->finish.Draw(*picture);
    else
        passes->finish.DrawStretched(*picture);
    glFlush();
}

PackedMesh Renderer::PortraitMesh(const PortraitRequest& request)
{
    return PortraitKind(request).Build();
}

Bitmap Renderer::Portrait(const PortraitRequest& request)
{
    return Portrait(request, PortraitMesh(request));
}

Bitmap Renderer::Portrait(const PortraitRequest& request, const PackedMesh& mesh)
{
    const Material& material = MaterialOf(request);
    passes->models.Adopt(PortraitKind(request), mesh);
    VisibleModels alone;
    alone.batches.push_back({.model = request.model,
                             .material = &material,
                             .detail = request.detail,
                             .isSeeThrough = material.halo || material.tint.a < 1,
                             .pose = request.pose,
                             .instances = {{Mat4(1), material.tint.Rgba(), material.snowDecal, 1}}});
    // Daylight from over the viewer's left shoulder, whichever side is shown.
    LightSettings light;
    light.indoorLight = light.sun;
    light.sunHeight = 45;
    light.sunBearing = request.yaw + 40;
    light.fog = false;

    const Easel easel(request.size, passes->easels);
    Clear({0, 0, 0, 0});
    passes->atmosphere.Set(Framing(request, mesh), light);
    passes->models.DrawSolid(alone, request.pose.empty() ? ModelPass::Posing::AtRest : ModelPass::Posing::Posed);
    passes->models.DrawSeeThrough(alone);
    return easel.Picture();
}

Bitmap Renderer::Overhead(Vec2 low, Vec2 high, int size, MapStyle style)
{
    LightSettings light = Lighting::Settings();
    light.fog = false;
    // This is the moment at which the game needs the most memory.
    Heap::ReturnFreed();
    const Easel easel(size, passes->easels);
    passes->DrawScene(Viewpoint::Overhead(low, high, style), light);
    Heap::ReturnFreed();
    Heap::KeepFreed();
    return easel.Picture();
}
