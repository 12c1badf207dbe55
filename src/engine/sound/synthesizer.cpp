/*
 * Renders a clip block by block. Tones that have come due become voices, each voice adds its
 * partials and its filtered noise, voices past their release are dropped, and the echo goes on
 * last. Phases, levels and filter memory stay in the voice between blocks, so the sound runs on
 * unbroken from one `Render` to the next.
 */
#include "engine/sound/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float blockSeconds = static_cast<float>(Synthesizer::blockSize) / Synthesizer::sampleRate;
// Stays below half the sample rate, above which a pitch folds back as a false lower one: here
// 14400 Hz.
constexpr float highestHertz = 0.45f * Synthesizer::sampleRate;
constexpr float inaudible = 1e-5f;
constexpr int sineBits = 13;

/// One turn of a sine, looked up by the top bits of a phase.
const float* Sines()
{
    static const auto table = [] {
        std::array<float, 1 << sineBits> sines{};
        for (std::size_t i = 0; i < sines.size(); ++i)
            sines[i] = std::sin(2 * pi * static_cast<float>(i) / sines.size());
        return sines;
    }();
    return table.data();
}

// A time of 0 means no fade. With 0.5 s, about 0.37 is left at an age of 0.5.
float Fade(float age, float seconds)
{
    return seconds > 0 ? std::exp(-age / seconds) : 1;
}

float Glide(const Tone& tone, float age)
{
    const std::size_t last = tone.hertz.size() - 1;
    // Pitches 100, 200 and 400 over 1 s: at an age of 0.75 this is 1.5, halfway from the second to
    // the third, so 300 Hz.
    const float along = Clamp01(age / tone.length) * static_cast<float>(last);
    const auto from = static_cast<std::size_t>(along);
    return Lerp(tone.hertz[from], tone.hertz[std::min(from + 1, last)], along - static_cast<float>(from));
}

} // namespace

// Keeps a reference to the clip, and voices point at its tones, so the clip must outlive this
// object.
Synthesizer::Synthesizer(const SoundClip& clip, bool loop)
    : clip(clip)
    , loop(loop)
{
    if (clip.Room() > 0)
        reverb.emplace();
}

void Synthesizer::Render(std::span<float> samples)
{
    std::ranges::fill(samples, 0.0f);
    // A remainder shorter than a block stays silent: of 100 samples, 64 are rendered and 36 are
    // zeros.
    for (; samples.size() >= blockSize; samples = samples.subspan(blockSize)) {
        StartDueTones();
        RenderBlock(samples.first<blockSize>());
        now += blockSeconds;
    }
}

void Synthesizer::StartDueTones()
{
    const std::vector<Tone>& tones = clip.Tones();
    // Taking the period off, rather than going back to 0, keeps the overshoot, so that loops do
    // not drift. Voices have their own age and ring on.
    if (loop && nextTone == tones.size() && now >= clip.Period()) {
        now -= clip.Period();
        nextTone = 0;
    }
    while (nextTone < tones.size() && tones[nextTone].start <= now)
        voices.push_back({.tone = &tones[nextTone++]});
}

void Synthesizer::RenderBlock(Block block)
{
    for (Voice& voice : voices) {
        const Tone& tone = *voice.tone;
        voice.age += blockSeconds;
        const float hertz = Glide(tone, voice.age) * tone.instrument->Waver(voice.age);
        const float loudness = tone.gain * tone.instrument->Envelope(voice.age, tone.length);
        AddPartials(voice, hertz, loudness, block);
        AddNoise(voice, hertz, loudness, block);
    }
    std::erase_if(voices,
                  [](const Voice& voice) { return voice.age >= voice.tone->length + voice.tone->instrument->release; });
    // Runs even with no voice left, so that the echo can die away.
    if (reverb) {
        for (float& sample : block)
            sample += reverb->Echo(sample) * clip.Room();
    }
}

void Synthesizer::AddPartials(Voice& voice, float hertz, float loudness, Block block)
{
    const float* sines = Sines();
    const std::vector<Vec3>& partials = voice.tone->instrument->partials;
    for (std::size_t i = 0; i < partials.size(); ++i) {
        const float pitch = Clamp(hertz * partials[i].x, 0.0f, highestHertz);
        const float target = pitch < highestHertz ? loudness * partials[i].y * Fade(voice.age, partials[i].z) : 0;
        // The level slides from the last block's target to this one, as a jump between blocks
        // would click. A new voice starts from 0 and so rises over its first 64 samples.
        float level = std::exchange(voice.levels[i], target);
        if (level < inaudible && target < inaudible)
            continue;
        const float slope = (target - level) / blockSize;
        // A full turn is 2^32, where the phase wraps by itself. At 8000 Hz each sample moves it by
        // a quarter turn, 2^30.
        const auto stride = static_cast<std::uint32_t>(pitch / sampleRate * 0x1p32f);
        std::uint32_t phase = voice.phases[i];
        for (float& sample : block) {
            sample += sines[phase >> (32 - sineBits)] * level;
            phase += stride;
            level += slope;
        }
        voice.phases[i] = phase;
    }
}

void Synthesizer::AddNoise(Voice& voice, float hertz, float loudness, Block block)
{
    // As used below, x is the gain, y the sharpness of the band and z the time of its fade.
    const Vec3 noise = voice.tone->instrument->noise;
    const float target = loudness * noise.x * Fade(voice.age, noise.z);
    float level = std::exchange(voice.noiseLevel, target);
    if (level < inaudible && target < inaudible)
        return;

    // A state-variable band-pass in the form that stays stable while its pitch glides.
    const float tuning = std::tan(pi * Clamp(hertz, 1.0f, highestHertz) / sampleRate);
    // The pitch is held to 1 Hz or more, which keeps `tuning` above 0 and `makeUp` finite.
    const float scale = 1 / (1 + tuning * (tuning + 1 / noise.y));
    // Whatever the band, it comes out about as loud as a partial of the same gain.
    const float makeUp = 1 / std::sqrt(tuning * noise.y);
    const float slope = (target - level) / blockSize;
    for (float& sample : block) {
        const float band = (voice.band + tuning * (hiss.Range(-1.0f, 1.0f) - voice.low)) * scale;
        voice.band = 2 * band - voice.band;
        voice.low += 2 * tuning * band;
        sample += band * makeUp * level;
        level += slope;
    }
}
