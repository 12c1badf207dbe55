#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct SavedValue;

using SavedArray = std::vector<SavedValue>;

/// How putting a saved value into a field went, from best to worst. `Incomplete` is a record that lacked a member, or
/// held one of another type: that member kept its value and the others were set.
enum class Restored { Yes, Incomplete, BadType, OutOfRange };

/// An instance of a named type: its members' names and, in the same order, their values.
struct SavedRecord {
    std::string type;
    std::vector<std::string> names;
    SavedArray values;

    void Add(std::string name, SavedValue value);
    /// The member of that name, or null.
    const SavedValue* Find(std::string_view name) const;
};

/// A value as the save file holds it, free of the game's classes. Enumerations, lists and maps are records.
struct SavedValue : std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, SavedRecord, SavedArray> {
    using variant::variant;

    static SavedValue Enumeration(std::string type, int32_t number);
    static SavedValue List(std::string type, SavedArray items);
    static SavedValue Map(std::string type, SavedArray keys, SavedArray values);

    template <class T>
    const T* As() const
    {
        return std::get_if<T>(this);
    }

    // Each of these gives null when the value has another shape.
    const int32_t* EnumerationNumber() const { return Member<int32_t>("value__"); }
    const SavedArray* ListItems() const { return Member<SavedArray>("items"); }
    const SavedArray* MapKeys() const { return Member<SavedArray>("keys"); }
    const SavedArray* MapValues() const { return Member<SavedArray>("values"); }

    /// In a map with text keys, the value under that key, or null.
    const SavedValue* Lookup(std::string_view key) const;

private:
    template <class T>
    const T* Member(std::string_view name) const
    {
        const SavedRecord* record = As<SavedRecord>();
        const SavedValue* member = record ? record->Find(name) : nullptr;
        return member ? member->As<T>() : nullptr;
    }
};
