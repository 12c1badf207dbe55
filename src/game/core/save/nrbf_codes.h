#pragma once

#include <bit>
#include <cstdint>

/// The numbers that the format gives to the records and types that a save file uses.
namespace Nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySingleObject = 16,
};

enum class BinaryType : uint8_t { Primitive = 0, String = 1, Object = 2, Class = 4, ObjectArray = 5 };

enum class PrimitiveType : uint8_t { Boolean = 1, Int32 = 8, Int64 = 9, Single = 11 };

constexpr int32_t majorVersion = 1;
constexpr int32_t minorVersion = 0;

} // namespace Nrbf
