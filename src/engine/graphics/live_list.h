#pragma once

#include "engine/scene/process_state.h"

#include <vector>

/// The live components of a class that has few, in the order of their enabling. They add and remove themselves.
template <class T>
class LiveList {
public:
    static const std::vector<T*>& All() { return *list; }
    static T* Newest() { return list->empty() ? nullptr : list->back(); }

    static void Add(T* component) { list->push_back(component); }
    static void Remove(T* component) { std::erase(*list, component); }

private:
    static inline ProcessWide<std::vector<T*>> list;
};
