#pragma once

#include "engine/scene/random.h"
#include "engine/sound/instrument.h"
#include "engine/sound/reverb.h"
#include "engine/sound/sound_clip.h"

#include <cstdint>
#include <optional>
#include <span>

/// Turns a clip into mono samples, a piece at a time, so that a tune of any length needs only a few kilobytes.
class Synthesizer {
public:
    static constexpr int sampleRate = 32000;
    /// Pitch and loudness are worked out once for this many samples.
    static constexpr int blockSize = 64;

    Synthesizer(const SoundClip& clip, bool loop);

    /// Fills whole blocks with what comes next; past the end that is silence.
    void Render(std::span<float> samples);
    bool HasEnded() const { return !loop && now >= clip.Length(); }

private:
    using Block = std::span<float, blockSize>;

    /// A tone that is sounding.
    struct Voice {
        const Tone* tone = nullptr;
        float age = 0;
        std::array<std::uint32_t, Instrument::maxPartials> phases{};
        std::array<float, Instrument::maxPartials> levels{};
        float noiseLevel = 0;
        float band = 0;
        float low = 0;
    };

    void StartDueTones();
    void RenderBlock(Block block);
    static void AddPartials(Voice& voice, float hertz, float loudness, Block block);
    void AddNoise(Voice& voice, float hertz, float loudness, Block block);

    const SoundClip& clip;
    bool loop;
    /// Seconds into the present round of the clip.
    double now = 0;
    std::size_t nextTone = 0;
    std::vector<Voice> voices;
    std::optional<Reverb> reverb;
    RandomSource hiss;
};
