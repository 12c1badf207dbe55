#pragma once

#include <cstdint>

/// A small generator that gives the same numbers on every platform.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0)
        : state(seed)
    {
    }

    std::uint32_t Next();
    /// From 0 to 1.
    float Value();
    float Range(float low, float high);
    /// `high` itself never comes; an empty range gives `low`.
    int Range(int low, int high);

private:
    std::uint64_t state;
};

/// The one source of chance in the rules. Content with a seed of its own uses its own `RandomSource`.
namespace Random {

void Seed(std::uint64_t seed);
float Value();
float Range(float low, float high);
int Range(int low, int high);

/// One element of a list that is not empty.
template <class List>
auto& Pick(List& list)
{
    return list.at(Range(0, static_cast<int>(list.size())));
}

} // namespace Random
