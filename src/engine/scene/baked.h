#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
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

/// A value that may be kept as its bytes and read back by copying them: numbers, and records of them, with nothing
/// that owns memory or has virtual functions. The vectors' copying is written out, since they start at zero, so a
/// trivially copyable type would be too strict a rule. A pointer inside a record passes for a number: keep them out.
template <class T>
concept Plain = std::is_trivially_destructible_v<T> && std::is_standard_layout_v<T> && !std::is_pointer_v<
                    T> && !std::is_member_pointer_v<T>;

/// Mixes bytes into a hash, for building keys. A value must be plain, without gaps between its parts.
std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size);
template <Plain T>
std::uint64_t Mix(std::uint64_t hash, const T& value)
{
    return Mix(hash, &value, sizeof value);
}

/// One sort of thing that the build bakes, such as a model's meshes. Raise its version with every change to how the
/// thing is worked out or kept: every key covers it, so that the files of an older format are passed over.
struct Kind {
    std::string_view ending;
    std::uint64_t version = 1;

    /// The file of a thing with a name of its own, such as a scene's shade.
    std::string Name(std::string_view thing) const { return std::string(thing).append(ending); }
    /// The file of a thing that is known by its key, after what the name starts with.
    std::string KeyedName(std::uint64_t key, std::string_view start = "") const;
};

/// Adds plain records to the end of a baked file's bytes.
template <Plain T>
void Append(std::string& bytes, std::span<const T> records)
{
    bytes.append(reinterpret_cast<const char*>(records.data()), records.size_bytes());
}
template <Plain T>
void Append(std::string& bytes, const std::vector<T>& records)
{
    Append(bytes, std::span(records));
}
template <Plain T>
void Append(std::string& bytes, const T& record)
{
    Append(bytes, std::span(&record, 1));
}

/// Fills records from the front of the bytes, which it then leaves out; false, taking nothing, when too few are left.
template <Plain T>
bool Take(std::string_view& bytes, std::span<T> records)
{
    if (bytes.size() < records.size_bytes())
        return false;
    std::memcpy(static_cast<void*>(records.data()), bytes.data(), records.size_bytes());
    bytes.remove_prefix(records.size_bytes());
    return true;
}
template <Plain T>
bool Take(std::string_view& bytes, T& record)
{
    return Take(bytes, std::span(&record, 1));
}
/// Takes all the bytes that are left as a list; false, taking nothing, when they are not a whole number of records.
template <Plain T>
bool TakeRest(std::string_view& bytes, std::vector<T>& records)
{
    if (bytes.size() % sizeof(T) != 0)
        return false;
    records.resize(bytes.size() / sizeof(T));
    return Take(bytes, std::span(records));
}

/// Takes a thing from the bake where a file of that name and key holds bytes that `read` accepts. Otherwise `work`
/// works it out, and the baker keeps the bytes that `write` gives for it. With no name it is always worked out.
template <class Read, class Work, class Write>
void ReadOrWork(const std::string& name, std::uint64_t key, Read read, Work work, Write write)
{
    if (!name.empty()) {
        if (std::optional<std::string> bytes = Find(name, key); bytes && read(*bytes))
            return;
    }
    work();
    if (!name.empty() && IsKeeping())
        Keep(name, key, write());
}

/// A plain record from the bake, or from `work`.
template <Plain T, class Work>
T RecordOr(const std::string& name, std::uint64_t key, Work work)
{
    T record{};
    ReadOrWork(
        name, key, [&](std::string_view bytes) { return bytes.size() == sizeof(T) && Take(bytes, record); },
        [&] { record = work(); },
        [&] {
            std::string bytes;
            Append(bytes, record);
            return bytes;
        });
    return record;
}

/// A list of plain records from the bake, or from `work`.
template <Plain T, class Work>
std::vector<T> ListOr(const std::string& name, std::uint64_t key, Work work)
{
    std::vector<T> records;
    ReadOrWork(
        name, key, [&](std::string_view bytes) { return TakeRest(bytes, records); }, [&] { records = work(); },
        [&] {
            std::string bytes;
            Append(bytes, records);
            return bytes;
        });
    return records;
}

/// A list of plain values and then another, as a baked file holds a mesh's corners and triangles.
template <Plain A, Plain B>
std::string Pack(const std::vector<A>& first, const std::vector<B>& second)
{
    std::string bytes;
    Append(bytes, std::uint64_t{first.size()});
    Append(bytes, first);
    Append(bytes, second);
    return bytes;
}

/// Fills both lists from what Pack gave; false when the bytes cannot have come from it.
template <Plain A, Plain B>
bool Unpack(std::string_view bytes, std::vector<A>& first, std::vector<B>& second)
{
    std::uint64_t count = 0;
    if (!Take(bytes, count) || count > bytes.size() / sizeof(A))
        return false;
    first.resize(count);
    return Take(bytes, std::span(first)) && TakeRest(bytes, second);
}

} // namespace Baked
