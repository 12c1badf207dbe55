/*
 * Turns the root record of a save into the bytes of the file, which the reader parses in the same
 * order. After the header and the library come the root and then a queue of records and arrays,
 * each written under the id its owner has already referred to. Writing one may queue more, so the
 * loop ends once the deepest are out. The queue holds pointers into the root, which must stay
 * unchanged until the bytes are returned.
 */
#include "game/core/save/nrbf.h"
#include "game/core/save/nrbf_codes.h"

#include <map>
#include <optional>
#include <queue>

namespace Nrbf {
namespace {

constexpr int32_t rootId = 1;
constexpr int32_t libraryId = 2;
constexpr int32_t noHeaderId = -1;

// Asks which type is held, not what the number is, so false and 0 count as primitives too.
std::optional<PrimitiveType> PrimitiveTypeOf(const SavedValue& value)
{
    if (value.As<bool>())
        return PrimitiveType::Boolean;
    if (value.As<int32_t>())
        return PrimitiveType::Int32;
    if (value.As<int64_t>())
        return PrimitiveType::Int64;
    if (value.As<float>())
        return PrimitiveType::Single;
    return std::nullopt;
}

BinaryType BinaryTypeOf(const SavedValue& value)
{
    if (PrimitiveTypeOf(value))
        return BinaryType::Primitive;
    if (value.As<std::string>())
        return BinaryType::String;
    if (value.As<SavedRecord>())
        return BinaryType::Class;
    return value.As<SavedArray>() ? BinaryType::ObjectArray : BinaryType::Object;
}

/// Writes the objects breadth first: a member that is a record or an array refers to one that follows later.
class Writer {
public:
    std::string Write(const SavedRecord& root)
    {
        Put(RecordType::SerializedStreamHeader, rootId, noHeaderId, majorVersion, minorVersion);
        Put(RecordType::BinaryLibrary, libraryId);
        PutText("Burrow");
        PutRecord(rootId, root);
        for (; !waiting.empty(); waiting.pop()) {
            const auto [id, value] = waiting.front();
            if (const auto* record = value->As<SavedRecord>())
                PutRecord(id, *record);
            else
                PutArray(id, *value->As<SavedArray>());
        }
        Put(RecordType::MessageEnd);
        return std::move(bytes);
    }

private:
    // The type of each argument sets its width in the file: a record type takes one byte, an
    // int32_t four. Hence the casts of sizes at the calls.
    template <class... T>
    void Put(T... numbers)
    {
        (bytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    }

    void PutText(std::string_view text)
    {
        // The length goes out seven bits at a time, lowest first, with the top bit set on all but
        // the last byte: 300 becomes 0xAC 0x02.
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7)
            Put(static_cast<uint8_t>(length | 0x80));
        Put(static_cast<uint8_t>(length));
        bytes += text;
    }

    void PutPrimitive(const SavedValue& value)
    {
        const auto putNumber = [this]<class T>(const T& held) {
            if constexpr (std::is_arithmetic_v<T>)
                Put(held);
        };
        std::visit(putNumber, value);
    }

    void PutRecord(int32_t id, const SavedRecord& record)
    {
        // Only the first record of a type carries the layout; later ones name that record's id
        // instead. Records of one type must therefore agree in their members and in which of these
        // are primitive, or the reader would misread the bare numbers.
        const auto [first, isNew] = firstOfType.try_emplace(record.type, id);
        if (isNew)
            PutLayout(id, record);
        else
            Put(RecordType::ClassWithId, id, first->second);

        for (const SavedValue& member : record.values) {
            if (PrimitiveTypeOf(member))
                PutPrimitive(member);
            else
                PutElement(member);
        }
    }

    void PutLayout(int32_t id, const SavedRecord& record)
    {
        Put(RecordType::ClassWithMembersAndTypes, id);
        PutText(record.type);
        Put(static_cast<int32_t>(record.names.size()));
        for (const std::string& name : record.names)
            PutText(name);
        for (const SavedValue& member : record.values)
            Put(BinaryTypeOf(member));
        // The details follow only after the kinds of all members, in member order. Texts, arrays
        // and nulls have none.
        for (const SavedValue& member : record.values) {
            if (const auto primitive = PrimitiveTypeOf(member)) {
                Put(*primitive);
            } else if (const auto* inner = member.As<SavedRecord>()) {
                PutText(inner->type);
                Put(libraryId);
            }
        }
        Put(libraryId);
    }

    void PutArray(int32_t id, const SavedArray& array)
    {
        Put(RecordType::ArraySingleObject, id, static_cast<int32_t>(array.size()));
        for (const SavedValue& element : array)
            PutElement(element);
    }

    /// Writes a value together with its type.
    void PutElement(const SavedValue& value)
    {
        if (const auto primitive = PrimitiveTypeOf(value)) {
            Put(RecordType::MemberPrimitiveTyped, *primitive);
            PutPrimitive(value);
        } else if (const auto* text = value.As<std::string>()) {
            Put(RecordType::BinaryObjectString, ++lastId);
            PutText(*text);
        } else if (value.As<std::monostate>()) {
            Put(RecordType::ObjectNull);
        } else if (value.EnumerationNumber()) {
            // An enumeration is written in place, not queued, so its bytes directly follow those
            // of the member before it.
            PutRecord(++lastId, *value.As<SavedRecord>());
        } else {
            Put(RecordType::MemberReference, ++lastId);
            waiting.emplace(lastId, &value);
        }
    }

    std::string bytes;
    // Ids 1 and 2 belong to the root and the library, so the first one given out is 3. Texts use
    // up ids as well.
    int32_t lastId = libraryId;
    std::map<std::string, int32_t> firstOfType;
    std::queue<std::pair<int32_t, const SavedValue*>> waiting;
};

} // namespace

std::string Write(const SavedRecord& root)
{
    return Writer().Write(root);
}

} // namespace Nrbf
