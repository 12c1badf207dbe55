#include "engine/scene/baked.h"

#include "engine/scene/content.h"
#include "engine/scene/process_state.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace {

struct State {
    std::string folder;
    bool isKeeping = false;
};
ProcessWide<State> state;

/// What stands at the start of a baked file, before its bytes.
struct Header {
    std::uint64_t dataFingerprint, key, bodyHash, bodySize;
};

std::string PathOf(const std::string& name)
{
    return state->folder + "/" + name;
}

/// A file's bytes, seen where the system keeps them, for as long as it lives: a baked file takes megabytes, which
/// reading would first copy through a buffer.
class MappedFile {
public:
    explicit MappedFile(const std::string& path)
    {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (descriptor >= 0 && fstat(descriptor, &status) == 0 && status.st_size > 0) {
            size = static_cast<std::size_t>(status.st_size);
            start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
        }
        if (descriptor >= 0)
            close(descriptor);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile()
    {
        if (start != MAP_FAILED)
            munmap(start, size);
    }

    /// Empty when the file cannot be read.
    std::string_view Bytes() const
    {
        return start == MAP_FAILED ? std::string_view() : std::string_view(static_cast<const char*>(start), size);
    }

private:
    void* start = MAP_FAILED;
    std::size_t size = 0;
};

} // namespace

namespace Baked {

void SetFolder(std::string folder)
{
    state->folder = std::move(folder);
}

void SetKeeping(bool isKeeping)
{
    state->isKeeping = isKeeping;
}

bool IsKeeping()
{
    return state->isKeeping && !state->folder.empty();
}

std::optional<std::string> Find(const std::string& name, std::uint64_t key)
{
    // The baker works everything out afresh, since its code may have changed where the data has not.
    if (state->folder.empty() || state->isKeeping)
        return {};
    const MappedFile file(PathOf(name));
    Header header{};
    if (file.Bytes().size() < sizeof header)
        return {};
    std::memcpy(&header, file.Bytes().data(), sizeof header);
    const std::string_view body = file.Bytes().substr(sizeof header);
    if (header.dataFingerprint != Content::Fingerprint() || header.key != key || header.bodySize != body.size()
        || header.bodyHash != Mix(0, body.data(), body.size()))
        return {};
    return std::string(body);
}

void Keep(const std::string& name, std::uint64_t key, std::string_view bytes)
{
    if (!IsKeeping())
        return;
    const Header header{Content::Fingerprint(), key, Mix(0, bytes.data(), bytes.size()), bytes.size()};
    std::string file(reinterpret_cast<const char*>(&header), sizeof header);
    file += bytes;
    try {
        std::filesystem::create_directories(state->folder);
        Files::WriteWhole(PathOf(name), file);
    } catch (const std::exception& failure) {
        Log::Warning(std::string("What was baked could not be kept: ") + failure.what());
    }
}

std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size)
{
    const std::string_view bytes(static_cast<const char*>(data), size);
    return (hash ^ std::hash<std::string_view>{}(bytes)) * 0x100000001b3u + size;
}

} // namespace Baked
