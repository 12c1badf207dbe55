/*
 * Builds the records that stand for enumerations, lists and maps, and finds members and map
 * entries in them. The member names written here, such as `value__` and `items`, have to match
 * those that the accessors of `SavedValue` look up.
 */
#include "game/core/save/saved_value.h"

#include <algorithm>

void SavedRecord::Add(std::string name, SavedValue value)
{
    // Both arrays must grow together, since `Find` uses the position of a name as the index of its
    // value.
    names.push_back(std::move(name));
    values.push_back(std::move(value));
}

const SavedValue* SavedRecord::Find(std::string_view name) const
{
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? nullptr : &values[found - names.begin()];
}

SavedValue SavedValue::Enumeration(std::string type, int32_t number)
{
    return SavedRecord{std::move(type), {"value__"}, {number}};
}

SavedValue SavedValue::List(std::string type, SavedArray items)
{
    SavedRecord list{std::move(type), {}, {}};
    list.Add("items", std::move(items));
    return list;
}

SavedValue SavedValue::Map(std::string type, SavedArray keys, SavedArray values)
{
    SavedRecord map{std::move(type), {}, {}};
    map.Add("keys", std::move(keys));
    map.Add("values", std::move(values));
    return map;
}

const SavedValue* SavedValue::Lookup(std::string_view key) const
{
    const SavedArray* keys = MapKeys();
    const SavedArray* values = MapValues();
    if (!keys || !values)
        return nullptr;
    // The two arrays may differ in length, so the shorter one sets the limit. Keys that are not
    // text are passed over.
    for (size_t i = 0; i < std::min(keys->size(), values->size()); ++i)
        if (const auto* text = (*keys)[i].As<std::string>(); text && *text == key)
            return &(*values)[i];
    return nullptr;
}
