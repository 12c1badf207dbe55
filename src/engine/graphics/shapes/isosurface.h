#pragma once

#include "engine/graphics/mesh.h"

#include <functional>

/// How far a point is from a surface; negative inside.
using DistanceField = std::function<float(Vec3)>;

/// Wraps the field's surface, which must lie within `bounds`, in about `triangles` even triangles.
Mesh Isosurface(const DistanceField& field, const MeshBounds& bounds, int triangles);
