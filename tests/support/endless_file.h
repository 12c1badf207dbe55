#pragma once

#include <atomic>
#include <csignal>
#include <string>
#include <thread>

/// A named pipe that gives bytes to whoever reads it, as a file linked to an endless device would. It gives far more
/// than any file of the game may hold, and then ends, so that a reader that reads it all is caught, not waited for.
class EndlessFile {
public:
    explicit EndlessFile(std::string filePath);
    EndlessFile(const EndlessFile&) = delete;
    EndlessFile& operator=(const EndlessFile&) = delete;
    ~EndlessFile();

    /// The reader stopped before the end. Waits for the source to finish.
    bool WasLeftUnread();

private:
    void Give();

    std::string path;
    std::atomic<bool> leftUnread = false;
    void (*usualPipeHandler)(int);
    std::thread giver;
};
