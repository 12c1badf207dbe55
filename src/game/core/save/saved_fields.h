#pragma once

#include "engine/scene/value.h"
#include "game/core/save/saved_value.h"

/// A field's value as the save file holds it. References and assets are not saved.
SavedValue Capture(Value value);

/// Sets a field from a saved value of exactly its type. A record keeps the members that the saved one lacks or holds
/// as another type, and is then `Incomplete`. After a failure the field may be partly set.
Restored Restore(Value value, const SavedValue& saved);

/// The items of a saved list of that type, or null when the value is something else.
const SavedArray* ItemsOfList(const ValueType& type, const SavedValue& saved);
