/*
 * Keeps the free runs ordered by their first place, so a returned run can find its neighbours and
 * join them. From 100 free places, Take(30) returns 0 and leaves 70 from place 30; Give(0, 30)
 * makes them one run of 100 again.
 */
#include "desktop/render/buffer_runs.h"

#include <algorithm>
#include <iterator>

std::optional<std::size_t> BufferRuns::Take(std::size_t count)
{
    // Takes the lowest run that is large enough, not the tightest.
    const auto fits = std::ranges::find_if(free, [count](const auto& run) { return run.second >= count; });
    if (fits == free.end())
        return std::nullopt;
    const auto [first, room] = *fits;
    free.erase(fits);
    if (room > count)
        free.emplace(first + count, room - count);
    return first;
}

void BufferRuns::Give(std::size_t first, std::size_t count)
{
    if (count == 0)
        return;
    auto run = free.emplace(first, count).first;
    if (const auto next = std::next(run); next != free.end() && first + count == next->first) {
        run->second += next->second;
        free.erase(next);
    }
    if (run != free.begin()) {
        const auto previous = std::prev(run);
        if (previous->first + previous->second == first) {
            previous->second += run->second;
            free.erase(run);
        }
    }
}
