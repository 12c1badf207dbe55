#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

NAMED_ENUM(ParticleShape, Puff, Dot, Sparkle, Star, Heart, Leaf, Ring, Snore)

/// One particle at one moment. It always faces the camera.
struct Particle {
    Vec3 position;
    float size;
    Color color;
    float angle;
    float glow;
    ParticleShape shape;
};

/// One kind of particle in an effect. Pairs are the least and the most that chance may choose.
struct Spray {
    ParticleShape shape = ParticleShape::Puff;
    /// Each particle takes one of these.
    std::vector<Color> colors{Color{}};
    /// 0 covers what is behind it, 1 only adds light.
    float glow = 0;
    /// How many come at the start, and how many each second after it.
    int burst = 0;
    float rate = 0;
    Vec2 life{1};
    Vec2 size{0.3f};
    /// Its size at the end of its life, as a multiple of that at the start.
    float growth = 1;
    /// From far off it is shown at least this large for each unit of distance, so that it can serve as a beacon.
    float leastSize = 0;
    /// The box in which particles are born.
    Vec3 offset{0};
    Vec3 area{0};
    Vec3 direction = worldUp;
    /// The most by which a particle's course departs from `direction`; 180 is every way.
    float spread = 30;
    Vec2 speed{0};
    float gravity = 0;
    /// How quickly the first speed dies away.
    float drag = 0;
    /// How far it drifts to and fro.
    float wander = 0;
    /// The most degrees a second.
    float spin = 0;
    FIELDS(shape, colors, glow, burst, rate, life, size, growth, leastSize, offset, area, direction, spread, speed,
           gravity, drag, wander, spin)
};

/// A puff of dust, a shower of hearts, falling snow: from data/effects.
struct ParticleEffect {
    static constexpr std::string_view catalogue = "effects";

    explicit ParticleEffect(const Node& description);

    std::vector<Spray> sprays;
    /// Seconds for which particles are born, unless it loops.
    float duration = 1;
    bool loop = false;
    /// Stays where it began, instead of going along with its object.
    bool staysBehind = false;
    /// Weather: each spray's area repeats without end, and the part around the camera is shown under an open sky.
    bool weather = false;
    FIELDS(sprays, duration, loop, staysBehind, weather)
};

/// Plays an effect at its object. Particles are worked out from the time when they are drawn, so an effect that nobody
/// sees costs nothing and uses none of the game's chance.
class Particles : public Component {
public:
    /// Starts the effect afresh; one that loops and is running just goes on.
    void Play();
    /// No more are born; those in the air live out their lives.
    void Stop();
    /// Whether particles are being born or may still be in the air.
    bool IsPlaying() const;

    /// Adds the particles of this moment, as seen from `eye`.
    void Gather(Vec3 eye, std::vector<Particle>& particles) const;

    Asset<ParticleEffect> effect;
    /// Plays whenever the component becomes live.
    bool autoPlay = false;
    FIELDS(effect, autoPlay)
    OPERATIONS(Play, Stop)

private:
    void OnEnable() override;
    void OnDisable() override;
    void GatherSpray(const Spray& spray, std::uint64_t seed, Vec3 eye, std::vector<Particle>& particles) const;

    bool hasPlayed = false;
    double startTime = 0;
    /// Seconds after the start at which births end.
    double lastBirth = 0;
    Transform startPlace;
};
