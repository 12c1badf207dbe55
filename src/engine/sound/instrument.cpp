/*
 * Reads an instrument's settings, checks them, and computes its loudness and pitch factor over
 * time.
 */
#include "engine/sound/instrument.h"

#include "engine/scene/reflection.h"

#include <cmath>

Instrument::Instrument(const Node& description)
{
    description.AllowKeys({"partials", "noise", "attack", "release", "vibrato", "tremolo"});
    partials = Read(description, "partials", partials);
    noise = Read(description, "noise", noise);
    attack = Read(description, "attack", attack);
    release = Read(description, "release", release);
    vibrato = Read(description, "vibrato", vibrato);
    tremolo = Read(description, "tremolo", tremolo);
    if (partials.size() > maxPartials)
        description.Fail("too many partials");
    // Envelope uses attack and release as the widths of its ramps, so neither may be 0.
    if (attack <= 0 || release <= 0 || noise.y <= 0)
        description.Fail("attack, release and the noise's sharpness must be above 0");
}

float Instrument::Envelope(float seconds, float length) const
{
    // Flutter starts at 0 and swings up to the tremolo's share: with 0.4, the loudness moves
    // between 1 and 0.6 of the envelope. The release begins only at `length`, so a note is heard
    // beyond it.
    const float flutter = tremolo.y * (0.5f - 0.5f * std::cos(2 * pi * tremolo.x * seconds));
    return Ramp(0, attack, seconds) * (1 - Ramp(0, release, seconds - length)) * (1 - flutter);
}

float Instrument::Waver(float seconds) const
{
    return 1 + vibrato.y * std::sin(2 * pi * vibrato.x * seconds);
}
