#pragma once

#include "engine/scene/node.h"

/// One written note. Times are in steps; pitches are in semitones, with middle C at 60.
struct WrittenNote {
    float start = 0;
    float length = 1;
    int pitch = 60;
};

/// A line of music and the steps that it fills, rests included.
struct Phrase {
    std::vector<WrittenNote> notes;
    float length = 0;
};

/// Reads `C5:2 E5+G5 - | F#5:4`: a pitch, or several at once, or a rest, then its steps if they are not 1.
/// With `bar` above 0, every bar line must fall on a whole bar.
Phrase ReadMelody(const Node& text, float bar);

/// Plays a pattern such as `1:2 3 2+4` once for each of the chords `C Am F,G -`. The pattern's numbers count up the
/// chord's tones from its root, which is the first at or above `lowest`. A comma shares a bar; a dash is a silent one.
Phrase ReadAccompaniment(const Node& chords, const Node& pattern, const Node& lowest, float bar);

float Frequency(int pitch);
