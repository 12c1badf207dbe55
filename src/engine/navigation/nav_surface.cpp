#include "engine/navigation/nav_surface.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/baked.h"
#include "engine/scene/component_type.h"
#include "engine/scene/process_state.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"

REGISTER_COMPONENT(NavSurface, NavLink)

namespace {

struct State {
    Ref<NavSurface> current;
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

/// A component's fields as data would write them, numbers to the last bit.
std::string FieldsText(Component& component)
{
    std::string text = TypeNameOf(component);
    for (const Field& field : FieldsOf(component))
        text.append(" ").append(field.name).append(": ").append(ToJson(field.value));
    return text;
}

/// Differs whenever the mesh would: it counts every field of the surface and of each solid, where each stands, and
/// the links. What a collider is made of, such as a model's triangles, comes from the data, which the bake's
/// fingerprint covers; gathering the triangles themselves would take a forest a tenth of a second.
uint64_t KeyOf(NavSurface& surface, const std::vector<Ref<Collider>>& solids, const std::vector<LinkEnds>& links)
{
    using Baked::Mix;
    const std::string settings = FieldsText(surface);
    uint64_t hash = Mix(bakedTiles.version, settings.data(), settings.size());
    for (Collider* solid : solids) {
        const std::string described = FieldsText(*solid);
        const Transform& placed = solid->Object().World();
        hash = Mix(Mix(Mix(Mix(hash, described.data(), described.size()), placed.position), placed.rotation),
                   placed.scale);
    }
    return Mix(hash, links.data(), std::span(links).size_bytes());
}

} // namespace

NavSurface::NavSurface() = default;

NavSurface::~NavSurface() = default;

Ref<NavSurface> NavSurface::Current()
{
    return state->current;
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
    if (mesh)
        return *mesh;
    // The input's triangles take tens of megabytes all together, so they are only gathered when it comes to baking.
    BakeInput input{bake, {}, LinksOfScene()};
    const std::vector<Ref<Collider>> solids = SolidsOn(layers);
    const uint64_t key = KeyOf(*this, solids, input.links);
    BakedTiles tiles;
    Baked::ReadOrWork(
        bakedTiles.Name(Scenes::ActiveName()), key, [&](std::string_view bytes) { return tiles.Parse(bytes); },
        [&] {
            for (const Collider* solid : solids)
                solid->AppendTriangles(input.corners);
            tiles = Bake(input);
        },
        [&] { return tiles.Serialise(); });
    mesh = std::make_unique<NavMesh>(tiles, smallestIsland);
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
