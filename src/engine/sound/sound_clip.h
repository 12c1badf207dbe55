#pragma once

#include "engine/scene/asset.h"

#include <vector>

class Instrument;

/// One stroke of an instrument. Times are in seconds.
struct Tone {
    const Instrument* instrument = nullptr;
    float start = 0;
    float length = 0;
    float gain = 1;
    /// The pitch glides through these over the tone's length.
    std::vector<float> hertz;
};

/// An effect or a tune from data/sounds. It is only a score: `Synthesizer` makes the samples as they are needed.
class SoundClip {
public:
    static constexpr std::string_view catalogue = "sounds";

    explicit SoundClip(const Node& description);

    /// In order of their starts.
    const std::vector<Tone>& Tones() const { return tones; }
    /// Seconds until the last tone and its echo have died away.
    float Length() const { return length; }
    /// The written length, after which a loop begins again while the last tones ring on.
    float Period() const { return period; }
    /// How much echo is mixed in.
    float Room() const { return room; }

private:
    std::vector<Tone> tones;
    float length = 0;
    float period = 0;
    float room = 0;
};
