/*
 * Turns live fields, reached through reflection, into `SavedValue` trees and puts such trees back.
 * `Capture` and `Restore` switch on the kind of a value and are called again for the items of
 * collections and the members of records. On the way back a value must match its field's type
 * exactly, for named types by the spelling that `SavedName` gives, so values saved under another
 * spelling no longer match. Outcomes are compared with `<=` and `std::max`, which makes the order
 * of the enumerators in `Restored` part of the logic.
 */
#include "game/core/save/saved_fields.h"

#include <algorithm>
#include <cmath>

namespace {

using Kind = ValueType::Kind;

/// The name under which the file knows a type. It is the same whatever compiled the game.
std::string SavedName(const ValueType& type)
{
    switch (type.kind) {
    case Kind::Bool: return "Boolean";
    case Kind::Int: return "Int32";
    case Kind::Long: return "Int64";
    case Kind::Float: return "Single";
    case Kind::Text: return "String";
    // Nested collections spell themselves out by recursion: a map from text to lists of `int32_t`
    // becomes `MapOfStringToListOfInt32`.
    case Kind::List: return "ListOf" + SavedName(type.element());
    case Kind::Map: return "MapOf" + SavedName(type.key()) + "To" + SavedName(type.element());
    default: break;
    }
    // The format marks a nested type with a plus.
    std::string name = type.Name();
    // `Outer::Inner` becomes `Outer+Inner`, one separator per pass.
    for (size_t at; (at = name.find("::")) != std::string::npos;)
        name.replace(at, 2, "+");
    return name;
}

SavedValue CaptureCollection(Value value)
{
    SavedArray keys, elements;
    value.type->forEach(value.address, [&](Value key, Value element) {
        // An element without a key adds nothing here, so `keys` stays empty for a list. For a map
        // both arrays grow in the same visit, which keeps each key at the index of its element.
        if (key.address)
            keys.push_back(Capture(key));
        elements.push_back(Capture(element));
    });
    if (value.type->kind == Kind::List)
        return SavedValue::List(SavedName(*value.type), std::move(elements));
    return SavedValue::Map(SavedName(*value.type), std::move(keys), std::move(elements));
}

SavedValue CaptureRecord(Value value)
{
    SavedRecord record{SavedName(*value.type), {}, {}};
    // A member that captures as empty, such as a reference, is left out of the record.
    // `RestoreRecord` passes over the same kinds, through `IsSaved`.
    for (const Field& field : value.type->fields(value.address))
        if (SavedValue member = Capture(field.value); !member.As<std::monostate>())
            record.Add(std::string(field.name), std::move(member));
    return record;
}

template <class T>
Restored RestorePlain(Value value, const SavedValue& saved)
{
    // No conversion takes place: a saved `int32_t` does not fit an `int64_t` field, and gives
    // `BadType` with the field untouched.
    const T* held = saved.As<T>();
    if (!held)
        return Restored::BadType;
    if constexpr (std::is_same_v<T, float>) {
        // Tested before the assignment, so that NaN or infinity leaves the field as it was.
        if (!std::isfinite(*held))
            return Restored::OutOfRange;
    }
    value.As<T>() = *held;
    return Restored::Yes;
}

Restored RestoreEnumeration(Value value, const int32_t* number)
{
    // Null when the saved record holds no `int32_t` under `value__`.
    if (!number)
        return Restored::BadType;
    if (!value.type->enumeration->IsValid(*number))
        return Restored::OutOfRange;
    value.SetEnum(*number);
    return Restored::Yes;
}

/// A list has no keys. Its records may be incomplete; any other failure ends it.
Restored RestoreCollection(Value value, const SavedArray* keys, const SavedArray* elements)
{
    const bool isMap = value.type->kind == Kind::Map;
    // The shape is checked before the field is cleared: a map with 3 keys and 2 elements is
    // refused with the old entries still in place.
    if (!elements || (isMap && (!keys || keys->size() != elements->size())))
        return Restored::BadType;
    value.type->clear(value.address);
    Restored result = Restored::Yes;
    // An incomplete item lets the loop go on, and `std::max` keeps the worst outcome, so `Yes`,
    // `Incomplete`, `Yes` ends as `Incomplete`. Anything worse stops the loop with the old items
    // gone and the new ones only partly read.
    for (size_t i = 0; i < elements->size() && result <= Restored::Incomplete; ++i) {
        value.type->add(value.address, [&](Value key, Value element) {
            if (isMap)
                result = std::max(result, Restore(key, (*keys)[i]));
            if (result <= Restored::Incomplete)
                result = std::max(result, Restore(element, (*elements)[i]));
        });
    }
    return result;
}

bool IsSaved(const ValueType& type)
{
    // `Capture` writes no such members, so without this test a record that has one could never be
    // restored as `Yes`.
    return type.kind != Kind::Reference && type.kind != Kind::Custom;
}

/// One byte changed in a member's name loses that member in every record of the type, since the format names them
/// once for all. So a lost member is told apart from a bad one: the caller may find the whole record elsewhere.
Restored RestoreRecord(Value value, const SavedRecord& record)
{
    Restored result = Restored::Yes;
    for (const Field& field : value.type->fields(value.address)) {
        if (!IsSaved(*field.value.type))
            continue;
        const SavedValue* member = record.Find(field.name);
        const bool isCollection = field.value.type->kind == Kind::List || field.value.type->kind == Kind::Map;
        // A collection is cleared before its items are read, so it can report `BadType` when
        // already half changed. The snapshot is for that case: if the field holds 1 and 2, and the
        // saved list holds 5 and a text, the 5 goes in, the text fails, and the snapshot is put
        // back.
        const SavedValue before = member && isCollection ? Capture(field.value) : SavedValue();
        switch (member ? Restore(field.value, *member) : Restored::Incomplete) {
        case Restored::Yes: break;
        // Ends the record at once, with the members before this one already set.
        case Restored::OutOfRange: return Restored::OutOfRange;
        case Restored::BadType:
            if (isCollection)
                Restore(field.value, before);
            result = Restored::Incomplete;
            break;
        case Restored::Incomplete: result = Restored::Incomplete; break;
        }
    }
    return result;
}

Restored RestoreNamedType(Value value, const SavedValue& saved)
{
    const SavedRecord* record = saved.As<SavedRecord>();
    // Compared before anything is set, so a record of another type leaves the value alone.
    if (!record || record->type != SavedName(*value.type))
        return Restored::BadType;
    switch (value.type->kind) {
    case Kind::Enum: return RestoreEnumeration(value, saved.EnumerationNumber());
    case Kind::List: return RestoreCollection(value, nullptr, saved.ListItems());
    case Kind::Map: return RestoreCollection(value, saved.MapKeys(), saved.MapValues());
    case Kind::Record: return RestoreRecord(value, *record);
    default: return Restored::BadType;
    }
}

} // namespace

