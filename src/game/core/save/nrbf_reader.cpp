#include "game/core/save/nrbf.h"
#include "game/core/save/nrbf_codes.h"

#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace Nrbf {
namespace {

// A real save is under ten levels deep. The limits bound the memory and the stack that a crafted one can claim:
// every instance of a type gets its own copy of the type's names.
constexpr size_t maxNameLength = 200;
constexpr int maxDepth = 32;

void Require(bool holds, const char* problem)
{
    if (!holds)
        throw std::runtime_error(problem);
}

/// Takes numbers and texts off the front of the bytes, never past their end.
class Stream {
public:
    explicit Stream(std::string_view bytes)
        : rest(bytes)
    {
    }

    bool IsAtEnd() const { return rest.empty(); }

    template <class T>
    T Take()
    {
        T number;
        std::memcpy(&number, TakeBytes(sizeof number).data(), sizeof number);
        return number;
    }

    /// The number of things that follow, each of which takes at least a byte.
    size_t TakeCount()
    {
        const size_t count = Take<uint32_t>();
        Require(count <= rest.size(), "a count exceeds the file");
        return count;
    }

    std::string TakeText()
    {
        uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            Require(shift <= 28, "a text has no length");
            const auto byte = Take<uint8_t>();
            length |= static_cast<uint64_t>(byte & 0x7f) << shift;
            if (byte < 0x80)
                return std::string(TakeBytes(length));
        }
    }

    std::string TakeName()
    {
        std::string name = TakeText();
        Require(name.size() <= maxNameLength, "a name is too long");
        return name;
    }

    SavedValue TakePrimitive(PrimitiveType type)
    {
        switch (type) {
        case PrimitiveType::Boolean: return Take<uint8_t>() != 0;
        case PrimitiveType::Int32: return Take<int32_t>();
        case PrimitiveType::Int64: return Take<int64_t>();
        case PrimitiveType::Single: return Take<float>();
        }
        throw std::runtime_error("unknown primitive type");
    }

private:
    std::string_view TakeBytes(uint64_t count)
    {
        Require(count <= rest.size(), "the file ends too early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::string_view rest;
};

/// What the instances of one type share. A member with a primitive type is stored bare.
struct Layout {
    std::string type;
    std::vector<std::string> names;
    std::vector<std::optional<PrimitiveType>> primitives;
};

/// A member or element as read: the value itself, or the id of an object that may not have been read yet.
struct Slot {
    SavedValue value;
    std::optional<int32_t> objectId;
};

/// A record, or without a layout an array.
struct Object {
    const Layout* layout = nullptr;
    std::vector<Slot> slots;
};

/// Reads every object into a table, then follows the references from the root.
class Reader {
public:
    explicit Reader(std::string_view bytes)
        : stream(bytes)
    {
    }

    SavedValue Read()
    {
        const int32_t rootId = ReadHeader();
        for (RecordType type; (type = stream.Take<RecordType>()) != RecordType::MessageEnd;) {
            if (type == RecordType::BinaryLibrary)
                ReadLibrary();
            else if (type == RecordType::ArraySingleObject)
                ReadArray();
            else
                ReadRecord(type, 0);
        }
        Require(stream.IsAtEnd(), "bytes follow the end");
        return Resolve(rootId, 0);
    }

private:
    int32_t ReadHeader()
    {
        Require(stream.Take<RecordType>() == RecordType::SerializedStreamHeader, "not a save file");
        const auto rootId = stream.Take<int32_t>();
        stream.Take<int32_t>(); // The id of the headers, which only remote calls have.
        Require(stream.Take<int32_t>() == majorVersion && stream.Take<int32_t>() == minorVersion, "unknown version");
        return rootId;
    }

    void ReadLibrary()
    {
        libraries.insert(stream.Take<int32_t>());
        stream.TakeName();
    }

    void ReadLibraryId() { Require(libraries.contains(stream.Take<int32_t>()), "unknown library"); }

    Object& AddObject(int32_t id)
    {
        const auto [added, isNew] = objects.try_emplace(id);
        Require(isNew, "two objects share an id");
        return added->second;
    }

    void ReadArray()
    {
        Object& array = AddObject(stream.Take<int32_t>());
        for (size_t left = stream.TakeCount(); left > 0; --left)
            array.slots.push_back(ReadElement(1));
    }

    int32_t ReadRecord(RecordType type, int depth)
    {
        Require(type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithId, "unknown record");
        Require(depth <= maxDepth, "values nest too deeply");
        const auto id = stream.Take<int32_t>();
        Object& record = AddObject(id);
        record.layout = type == RecordType::ClassWithId ? &KnownLayout() : &(layouts[id] = ReadLayout());
        for (const auto& primitive : record.layout->primitives)
            record.slots.push_back(primitive ? Slot{stream.TakePrimitive(*primitive), {}} : ReadElement(depth + 1));
        return id;
    }

    const Layout& KnownLayout()
    {
        const auto found = layouts.find(stream.Take<int32_t>());
        Require(found != layouts.end(), "a record has an unknown type");
        return found->second;
    }

    Layout ReadLayout()
    {
        Layout layout{stream.TakeName(), {}, {}};
        std::vector<BinaryType> types(stream.TakeCount());
        while (layout.names.size() < types.size())
            layout.names.push_back(stream.TakeName());
        for (BinaryType& type : types)
            type = stream.Take<BinaryType>();
        for (const BinaryType type : types)
            layout.primitives.push_back(ReadMemberType(type));
        ReadLibraryId();
        return layout;
    }

    std::optional<PrimitiveType> ReadMemberType(BinaryType type)
    {
        switch (type) {
        case BinaryType::Primitive: return stream.Take<PrimitiveType>();
        case BinaryType::Class:
            stream.TakeName();
            ReadLibraryId();
            return std::nullopt;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray: return std::nullopt;
        }
        throw std::runtime_error("unknown member type");
    }

    Slot ReadElement(int depth)
    {
        switch (const auto type = stream.Take<RecordType>()) {
        case RecordType::MemberPrimitiveTyped: return {stream.TakePrimitive(stream.Take<PrimitiveType>()), {}};
        case RecordType::MemberReference: return {{}, stream.Take<int32_t>()};
        case RecordType::ObjectNull: return {};
        case RecordType::BinaryObjectString:
            stream.Take<int32_t>(); // Its id: nothing in a save refers to a text.
            return {stream.TakeText(), {}};
        default: return {{}, ReadRecord(type, depth)};
        }
    }

    /// An object leaves the table as it is used, so references can neither form a circle nor multiply it.
    SavedValue Resolve(int32_t id, int depth)
    {
        Require(depth <= maxDepth, "values nest too deeply");
        auto entry = objects.extract(id);
        Require(!entry.empty(), "a reference leads nowhere");
        SavedArray values;
        for (Slot& slot : entry.mapped().slots)
            values.push_back(slot.objectId ? Resolve(*slot.objectId, depth + 1) : std::move(slot.value));
        if (const Layout* layout = entry.mapped().layout)
            return SavedRecord{layout->type, layout->names, std::move(values)};
        return values;
    }

    Stream stream;
    std::set<int32_t> libraries;
    std::map<int32_t, Layout> layouts;
    std::map<int32_t, Object> objects;
};

} // namespace

SavedValue Read(std::string_view bytes)
{
    Require(bytes.size() <= maxFileSize, "the file is too large");
    return Reader(bytes).Read();
}

} // namespace Nrbf
