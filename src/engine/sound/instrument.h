#pragma once

#include "engine/scene/math.h"
#include "engine/scene/node.h"

/// A tone colour from data/instruments: sine partials and a band of noise, under one envelope.
class Instrument {
public:
    static constexpr std::string_view catalogue = "instruments";
    static constexpr std::size_t maxPartials = 8;

    explicit Instrument(const Node& description);

    /// How loud a note held for `length` seconds is after `seconds`, from 0 to 1. It is 0 at both ends.
    float Envelope(float seconds, float length) const;
    /// The factor that vibrato puts on the pitch.
    float Waver(float seconds) const;

    /// Each is [multiple of the pitch, gain, seconds to fade to a third]; 0 seconds holds for ever.
    std::vector<Vec3> partials;
    /// [gain, sharpness of the band around the pitch, seconds to fade to a third]
    Vec3 noise{0, 1, 0};
    float attack = 0.004f;
    float release = 0.05f;
    /// [times a second, share of the pitch]
    Vec2 vibrato{0};
    /// [times a second, share of the loudness]
    Vec2 tremolo{0};
};
