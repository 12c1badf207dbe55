#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// A list of plain values and then another, as a baked file holds a mesh's corners and triangles.
template <class A, class B>
std::string Pack(const std::vector<A>& first, const std::vector<B>& second)
{
    const std::uint64_t count = first.size();
    std::string bytes(reinterpret_cast<const char*>(&count), sizeof count);
    bytes.append(reinterpret_cast<const char*>(first.data()), count * sizeof(A));
    bytes.append(reinterpret_cast<const char*>(second.data()), second.size() * sizeof(B));
    return bytes;
}

/// Fills both lists from what Pack gave; false when the bytes cannot have come from it.
template <class A, class B>
bool Unpack(std::string_view bytes, std::vector<A>& first, std::vector<B>& second)
{
    std::uint64_t count = 0;
    if (bytes.size() < sizeof count)
        return false;
    std::memcpy(&count, bytes.data(), sizeof count);
    bytes.remove_prefix(sizeof count);
    if (count > bytes.size() / sizeof(A) || (bytes.size() - count * sizeof(A)) % sizeof(B) != 0)
        return false;
    first.resize(count);
    second.resize((bytes.size() - count * sizeof(A)) / sizeof(B));
    std::memcpy(static_cast<void*>(first.data()), bytes.data(), count * sizeof(A));
    std::memcpy(static_cast<void*>(second.data()), bytes.data() + count * sizeof(A), second.size() * sizeof(B));
    return true;
}

} // namespace Baked
