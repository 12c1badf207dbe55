#pragma once

// Lists of what is within the player's reach, in order of arrival. Each operation says whether it changed the list.

#include "engine/scene/ref.h"

#include <algorithm>
#include <vector>

template <class T>
bool AddOnce(std::vector<Ref<T>>& list, T& thing)
{
    if (std::ranges::find(list, &thing, &Ref<T>::Get) != list.end())
        return false;
    list.emplace_back(thing);
    return true;
}

template <class T, class Base>
bool Remove(std::vector<Ref<T>>& list, const Base& thing)
{
    return std::erase_if(list, [&](const Ref<T>& each) { return each.Get() == &thing; }) > 0;
}
