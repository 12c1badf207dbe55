#pragma once

#include "engine/scene/reflection.h"
#include "game/core/save/load_save_component.h"
#include "game/core/save/saved_fields.h"

#include <algorithm>

/// The first saved record that says soundly that it is of that type, or null.
template <class Entry>
const SavedValue* FindSavedRecord(const SavedArray* items, decltype(Entry::type) type)
{
    if (!items)
        return nullptr;
    for (const SavedValue& item : *items) {
        const SavedRecord* record = item.As<SavedRecord>();
        const SavedValue* member = record ? record->Find("type") : nullptr;
        decltype(Entry::type) saved{};
        if (member && Restore(ValueOf(saved), *member) == Restored::Yes && saved == type)
            return &item;
    }
    return nullptr;
}

/// Why some saved record of the list cannot stand for a record of the scene's list, if one cannot.
template <class Entry>
std::optional<Restored> RefusalOf(const SavedArray& items)
{
    std::optional<Restored> refusal;
    for (const SavedValue& item : items) {
        Entry record;
        if (const Restored each = Restore(ValueOf(record), item); each != Restored::Yes)
            refusal = std::max(refusal.value_or(each), each);
    }
    return refusal;
}

/// Gives each record of the list the first saved record of its `type` that `isSound(saved, current)` accepts, the
/// file's before the backup's, and a whole one before one that lacks a member (which keeps the scene's value). A
/// record that neither holds soundly keeps its value, and saved records of a type that the list lacks are dropped: so
/// one bad record, or a building added by an update, costs no other record.
template <class Entry, class Test>
LoadSaveComponent::Taken TakeRecordsByType(std::vector<Entry>& list, const LoadSaveComponent::SavedValues& saved,
                                           Test isSound)
{
    LoadSaveComponent::Taken taken;
    std::array<const SavedArray*, std::tuple_size_v<LoadSaveComponent::SavedValues>> items{};
    for (size_t i = 0; i < saved.size(); ++i)
        items[i] = saved[i] ? ItemsOfList(TypeOf<std::vector<Entry>>(), *saved[i]) : nullptr;
    if (saved[0])
        taken.refusal = items[0] ? RefusalOf<Entry>(*items[0]) : Restored::BadType;
    for (Entry& record : list) {
        std::optional<std::pair<Entry, bool>> incomplete;
        bool isTaken = false;
        for (size_t i = 0; i < items.size() && !isTaken; ++i) {
            const SavedValue* item = FindSavedRecord<Entry>(items[i], record.type);
            Entry candidate = record;
            const Restored read = item ? Restore(ValueOf(candidate), *item) : Restored::BadType;
            if (!item || read > Restored::Incomplete || !isSound(candidate, record)) {
                if (item && i == 0 && !taken.refusal)
                    taken.refusal = Restored::OutOfRange;
                continue;
            }
            isTaken = read == Restored::Yes;
            if (isTaken) {
                record = candidate;
                taken.isFromBackup = taken.isFromBackup || i > 0;
            } else if (!incomplete) {
                incomplete.emplace(candidate, i > 0);
            }
        }
        if (!isTaken && incomplete) {
            record = incomplete->first;
            taken.isFromBackup = taken.isFromBackup || incomplete->second;
        }
    }
    return taken;
}
