#include "engine/scene/baked.h"

#include "engine/scene/content.h"
#include "engine/scene/process_state.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cstring>
#include <filesystem>
#include <mutex>

namespace {

struct State {
    std::string folder;
    bool isKeeping = false;
};
ProcessWide<State> state;
/// Meshes are baked and read on all cores.
std::mutex guard;

State Current()
{
    const std::lock_guard lock(guard);
    return *state;
}

/// What stands at the start of a baked file, before its bytes.
struct Header {
    std::uint64_t dataFingerprint, key, bodyHash, bodySize;
};

/// A file's bytes for as long as it lives. Large ones are seen where the system keeps them, since reading would first
/// copy megabytes through a buffer; small ones are read, since mapping one holds up every other core that maps.
class FileBytes {
public:
    explicit FileBytes(const std::string& path)
    {
        constexpr std::size_t mappedFrom = 1 << 20;
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (descriptor < 0)
            return;
        if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
            size = static_cast<std::size_t>(status.st_size);
            if (size >= mappedFrom) {
                mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
            } else {
                read.resize(size);
                if (pread(descriptor, read.data(), size, 0) != static_cast<ssize_t>(size))
                    read.clear();
            }
        }
        close(descriptor);
    }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes()
    {
        if (mapped != MAP_FAILED)
            munmap(mapped, size);
    }

    /// Empty when the file cannot be read.
    std::string_view Bytes() const
    {
        return mapped == MAP_FAILED ? std::string_view(read) : std::string_view(static_cast<const char*>(mapped), size);
    }

private:
    void* mapped = MAP_FAILED;
    std::string read;
    std::size_t size = 0;
};

} // namespace

namespace Baked {

void SetFolder(std::string folder)
{
    const std::lock_guard lock(guard);
    state->folder = std::move(folder);
}

void SetKeeping(bool isKeeping)
{
    const std::lock_guard lock(guard);
    state->isKeeping = isKeeping;
}

bool IsKeeping()
{
    const State now = Current();
    return now.isKeeping && !now.folder.empty();
}

std::optional<std::string> Find(const std::string& name, std::uint64_t key)
{
    // The baker works everything out afresh, since its code may have changed where the data has not.
    const State now = Current();
    if (now.folder.empty() || now.isKeeping)
        return {};
    const FileBytes file(now.folder + "/" + name);
    Header header{};
    std::string_view body = file.Bytes();
    if (!Take(body, header) || header.dataFingerprint != Content::Fingerprint() || header.key != key
        || header.bodySize != body.size() || header.bodyHash != Mix(0, body.data(), body.size()))
        return {};
    return std::string(body);
}

void Keep(const std::string& name, std::uint64_t key, std::string_view bytes)
{
    const State now = Current();
    if (!now.isKeeping || now.folder.empty())
        return;
    std::string file;
    Append(file, Header{Content::Fingerprint(), key, Mix(0, bytes.data(), bytes.size()), bytes.size()});
    file += bytes;
    try {
        std::filesystem::create_directories(now.folder);
        Files::WriteWhole(now.folder + "/" + name, file);
    } catch (const std::exception& failure) {
        Log::Warning(std::string("What was baked could not be kept: ") + failure.what());
    }
}

std::string Kind::KeyedName(std::uint64_t key, std::string_view start) const
{
    return fmt::format("{}{:016x}{}", start, key, ending);
}

std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size)
{
    const std::string_view bytes(static_cast<const char*>(data), size);
    return (hash ^ std::hash<std::string_view>{}(bytes)) * 0x100000001b3u + size;
}

} // namespace Baked
