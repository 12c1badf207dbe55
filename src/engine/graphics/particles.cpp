/*
 * Works out the particles of an effect from the time since it began, keeping none of them between
 * calls. `Play` notes the start time and place, and `Stop` brings the end of births forward.
 * `Gather` derives a seed for each spray, and `GatherSpray` runs through the births whose
 * particles may still be in the air. Each particle gets a random source made from its seed and
 * number, so it follows one steady course however often it is worked out.
 */
#include "engine/graphics/particles.h"

#include "engine/graphics/lighting.h"
#include "engine/graphics/live_list.h"
#include "engine/scene/random.h"
#include "engine/scene/reflection.h"

#include <algorithm>
#include <cmath>
#include <limits>

REGISTER_COMPONENT(Particles)

namespace {

constexpr float visibleDistance = 90;

float Within(Vec2 range, RandomSource& chance)
{
    return chance.Range(range.x, range.y);
}

/// Each part from -0.5 to 0.5.
Vec3 PointInCube(RandomSource& chance)
{
    // Braces make the three draws run from left to right; in parentheses their order would be left
    // open.
    return Vec3{chance.Value(), chance.Value(), chance.Value()} - 0.5f;
}

Vec3 Course(const Spray& spray, RandomSource& chance)
{
    // An even draw of the height, not of the angle, spreads the courses evenly over the cap
    // instead of crowding them around its middle. At a spread of 180 the height runs from -1 to 1,
    // the whole sphere.
    const float up = chance.Range(std::cos(glm::radians(spray.spread)), 1.0f);
    const Vec3 tilted(std::sqrt(std::max(0.0f, 1 - up * up)), up, 0);
    return FromToRotation(worldUp, spray.direction) * (AngleAxis(chance.Range(0.0f, 360.0f), worldUp) * tilted);
}

/// The particle that `chance` makes of a spray, `age` seconds after its birth; none once it has died.
std::optional<Particle> ParticleAt(const Spray& spray, RandomSource chance, float age, const Transform& place)
{
    // The source is a copy, and the draws below must come in the same order at every age, or a
    // particle would change its looks and course as it flies.
    const float progress = age / Within(spray.life, chance);
    if (progress >= 1)
        return std::nullopt;

    // The integral of a speed that dies away exponentially: at drag 2 and age 1 it is about 0.43
    // seconds of travel, and it stays below 1 / drag. Zero drag has its own case, as it cannot be
    // a divisor.
    const float travelTime = spray.drag > 0 ? (1 - std::exp(-spray.drag * age)) / spray.drag : age;
    Vec3 position = spray.offset + spray.area * PointInCube(chance);
    const float speed = Within(spray.speed, chance);
    position += Course(spray, chance) * speed * travelTime;
    position += spray.wander * glm::sin(PointInCube(chance) * 20.0f + age * Vec3(1.3f, 0.9f, 1.1f));

    const Color color = spray.colors[chance.Range(0, static_cast<int>(spray.colors.size()))];
    // Fades in over the first tenth of the life and out over the last four tenths.
    const float fade = Ramp(0, 0.1f, progress) * Ramp(1, 0.6f, progress);
    return Particle{place.Apply(position) - worldUp * (spray.gravity * age * age / 2),
                    Within(spray.size, chance) * Lerp(1, spray.growth, progress) * place.scale.x,
                    color.WithAlpha(color.a * fade),
                    chance.Range(-spray.spin, spray.spin) * (age + 1),
                    spray.glow,
                    spray.shape};
}

/// Moves a particle to its copy in the box around the eye, fading it at the box's sides and right before the eye.
void WrapAround(Vec3 eye, const Spray& spray, Particle& particle)
{
    const Vec3 center = eye + spray.offset;
    // With an area 10 wide, a particle 12 from the center has a share of fract(1.2 + 0.5) - 0.5 =
    // 0.2, and so is shown 2 from it.
    const Vec3 share = glm::fract((particle.position - center) / spray.area + 0.5f) - 0.5f;
    particle.position = center + share * spray.area;
    // The alpha reaches 0 at a share of 0.5, where a particle jumps to the opposite side, so the
    // jump does not show.
    particle.color.a *= Ramp(0.5f, 0.4f, Length(share)) * Ramp(1, 3, Distance(particle.position, eye));
}

} // namespace

