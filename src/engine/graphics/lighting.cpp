/*
 * Keeps the enabled lights in live lists, from which the scene's current settings are looked up.
 */
#include "engine/graphics/lighting.h"

#include "engine/graphics/live_list.h"
#include "engine/graphics/noise.h"
#include "engine/scene/reflection.h"

REGISTER_COMPONENT(Lighting, Lamp)

Sky::Sky(const Node& description)
{
    ReadValue(ValueOf(*this), Content::Extended(catalogue, description));
}

// The last one enabled wins; when it goes, the one enabled before it takes over again.
Lighting* Lighting::Current()
{
    return LiveList<Lighting>::Newest();
}

const LightSettings& Lighting::Settings()
{
    // Static, so that the returned reference stays valid.
    static const LightSettings defaults;
    const LightSettings* current = Current();
    return current ? *current : defaults;
}

void Lighting::OnEnable()
{
    LiveList<Lighting>::Add(this);
}

void Lighting::OnDisable()
{
    LiveList<Lighting>::Remove(this);
}

Vec3 Lamp::Light() const
{
    // Adding the position keeps lamps in different places from wavering in step.
    const float waver = PlaneNoise({static_cast<float>(Time::Now() * 6), Position().x + Position().z});
    return color.Rgb() * strength * (1 + flicker * waver);
}

void Lamp::OnEnable()
{
    LiveList<Lamp>::Add(this);
}

void Lamp::OnDisable()
{
    LiveList<Lamp>::Remove(this);
}
