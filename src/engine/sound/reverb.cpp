#include "engine/sound/reverb.h"

Reverb::Reverb()
{
    // Primes, so that the repeats of two lines never fall together and ring.
    constexpr std::size_t wallLengths[] = {907, 1033, 1163, 1289, 1423, 1553};
    constexpr std::size_t diffuserLengths[] = {337, 131};
    for (std::size_t i = 0; i < walls.size(); ++i)
        walls[i].samples.resize(wallLengths[i]);
    for (std::size_t i = 0; i < diffusers.size(); ++i)
        diffusers[i].samples.resize(diffuserLengths[i]);
}

float Reverb::Echo(float sample)
{
    constexpr float feedback = 0.8f;
    constexpr float brightness = 0.6f;
    constexpr float diffusion = 0.6f;
    // Keeps a dying echo out of the denormal numbers, which are very slow.
    constexpr float floor = 1e-12f;

    float echo = 0;
    for (Line& wall : walls) {
        wall.damped += (wall.Oldest() - wall.damped) * brightness;
        wall.Push(sample + floor + wall.damped * feedback);
        echo += wall.damped / 4;
    }
    for (Line& diffuser : diffusers) {
        const float fed = echo + diffuser.Oldest() * diffusion;
        echo = diffuser.Oldest() - fed * diffusion;
        diffuser.Push(fed);
    }
    return echo;
}

void Reverb::Line::Push(float sample)
{
    samples[place] = sample;
    if (++place == samples.size())
        place = 0;
}
