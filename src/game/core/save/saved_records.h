#pragma once

#include "engine/scene/reflection.h"
#include "game/core/save/load_save_component.h"
#include "game/core/save/saved_fields.h"

#include <algorithm>

/// The records of a saved list that can be read each alone, and whether any could not.
template <class Entry>
Restored ReadEachRecord(const SavedValue& saved, std::vector<Entry>& records)
{
    const SavedArray* items = ItemsOfList(TypeOf<std::vector<Entry>>(), saved);
    if (!items)
        return Restored::BadType;
    Restored result = Restored::Yes;
    for (const SavedValue& item : *items) {
        Entry record;
        if (const Restored each = Restore(ValueOf(record), item); each == Restored::Yes)
            records.push_back(record);
        else
            result = each;
    }
    return result;
}

/// Gives each record of the list the first saved record of its `type` that `isSound(saved, current)` accepts, the
/// file's before the backup's. A record that neither holds soundly keeps its value, and saved records of a type that
/// the list lacks are dropped: so one bad record, or a building added by an update, costs no other record.
template <class Entry, class Test>
LoadSaveComponent::Taken TakeRecordsByType(std::vector<Entry>& list, const LoadSaveComponent::SavedValues& saved,
                                           Test isSound)
{
    LoadSaveComponent::Taken taken;
    std::array<std::vector<Entry>, std::tuple_size_v<LoadSaveComponent::SavedValues>> candidates;
    for (size_t i = 0; i < saved.size(); ++i) {
        if (const Restored read = saved[i] ? ReadEachRecord(*saved[i], candidates[i]) : Restored::Yes;
            i == 0 && read != Restored::Yes)
            taken.refusal = read;
    }
    for (Entry& record : list) {
        for (size_t i = 0; i < candidates.size(); ++i) {
            const auto match = std::ranges::find(candidates[i], record.type, &Entry::type);
            if (match == candidates[i].end())
                continue;
            if (isSound(*match, record)) {
                record = *match;
                taken.isFromBackup = taken.isFromBackup || i > 0;
                break;
            }
            if (i == 0 && !taken.refusal)
                taken.refusal = Restored::OutOfRange;
        }
    }
    return taken;
}
