/*
 * Subscribes one item user to the others on and below its object; hearing goes one way, so each
 * user needs its own call.
 */
#include "game/player/item_user.h"

#include "engine/scene/component.h"

void IItemUserExt::InitItemUser(IItemUser& user)
{
    // Throws std::bad_cast if the user is not a Component.
    auto& owner = dynamic_cast<Component&>(user);
    for (const Ref<IItemUser>& other : owner.GetComponentsInChildren<IItemUser>()) {
        if (other != &user)
            other->ItemEvent.Subscribe(&owner,
                                       [&user](ItemEventType kind, Item& item) { user.OnItemEvent(kind, item); });
    }
}
