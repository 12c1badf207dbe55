#pragma once

#include "engine/scene/component.h"

/// Of the components whose objects are active, the nearest to a point; the first listed wins a tie.
template <class T>
Ref<T> NearestTo(Vec3 point, const std::vector<Ref<T>>& candidates)
{
    Ref<T> nearest;
    for (const Ref<T>& candidate : candidates) {
        if (!candidate || !candidate->Object().IsActive())
            continue;
        if (!nearest || Distance(point, candidate->Position()) < Distance(point, nearest->Position()))
            nearest = candidate;
    }
    return nearest;
}