ParticleEffect::ParticleEffect(const Node& description)
{
    ReadValue(ValueOf(*this), Content::Extended(catalogue, description));
    for (const Spray& spray : sprays) {
        // `ParticleAt` divides by the life and picks a colour by index, so neither may be missing.
        if (spray.colors.empty() || spray.life.x <= 0 || spray.life.y < spray.life.x)
            description.Fail("a spray needs a colour, and a life above 0 with its least value first");
        if (weather && std::min({spray.area.x, spray.area.y, spray.area.z}) <= 0)
            description.Fail("weather needs an area to fill");
    }
}

void Particles::Play()
{
    // An infinite `lastBirth` marks a loop that has not been stopped. `Stop` makes it finite,
    // after which `Play` starts afresh.
    if (!effect || (hasPlayed && std::isinf(lastBirth)))
        return;
    hasPlayed = true;
    startTime = Time::Now();
    lastBirth = effect->loop ? std::numeric_limits<double>::infinity() : effect->duration;
    startPlace = Object().World();
}

void Particles::Stop()
{
    // The lesser of the two, so that a late or second call cannot prolong the births.
    lastBirth = std::min(lastBirth, Time::Now() - startTime);
}

bool Particles::IsPlaying() const
{
    return hasPlayed && effect && std::ranges::any_of(effect->sprays, [this](const Spray& spray) {
               return Time::Now() - startTime < (spray.rate > 0 ? lastBirth : 0) + spray.life.y;
           });
}

void Particles::Gather(Vec3 eye, std::vector<Particle>& particles) const
{
    if (!IsPlaying() || (effect->weather ? !Lighting::Settings().sky : Distance(eye, Position()) > visibleDistance))
        return;
    // Two effects that start together must not move in step.
    RandomSource seeds(static_cast<std::int64_t>(startTime * 1000 + glm::dot(startPlace.position, Vec3(73, 19, 41))));
    for (const Spray& spray : effect->sprays)
        GatherSpray(spray, seeds.Next(), eye, particles);
}

void Particles::GatherSpray(const Spray& spray, std::uint64_t seed, Vec3 eye, std::vector<Particle>& particles) const
{
    const Transform& place = effect->staysBehind || effect->weather ? startPlace : Object().World();
    const float leastSize = spray.leastSize * Distance(eye, place.position) * place.scale.x;
    const auto add = [&](std::int64_t number, double age) {
        auto particle = ParticleAt(spray, RandomSource((seed << 32) + number), static_cast<float>(age), place);
        if (particle && effect->weather)
            WrapAround(eye, spray, *particle);
        if (particle && particle->color.a > 0) {
            particle->size = std::max(particle->size, leastSize);
            particles.push_back(*particle);
        }
    };

    const double elapsed = Time::Now() - startTime;
    for (int number = 0; number < spray.burst; ++number)
        add(number, elapsed);
    // What plays for ever by itself has always been playing: the snow is already in the air.
    const double firstBirth = autoPlay && effect->loop ? elapsed - spray.life.y : std::max(0.0, elapsed - spray.life.y);
    // Particle n is born n / rate seconds after the start. At rate 10, with lives of up to 2
    // seconds and 5 elapsed, the loop runs from 30 to 49.
    const double births = std::min(elapsed, lastBirth) * spray.rate;
    for (auto number = static_cast<std::int64_t>(std::ceil(firstBirth * spray.rate)); number < births; ++number)
        add(spray.burst + number, elapsed - static_cast<double>(number) / spray.rate);
}

void Particles::OnEnable()
{
    LiveList<Particles>::Add(this);
    if (autoPlay)
        Play();
}

void Particles::OnDisable()
{
    LiveList<Particles>::Remove(this);
    // Otherwise a loop's infinite `lastBirth` would make the next `Play` return at once, with the
    // old start time and place.
    hasPlayed = false;
}
