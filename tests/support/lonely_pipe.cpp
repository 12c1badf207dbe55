#include "support/lonely_pipe.h"

#include "engine/system/error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

LonelyPipe::LonelyPipe(std::string pipePath, std::chrono::seconds patience)
    : path(std::move(pipePath))
    // A writer that it lets go on may write to a pipe whose reader has gone: that must fail the write, not the tests.
    , usualPipeHandler(std::signal(SIGPIPE, SIG_IGN))
{
    if (mkfifo(path.c_str(), 0600) != 0)
        throw Error("cannot make " + path);
    watcher = std::thread([this, patience] { Watch(patience); });
}

LonelyPipe::~LonelyPipe()
{
    GaveIn();
    // The game may have put a file of its own in the pipe's place, which is not the pipe's to take away.
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode))
        unlink(path.c_str());
    std::signal(SIGPIPE, usualPipeHandler);
}

bool LonelyPipe::GaveIn()
{
    {
        const std::scoped_lock lock(mutex);
        isDone = true;
    }
    done.notify_all();
    if (watcher.joinable())
        watcher.join();
    return gaveIn;
}

void LonelyPipe::Watch(std::chrono::seconds patience)
{
    std::unique_lock lock(mutex);
    if (done.wait_for(lock, patience, [this] { return isDone; }))
        return;
    gaveIn = true;
    // Opening the other end, without waiting, lets a reader or a writer that waits in its open go on; then the
    // reader meets the end of the file at once, and the writer a closed pipe.
    while (!done.wait_for(lock, std::chrono::milliseconds(10), [this] { return isDone; })) {
        for (const int flags : {O_RDONLY, O_WRONLY})
            if (const int end = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC); end >= 0)
                close(end);
    }
}
