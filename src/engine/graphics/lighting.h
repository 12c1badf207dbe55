#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

/// What is behind everything out of doors, from data/skies. Fog takes its colours.
struct Sky {
    static constexpr std::string_view catalogue = "skies";

    Sky() = default;
    explicit Sky(const Node& description);

    Color zenith{0.55f, 0.77f, 0.93f};
    Color horizon{0.86f, 0.92f, 0.82f};
    Color cloud{1, 0.99f, 0.96f};
    Color cloudShade{0.84f, 0.9f, 0.95f};
    int clouds = 14;
    FIELDS(zenith, horizon, cloud, cloudShade, clouds)
};

/// How a place is lit. The defaults are a summer's day.
struct LightSettings {
    /// Without one the place is indoors: `background` is behind everything, and `indoorLight` stands in for the sun.
    Asset<Sky> sky;
    Color background{0.16f, 0.1f, 0.07f};

    Color sun{0.43f, 0.36f, 0.2f};
    Color indoorLight{0.24f, 0.18f, 0.1f};
    /// Degrees above the horizon, and the yaw at which one faces the sun.
    float sunHeight = 52;
    float sunBearing = 220;

    // The light that falls on faces looking up, sideways and down. A mouse sees much from below, so the last is strong.
    Color ambientSky{0.72f, 0.76f, 0.83f};
    Color ambientEquator{0.76f, 0.75f, 0.73f};
    Color ambientGround{0.74f, 0.72f, 0.54f};
    /// What the ground's colour is multiplied by where the sun does not reach it.
    Color shade{0.6f, 0.7f, 0.82f};

    bool fog = true;
    float fogStart = 25;
    /// Nothing is drawn beyond this, with fog or without.
    float viewDistance = 240;

    FIELDS(sky, background, sun, indoorLight, sunHeight, sunBearing, ambientSky, ambientEquator, ambientGround, shade,
           fog, fogStart, viewDistance)

    Vec3 TowardsSun() const { return Euler({-sunHeight, sunBearing, 0}) * worldForward; }
};

/// The scene's light, which the game may change at any time.
class Lighting : public Component, public LightSettings {
public:
    /// Null when the scene has none.
    static Lighting* Current();
    /// The scene's settings, or the defaults.
    static const LightSettings& Settings();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A pool of light in a room. It lights models, through walls too, and not the terrain.
class Lamp : public Component {
public:
    Color color{1, 0.78f, 0.47f};
    float strength = 0.7f;
    float range = 30;
    /// The share of its strength by which it wavers, as a flame does.
    float flicker = 0;
    FIELDS(color, strength, range, flicker)

    /// Its colour at its strength of the moment.
    Vec3 Light() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
