#include "engine/system/files.h"

#include "engine/scene/process_state.h"
#include "engine/system/error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace {

struct UserPaths {
    std::string folder;
};

ProcessWide<UserPaths> paths;

[[noreturn]] void FailWithErrno(const std::string& path)
{
    throw Error(path + ": " + std::strerror(errno));
}

/// What may be opened: anything, or only a plain file, which the user's folder asks for.
enum class Kind { Any, Plain };

class OpenFile {
public:
    OpenFile(std::string filePath, int flags, Kind kind = Kind::Any)
        : path(std::move(filePath))
        // A pipe with no one at its other end would hold the open for ever, and a terminal would become the game's.
        , descriptor(open(path.c_str(), flags | O_CLOEXEC | (kind == Kind::Plain ? O_NONBLOCK | O_NOCTTY : 0), 0644))
    {
        if (descriptor < 0)
            FailWithErrno(path);
        struct stat status {};
        if (kind == Kind::Plain && (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
            close(descriptor);
            throw Error(path + ": not a plain file");
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    /// Stops after one byte more than the limit, which is enough to tell that the file is too long.
    std::string ReadAll(size_t limit = std::string::npos) const
    {
        std::string bytes;
        char buffer[1 << 14];
        while (bytes.size() <= limit) {
            const size_t left = limit - bytes.size();
            const size_t wanted = left < sizeof buffer ? left + 1 : sizeof buffer;
            const size_t count = Transfer([&] { return read(descriptor, buffer, wanted); });
            if (count == 0)
                return bytes;
            bytes.append(buffer, count);
        }
        throw Error(path + ": longer than " + std::to_string(limit) + " bytes");
    }

    void WriteAll(std::string_view bytes) const
    {
        while (!bytes.empty())
            bytes.remove_prefix(Transfer([&] { return write(descriptor, bytes.data(), bytes.size()); }));
    }

    void Sync() const
    {
        Transfer([&] { return fsync(descriptor); });
    }

private:
    template <class Call>
    size_t Transfer(Call call) const
    {
        for (;;) {
            if (const auto result = call(); result >= 0)
                return result;
            if (errno != EINTR)
                FailWithErrno(path);
        }
    }

    std::string path;
    int descriptor;
};

} // namespace

namespace Files {

const std::string& UserFolder()
{
    return paths->folder;
}

void SetUserFolder(const std::string& path)
{
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    if (failure)
        throw Error(path + ": " + failure.message());
    paths->folder = path.ends_with('/') ? path : path + '/';
}

std::string ProgramFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + '/';
}

bool Exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

bool IsTaken(const std::string& path)
{
    struct stat status {};
    // A failure for any other reason than the name being free, such as a folder that may not be looked into, may hide
    // a file.
    return lstat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::string Read(const std::string& path)
{
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::string Read(const std::string& path, size_t limit)
{
    return OpenFile(path, O_RDONLY, Kind::Plain).ReadAll(limit);
}

void WriteWhole(const std::string& path, std::string_view bytes)
{
    const std::string draft = path + ".tmp";
    try {
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC, Kind::Plain);
        file.WriteAll(bytes);
        file.Sync();
        Rename(draft, path);
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
    // The new name is safe only once the folder is on the disk too.
    OpenFile(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void Rename(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        FailWithErrno(to);
}

} // namespace Files
