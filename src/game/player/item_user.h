#pragma once

#include "engine/scene/enums.h"
#include "engine/scene/event.h"

class Component;
class Item;

NAMED_FLAGS(ItemEventType, PICK = 1, DROP = 2, EAT = 4, DEPOSIT = 8, LOST = 16)

/// A part of the player that handles carried items. Such parts hear what the others do without knowing them.
class IItemUser {
public:
    virtual ~IItemUser() = default;

    Event<ItemEventType, Item&> ItemEvent;

    virtual void OnItemEvent(ItemEventType kind, Item& item) = 0;
};

namespace IItemUserExt {

/// Makes `user`, a component, hear every other item user on its object and below it.
void InitItemUser(IItemUser& user);

} // namespace IItemUserExt
