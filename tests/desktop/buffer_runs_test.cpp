/*
 * Tests the sharing out of one fixed range of places in runs. The first test follows a few runs by
 * hand; the second takes and gives back at random and keeps its own count of who holds each place.
 */
#include "desktop/render/buffer_runs.h"
#include "engine/scene/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BufferRuns, RunsGivenBackAreJoinedAndTakenAgain)
{
    BufferRuns runs(70);
    // A braced list is worked out from left to right, so the runs lie in this order and use 65 of
    // the 70 places.
    const std::vector<std::optional<std::size_t>> taken = {runs.Take(10), runs.Take(20), runs.Take(30), runs.Take(5)};
    EXPECT_EQ(taken, (std::vector<std::optional<std::size_t>>{0, 10, 30, 60}));
    EXPECT_EQ(runs.Take(6), std::nullopt) << "only 5 are left";

    // Places 10 to 29 and 30 to 59 become one run of 50, of which taking 45 leaves 55 to 59.
    runs.Give(10, 20);
    runs.Give(30, 30);
    EXPECT_EQ(runs.Take(45), 10u) << "two neighbours make room for more than either";
    runs.Give(60, 5);
    EXPECT_EQ(runs.Take(15), 55u) << "what was left of them joins the run given back and the free end";
    EXPECT_EQ(runs.Take(1), std::nullopt);
}

TEST(BufferRuns, NoTwoRunsInUseEverOverlapAndFreedRoomIsUsedAgain)
{
    constexpr std::size_t size = 5000;
    RandomSource chance(7);
    BufferRuns runs(size);
    std::vector<std::pair<std::size_t, std::size_t>> held;
    std::vector<int> owners(size);
    int refused = 0;
    for (int step = 0; step < 3000; ++step) {
        if (!held.empty() && chance.Value() < 0.45f) {
            // The remainder keeps the index in range should the product round up to the number of
            // runs held.
            const auto which = static_cast<std::size_t>(chance.Value() * held.size()) % held.size();
            const auto [first, count] = held[which];
            for (std::size_t place = first; place < first + count; ++place)
                --owners[place];
            runs.Give(first, count);
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(which));
            continue;
        }
        const auto count = static_cast<std::size_t>(chance.Range(0.0f, 400.0f));
        const std::optional<std::size_t> first = runs.Take(count);
        if (!first) {
            ++refused;
            continue;
        }
        ASSERT_LE(*first + count, size);
        for (std::size_t place = *first; place < *first + count; ++place)
            ASSERT_EQ(++owners[place], 1) << "at step " << step;
        held.emplace_back(*first, count);
    }
    // If freed room stayed lost, some 25 runs of about 200 places would fill the range and nearly
    // all later ones be refused.
    EXPECT_LT(refused, 300);
}

} // namespace
