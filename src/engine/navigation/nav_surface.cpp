#include "engine/navigation/nav_surface.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/baked.h"
#include "engine/scene/content.h"
#include "engine/scene/process_state.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"
#include "engine/system/error.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

#include <filesystem>

REGISTER_COMPONENT(NavSurface, NavLink)

namespace {

struct State {
    Ref<NavSurface> current;
    std::string folder;
};
ProcessWide<State> state;

std::vector<Ref<Collider>> SolidsOn(LayerMask layers)
{
    std::vector<Ref<Collider>> solids = Scenes::FindComponents<Collider>(Inactive::Include);
    std::erase_if(solids,
                  [&](const Collider* each) { return each->isTrigger || !layers.Contains(each->Object().GetLayer()); });
    return solids;
}

std::vector<LinkEnds> LinksOfScene()
{
    std::vector<LinkEnds> links;
    for (const Ref<NavLink>& link : Scenes::FindComponents<NavLink>(Inactive::Include))
        links.push_back({link->Position(), link->Object().World().Apply(link->end)});
    return links;
}

/// Gathering the triangles themselves would take a forest a tenth of a second. What a collider is made of comes from
/// the data, which the fingerprint covers, so it counts by its kind and its place.
uint64_t HashOf(const BakeInput& input, const std::vector<Ref<Collider>>& solids)
{
    using Baked::Mix;
    uint64_t hash = Mix(input.Hash(), Content::Fingerprint());
    for (const Collider* solid : solids) {
        const std::string_view kind = typeid(*solid).name();
        const Transform& placed = solid->Object().World();
        hash = Mix(Mix(Mix(Mix(hash, kind.data(), kind.size()), placed.position), placed.rotation), placed.scale);
    }
    return hash;
}

/// The input's triangles take tens of megabytes all together, so they are only gathered when it comes to baking.
BakedTiles LoadOrBake(BakeInput input, const std::vector<Ref<Collider>>& solids)
{
    const auto bake = [&] {
        for (const Collider* solid : solids)
            solid->AppendTriangles(input.corners);
        return Bake(input);
    };
    if (state->folder.empty())
        return bake();
    const std::string path = state->folder + "/" + Scenes::ActiveName() + ".navmesh";
    const uint64_t hash = HashOf(input, solids);
    BakedTiles baked;
    if (Files::Exists(path) && baked.Parse(Files::Read(path), hash))
        return baked;
    baked = bake();
    try {
        std::filesystem::create_directories(state->folder);
        Files::WriteWhole(path, baked.Serialise(hash));
    } catch (const std::exception& failure) {
        Log::Warning(std::string("The navigation mesh could not be kept for next time: ") + failure.what());
    }
    return baked;
}

} // namespace

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

Ref<NavSurface> NavSurface::Current()
{
    return state->current;
}

void NavSurface::SetFolder(std::string path)
{
    state->folder = std::move(path);
}

void NavSurface::OnRead(const Node& data)
{
    if (bake.cellSize < 0.05f)
        data.Fail("a navigation mesh's cellSize must be at least 0.05");
    // Known from here on, so that components created before this one can already ask for the ground.
    state->current = this;
}

const NavMesh& NavSurface::Mesh()
{
    if (!mesh)
        mesh = std::make_unique<NavMesh>(LoadOrBake({bake, {}, LinksOfScene()}, SolidsOn(layers)), smallestIsland);
    return *mesh;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float radius, NavAbilities abilities)
{
    const auto spot = state->current ? state->current->Mesh().Nearest(point, radius, abilities) : std::nullopt;
    return spot ? std::optional(spot->position) : std::nullopt;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to, NavAbilities abilities)
{
    NavPath path;
    if (!state->current)
        return path;
    const NavMesh& mesh = state->current->Mesh();
    if (const auto start = mesh.Nearest(from, NavMesh::startReach, abilities))
        mesh.FindPath(*start, to, abilities, path);
    return path;
}
