#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// What the build works out once from the data and keeps beside the program, so that no first visit waits for it.
/// Each file carries the fingerprint of the data it was worked out from, with a key of its own, and is passed over
/// as soon as either differs: a stale file is never used, whatever was changed since.
namespace Baked {

/// With none, nothing is found or kept.
void SetFolder(std::string folder);
/// Only the baker writes files down, so that two games never race for one.
void SetKeeping(bool isKeeping);
bool IsKeeping();

/// The bytes kept under a name from today's data and with that key, or none; always none for the baker. The key
/// covers whatever else the bytes depend on, the version of their format among it.
std::optional<std::string> Find(const std::string& name, std::uint64_t key);
/// Keeps bytes under a name while keeping is on.
void Keep(const std::string& name, std::uint64_t key, std::string_view bytes);

/// Mixes bytes into a hash, for building keys. A value must be plain, without gaps between its parts.
std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size);
template <class T>
std::uint64_t Mix(std::uint64_t hash, const T& value)
{
    return Mix(hash, &value, sizeof value);
}

} // namespace Baked
