#pragma once

#include <cstddef>
#include <map>
#include <optional>

/// Hands out runs of places in a buffer of a fixed size, and takes them back to hand out again.
class BufferRuns {
public:
    explicit BufferRuns(std::size_t size)
        : free{{0, size}}
    {
    }

    /// The first of `count` places that are free, if there is such a run.
    std::optional<std::size_t> Take(std::size_t count);
    void Give(std::size_t first, std::size_t count);

private:
    /// Counts by the first place of each free run; neighbours are joined.
    std::map<std::size_t, std::size_t> free;
};
