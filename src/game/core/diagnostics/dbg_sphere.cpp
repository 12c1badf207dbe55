#include "engine/graphics/gizmo.h"
#include "engine/scene/reflection.h"

#include <cmath>

/// Marks its object with a sphere while gizmos are shown.
class DBG_Sphere : public Component, public IGizmoSource {
    FIELDS(radius, col, isWire)

    void DrawGizmos(GizmoLines& lines) const override
    {
        lines.Sphere(Position(), radius, col);
        if (isWire)
            return;
        // Gizmos are lines, so close rings stand for a surface.
        constexpr int rings = 16;
        for (int ring = 1; ring < rings; ++ring) {
            const float angle = pi * static_cast<float>(ring) / rings;
            lines.Circle(Position() + worldUp * (radius * std::cos(angle)), radius * std::sin(angle), col);
        }
    }

    float radius = 1;
    Color col{1, 0, 0};
    bool isWire = false;
};
REGISTER_COMPONENT(DBG_Sphere)