SavedValue Capture(Value value)
{
    switch (value.type->kind) {
    case Kind::Bool: return value.As<bool>();
    case Kind::Int: return value.As<int32_t>();
    case Kind::Long: return value.As<int64_t>();
    case Kind::Float: return value.As<float>();
    case Kind::Text: return value.As<std::string>();
    case Kind::Enum: return SavedValue::Enumeration(SavedName(*value.type), value.GetEnum());
    case Kind::List:
    case Kind::Map: return CaptureCollection(value);
    case Kind::Record: return CaptureRecord(value);
    // The empty value, by which `CaptureRecord` knows to leave the member out.
    default: return {};
    }
}

Restored Restore(Value value, const SavedValue& saved)
{
    switch (value.type->kind) {
    case Kind::Bool: return RestorePlain<bool>(value, saved);
    case Kind::Int: return RestorePlain<int32_t>(value, saved);
    case Kind::Long: return RestorePlain<int64_t>(value, saved);
    case Kind::Float: return RestorePlain<float>(value, saved);
    case Kind::Text: return RestorePlain<std::string>(value, saved);
    default: return RestoreNamedType(value, saved);
    }
}

const SavedArray* ItemsOfList(const ValueType& type, const SavedValue& saved)
{
    const SavedRecord* record = saved.As<SavedRecord>();
    // The result points into `saved`, so it is good only while that value lives unchanged. A
    // record of the right type without an `items` array gives null too.
    return record && record->type == SavedName(type) ? saved.ListItems() : nullptr;
}
