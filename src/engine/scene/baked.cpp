#include "engine/scene/baked.h"

#include "engine/scene/content.h"
#include "engine/scene/process_state.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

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
    if (state->folder.empty() || !Files::Exists(PathOf(name)))
        return {};
    std::string bytes = Files::Read(PathOf(name));
    Header header{};
    if (bytes.size() < sizeof header)
        return {};
    std::memcpy(&header, bytes.data(), sizeof header);
    const std::string_view body = std::string_view(bytes).substr(sizeof header);
    if (header.dataFingerprint != Content::Fingerprint() || header.key != key || header.bodySize != body.size()
        || header.bodyHash != Mix(0, body.data(), body.size()))
        return {};
    bytes.erase(0, sizeof header);
    return bytes;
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
