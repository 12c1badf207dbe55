/*
 * Turns written music into notes with a start, a length and a pitch. ReadLine parses both melodies
 * and patterns; the function passed to it decides whether a name is a pitch or the number of a
 * chord's tone. ReadAccompaniment then lays the pattern over each word of the chords, one bar at a
 * time, and replaces the tone numbers by pitches.
 */
#include "engine/sound/notation.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace {

constexpr int octave = 12;

struct Chord {
    int root;
    std::array<int, 3> tones;

    // Numbers start at 1 and go up an octave after every three: on a root of 60 with tones 0, 4
    // and 7, number 4 gives 72.
    int Tone(int number) const { return root + tones[(number - 1) % 3] + octave * ((number - 1) / 3); }
};

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

std::vector<std::string> Words(const Node& text)
{
    std::vector<std::string> words;
    std::istringstream stream(text.Text());
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

template <class Number>
Number ReadPositive(std::string_view text, const Node& place)
{
    Number number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text left over is refused, as is NaN, which fails every comparison. A number too large for
    // its type leaves 0 behind and is refused too.
    if (result.ptr != text.data() + text.size() || !(number > 0))
        place.Fail(fmt::format("'{}' is not a number above 0", text));
    return number;
}

/// Takes a letter and its sharp or flat off the front of the text, and gives its semitones above C.
int TakeLetter(std::string_view& text, const Node& place)
{
    // A letter's place in this string is its semitones above C, with spaces for the notes between:
    // E is at 4, F at 5.
    const auto index = text.empty() ? text.npos : std::string_view("C D EF G A B").find(text.front());
    if (index == text.npos)
        place.Fail(fmt::format("'{}' does not begin with a note's letter", text));
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(accidental != 0 ? 1 : 0);
    return static_cast<int>(index) + accidental;
}

int ReadPitch(std::string_view text, const Node& place)
{
    const int letter = TakeLetter(text, place);
    // C4 gives 0 + 12 * 5 = 60. The octave must be at least 1.
    return letter + octave * (ReadPositive<int>(text, place) + 1);
}

Chord ReadChord(std::string_view text, int lowest, const Node& place)
{
    static const std::map<std::string_view, std::array<int, 3>> kinds = {
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}}};
    const int letter = TakeLetter(text, place);
    if (!kinds.contains(text))
        place.Fail(fmt::format("'{}' is no kind of chord", text));
    // Two octaves are added so that the remainder is never taken of a negative number. With a
    // lowest pitch of 55, C gives (0 - 7 + 24) % 12 = 5 and so 60.
    return {lowest + (letter - lowest % octave + 2 * octave) % octave, kinds.at(text)};
}

Phrase ReadLine(const Node& text, float bar, int (*readPitch)(std::string_view, const Node&))
{
    Phrase phrase;
    for (const std::string& word : Words(text)) {
        if (word == "|") {
            // The remainder is the distance to the nearest whole bar, on either side, so small
            // rounding errors in summed lengths pass.
            if (bar > 0 && std::abs(std::remainder(phrase.length, bar)) > 0.01f)
                text.Fail(fmt::format("a bar line falls after {} steps, and a bar has {}", phrase.length, bar));
            continue;
        }
        const auto colon = word.find(':');
        const float length = colon == word.npos ? 1 : ReadPositive<float>(word.substr(colon + 1), text);
        // Names joined by a plus share one start and one length. A rest adds no note, but the
        // phrase still grows by its length.
        for (const std::string& name : Split(word.substr(0, colon), '+')) {
            if (name != "-")
                phrase.notes.push_back({phrase.length, length, readPitch(name, text)});
        }
        phrase.length += length;
    }
    return phrase;
}

} // namespace

Phrase ReadMelody(const Node& text, float bar)
{
    return ReadLine(text, bar, ReadPitch);
}

Phrase ReadAccompaniment(const Node& chords, const Node& pattern, const Node& lowest, float bar)
{
    const Phrase figure = ReadLine(pattern, bar, ReadPositive<int>);
    // Each word of the chords moves the phrase on by one bar, so a pattern of another length would
    // overlap or leave a gap.
    if (bar <= 0 || std::abs(figure.length - bar) > 0.01f)
        pattern.Fail("a pattern must fill one bar");
    const int lowestPitch = ReadPitch(lowest.Text(), lowest);

    Phrase phrase;
    for (const std::string& word : Words(chords)) {
        const auto names = Split(word, ',');
        for (const WrittenNote& note : figure.notes) {
            // The names divide the bar evenly, and a note takes the one in force at its start:
            // with two names in 16 steps, step 7 gives name 0 and step 8 gives name 1.
            const std::string& name = names.at(static_cast<std::size_t>(note.start * std::ssize(names) / bar));
            if (name != "-") {
                const int pitch = ReadChord(name, lowestPitch, chords).Tone(note.pitch);
                phrase.notes.push_back({phrase.length + note.start, note.length, pitch});
            }
        }
        phrase.length += bar;
    }
    return phrase;
}

float Frequency(int pitch)
{
    constexpr int concertA = 69;
    // Every 12 semitones double the frequency: 69 gives 440 and 81 gives 880. The cast keeps the
    // division from dropping fractions of an octave.
    return 440 * std::exp2(static_cast<float>(pitch - concertA) / octave);
}
