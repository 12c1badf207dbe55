#pragma once

// For this folder's source files only: nothing else sees Bullet.

#include "engine/scene/math.h"

#include <btBulletCollisionCommon.h>

inline btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

inline Vec3 ToVec3(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline btTransform ToBullet(Vec3 position, Quat rotation)
{
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

/// Visits the triangles of a mesh or a terrain that may lie in a box. Everything is in the shape's own space.
template <class Visit>
void ForEachTriangle(const btCollisionShape& shape, Vec3 min, Vec3 max, Visit visit)
{
    struct Callback : btTriangleCallback {
        explicit Callback(Visit& visit)
            : visit(visit)
        {
        }
        void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override
        {
            visit(ToVec3(corners[0]), ToVec3(corners[1]), ToVec3(corners[2]));
        }
        Visit& visit;
    } callback(visit);
    static_cast<const btConcaveShape&>(shape).processAllTriangles(&callback, ToBullet(min), ToBullet(max));
}
