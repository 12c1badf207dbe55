/*
 * Turns the description of a sound into one flat list of tones in order of time. `ReadClip` has
 * each layer read as a glide, as written music or as another sound, for which it is called again,
 * and `Place` copies the result into the whole once for each repeat. Every level folds its times,
 * gains and pitches into the tones, so that none of the nesting is left for the player. The
 * constructor then sorts the tones and works out both lengths.
 */
#include "engine/sound/sound_clip.h"

#include "engine/scene/random.h"
#include "engine/scene/reflection.h"
#include "engine/sound/instrument.h"
#include "engine/sound/notation.h"
#include "engine/sound/reverb.h"

#include <algorithm>
#include <cmath>

namespace {

/// Tones and the seconds that they fill as written.
struct Passage {
    std::vector<Tone> tones;
    float length = 0;

    // Copies the tones, so one passage can be added many times. A passage of 2 s added at 3 makes
    // the length at least 5; a shorter one never shrinks it.
    void Add(const Passage& other, float at, float gain, float pitch)
    {
        for (Tone tone : other.tones) {
            tone.start += at;
            tone.gain *= gain;
            for (float& hertz : tone.hertz)
                hertz *= pitch;
            tones.push_back(std::move(tone));
        }
        length = std::max(length, at + other.length);
    }
};

Passage ReadClip(const Node& clip, int depth);

float Positive(const Node& node)
{
    // Written as a negation so that NaN fails too.
    if (!(node.Float() > 0))
        node.Fail("this must be above 0");
    return node.Float();
}

const Instrument* InstrumentOf(const Node& layer)
{
    return Asset<Instrument>(layer["play"]).Get();
}

Passage ReadGlide(const Node& layer)
{
    Tone tone{InstrumentOf(layer), 0, Positive(layer["length"]), 1, {}};
    for (const Node& hertz : layer["hz"].Items())
        tone.hertz.push_back(Positive(hertz));
    // `Glide` in the synthesizer counts from the last pitch, which an empty list does not have.
    if (tone.hertz.empty())
        layer.Fail("hz needs a pitch");
    return {{tone}, tone.length};
}

Passage ReadMusic(const Node& layer, const Node& clip)
{
    // Music is written in steps: with a step of 0.25, a note at 6 that is 2 long starts at 1.5 s
    // and lasts 0.5 s.
    const float step = Positive(clip["step"]);
    const float bar = Read(clip, "bar", 0.0f);
    const Phrase phrase = layer.Find("notes")
        ? ReadMelody(layer["notes"], bar)
        : ReadAccompaniment(clip["chords"], layer["pattern"], layer["lowest"], bar);
    Passage passage{{}, phrase.length * step};
    const Instrument* instrument = InstrumentOf(layer);
    // With a bar of 4, notes at 0, 4 and 8 keep a stress of 1 and one at 5 gets 0.82. With a bar
    // of 0 all get 1.
    for (const WrittenNote& note : phrase.notes) {
        // A player leans on the first beat of the bar; without that a tune sounds like a machine.
        const float stress = bar > 0 && std::fmod(note.start, bar) > 0 ? 0.82f : 1;
        passage.tones.push_back({instrument, note.start * step, note.length * step, stress, {Frequency(note.pitch)}});
    }
    return passage;
}

Passage ReadLayer(const Node& layer, const Node& clip, int depth)
{
    layer.AllowKeys({"play", "hz", "length", "notes", "pattern", "lowest", "sound", "at", "gain", "shift", "repeat",
                     "every", "scatter"});
    if (const Node* sound = layer.Find("sound"))
        return ReadClip(Content::Require(SoundClip::catalogue, *sound), depth + 1);
    return layer.Find("hz") ? ReadGlide(layer) : ReadMusic(layer, clip);
}

/// Adds each repeat of a layer. Scatter makes the repeats differ a little in time, loudness and pitch.
void Place(const Passage& passage, const Node& layer, Passage& whole)
{
    const float at = Read(layer, "at", 0.0f);
    const float gain = Read(layer, "gain", 1.0f);
    const float shift = Read(layer, "shift", 0.0f);
    // Unless told otherwise, the repeats follow end to end by the written length.
    const float every = Read(layer, "every", passage.length);
    const float scatter = Clamp01(Read(layer, "scatter", 0.0f));
    RandomSource random(whole.tones.size());
    for (int turn = 0, repeat = Read(layer, "repeat", 1); turn < repeat; ++turn) {
        const float start = at + every * (static_cast<float>(turn) + scatter * random.Value());
        const float loudness = gain * (1 - 0.6f * scatter * random.Value());
        // Twelve semitones double the pitch: a shift of 12 gives a factor of 2, and -12 gives 0.5.
        const float semitones = shift + scatter * random.Range(-3.0f, 3.0f);
        whole.Add(passage, start, loudness, std::exp2(semitones / 12));
    }
}

Passage ReadClip(const Node& clip, int depth)
{
    constexpr int maxDepth = 8;
    // Without a limit, a sound that names itself would recurse without end. Eight levels below the
    // outermost still read; the ninth fails.
    if (depth > maxDepth)
        clip.Fail("this sound contains itself");
    clip.AllowKeys({"layers", "gain", "room", "step", "bar", "chords"});
    Passage whole;
    for (const Node& layer : clip["layers"].Items())
        Place(ReadLayer(layer, clip, depth), layer, whole);
    // Checked after placing, since a layer with a repeat of 0 adds no tones.
    if (whole.tones.empty())
        clip.Fail("this sound has nothing to play");
    const float gain = Read(clip, "gain", 1.0f);
    for (Tone& tone : whole.tones)
        tone.gain *= gain;
    return whole;
}

} // namespace

// Only the outermost clip's room counts; a passage carries none from the sounds inside it.
SoundClip::SoundClip(const Node& description)
    : room(Read(description, "room", 0.0f))
{
    Passage whole = ReadClip(description, 0);
    tones = std::move(whole.tones);
    // `Synthesizer` stops looking at the first tone that is not yet due, so it relies on this
    // order.
    std::ranges::stable_sort(tones, {}, &Tone::start);
    // A written length of 4 whose last tone starts at 3.5, lasts 0.5 and has a release of 0.3
    // gives a period of 4 and a length of 4.3, or 5.9 with a room.
    period = length = whole.length;
    for (const Tone& tone : tones)
        length = std::max(length, tone.start + tone.length + tone.instrument->release);
    if (room > 0)
        length += Reverb::tailSeconds;
}
