#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

/// A named pipe with no one at its other end, where a usual open waits for ever. So that a test that waits on it fails
/// rather than hangs, the pipe gives in once its patience is up: from then on it opens its other end now and then,
/// which lets whoever waits go on.
class LonelyPipe {
public:
    explicit LonelyPipe(std::string pipePath, std::chrono::seconds patience = std::chrono::seconds(20));
    LonelyPipe(const LonelyPipe&) = delete;
    LonelyPipe& operator=(const LonelyPipe&) = delete;
    ~LonelyPipe();

    /// The test was still at it when the patience ran out. Ends the waiting.
    bool GaveIn();

private:
    void Watch(std::chrono::seconds patience);

    std::string path;
    std::mutex mutex;
    std::condition_variable done;
    bool isDone = false;
    std::atomic<bool> gaveIn = false;
    void (*usualPipeHandler)(int);
    std::thread watcher;
};
