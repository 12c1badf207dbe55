#include "engine/system/files.h"

#include "engine/scene/process_state.h"
#include "engine/system/error.h"

#include <fcntl.h>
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

class OpenFile {
public:
    OpenFile(std::string filePath, int flags)
        : path(std::move(filePath))
        , descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644))
    {
        if (descriptor < 0)
            FailWithErrno(path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::string ReadAll() const
    {
        std::string bytes;
        char buffer[1 << 14];
        while (const size_t count = Transfer([&] { return read(descriptor, buffer, sizeof buffer); }))
            bytes.append(buffer, count);
        return bytes;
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

std::string Read(const std::string& path)
{
    return OpenFile(path, O_RDONLY).ReadAll();
}

void WriteWhole(const std::string& path, std::string_view bytes)
{
    const std::string draft = path + ".tmp";
    try {
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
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
