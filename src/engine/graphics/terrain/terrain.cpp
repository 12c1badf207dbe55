/*
 * Answers height, slope and paint queries in world coordinates by shifting x and z into the
 * landscape's own, and adds the object's height only where a height is returned. Enabled terrains
 * sit in a live list, and Active hands out its newest entry.
 */
#include "engine/graphics/terrain/terrain.h"

#include "engine/graphics/live_list.h"
#include "engine/scene/reflection.h"

REGISTER_COMPONENT(Terrain)

Terrain* Terrain::Active()
{
    return LiveList<Terrain>::Newest();
}

float Terrain::HeightAt(float x, float z) const
{
    return Position().y + landscape->HeightAt(ToLand(x, z));
}

Vec3 Terrain::NormalAt(float x, float z) const
{
    return landscape->NormalAt(ToLand(x, z));
}

float Terrain::PaintAt(const Node& paint, float x, float z) const
{
    if (paint.Text() == "water")
        return landscape->WaterDepthAt(ToLand(x, z)) > 0 ? 1 : 0;
    return landscape->ShareAt(landscape->PaintIndex(paint), ToLand(x, z));
}

void Terrain::OnRead(const Node& data)
{
    if (!landscape)
        data.Fail("a terrain needs a landscape");
}

void Terrain::OnEnable()
{
    LiveList<Terrain>::Add(this);
}

void Terrain::OnDisable()
{
    LiveList<Terrain>::Remove(this);
}
