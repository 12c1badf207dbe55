#pragma once

#include <array>
#include <vector>

/// The echo of a soft, wooden room: damped delay lines side by side, then two that smear their repeats.
class Reverb {
public:
    /// After this long without input the echo cannot be heard.
    static constexpr float tailSeconds = 1.6f;

    Reverb();

    /// Takes the next sample and gives the echo alone.
    float Echo(float sample);

private:
    struct Line {
        std::vector<float> samples;
        std::size_t place = 0;
        float damped = 0;

        float Oldest() const { return samples[place]; }
        void Push(float sample);
    };

    std::array<Line, 6> walls;
    std::array<Line, 2> diffusers;
};
