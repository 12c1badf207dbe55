/*
 * Feeds a named pipe from a thread of its own and notes whether the reader closed it early.
 * WasLeftUnread joins that thread before it reads the flag, so the answer is final.
 */
#include "support/endless_file.h"

#include "engine/system/error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// 16 MiB, which is 1024 of the chunks written below.
constexpr size_t bytesToGive = 16 << 20;

} // namespace

EndlessFile::EndlessFile(std::string filePath)
    : path(std::move(filePath))
    // A reader that stops early must show as an error on the writing side, not end the tests.
    , usualPipeHandler(std::signal(SIGPIPE, SIG_IGN))
{
    if (mkfifo(path.c_str(), 0600) != 0)
        throw Error("cannot make " + path);
    giver = std::thread([this] { Give(); });
}

EndlessFile::~EndlessFile()
{
    // The thread still uses the path and needs SIGPIPE ignored, so it must end before either is
    // undone.
    if (giver.joinable())
        giver.join();
    unlink(path.c_str());
    std::signal(SIGPIPE, usualPipeHandler);
}

bool EndlessFile::WasLeftUnread()
{
    if (giver.joinable())
        giver.join();
    return leftUnread;
}

void EndlessFile::Give()
{
    // One limit for both waiting and writing, so joining the thread cannot hang.
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
    int pipe = -1;
    // Without a reader there is nothing to give to yet.
    while ((pipe = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 && Clock::now() < deadline)
        pause();
    const std::string chunk(1 << 14, 'x');
    for (size_t given = 0; pipe >= 0 && given < bytesToGive && Clock::now() < deadline;) {
        // A full pipe makes the write fail at once, and it is tried again after a pause.
        if (const ssize_t count = write(pipe, chunk.data(), chunk.size()); count > 0)
            given += count;
        else if (errno == EPIPE)
            leftUnread = true;
        else
            pause();
        if (leftUnread)
            break;
    }
    if (pipe >= 0)
        close(pipe);
}
