/*
 * Threads, the calling one among them, draw piece numbers from one shared counter until none are
 * left.
 */
#include "engine/system/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

void OnAllCores(int count, const std::function<void(int index)>& work)
{
    std::atomic<int> next = 0;
    const auto takePieces = [&] {
        for (int index = next++; index < count; index = next++)
            work(index);
    };
    // Declared after the counter, so that if a piece throws, the futures' destructors wait for
    // their threads before the counter goes.
    std::vector<std::future<void>> others;
    for (int core = 1; core < std::min(count, static_cast<int>(std::thread::hardware_concurrency())); ++core)
        others.push_back(std::async(std::launch::async, takePieces));
    takePieces();
    // `get` also rethrows what a thread threw.
    for (auto& other : others)
        other.get();
}
