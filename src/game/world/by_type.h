#pragma once

/// The first record of a list whose `type` is the one given, or null.
template <class List, class Type>
auto* FindByType(List& records, Type type)
{
    decltype(records.data()) none = nullptr;
    for (auto& record : records) {
        if (record.type == type)
            return &record;
    }
    return none;
}
